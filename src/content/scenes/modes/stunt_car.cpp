/*
 * Makes the player's cars for the stunts, one Template per showroom row. The builder starts from
 * the city car, tunes it, then hangs effects on it and hands them to the components that use them:
 * Player_Script, CheckPointHandler and CrashBlast. Order matters throughout: an object that is to
 * stay unseen is switched off before it gets components that act on waking.
 */
#include "content/scenes/modes/stunt_car.h"

#include "content/scenes/modes/stunt_deck.h"
#include "content/scenes/modes/stunt_props.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/effect_layers.h"
#include "content/templates/effects.h"
#include "content/templates/racers/racers.h"
#include "engine/time/tween.h"
#include "race/framework/level/player_script.h"
#include "race/modes/stunt_effects.h"
#include "race/modes/stunt_pickups.h"
#include "shell/utilities/motion.h"

namespace kerb {
namespace {

// Lent to rows that are not cars, so this row has to be a car itself.
constexpr int lentCar = 13;  // a row of the showroom

/// Gives the car a new coat when its object appears.
class Respray : public Component {
public:
    explicit Respray(fleet::Model model) : model_(std::move(model)) {}

private:
    // Runs whenever the object is shown, so the colour, that of the paint shop's hoop, goes on at
    // that moment.
    void onEnable() override { model_.repaint(rgb(0xf04fe0)); }

    fleet::Model model_;
};

MeshPtr canopyMesh() {
    constexpr int cells = 9;
    constexpr float radius = 5.2f, arc = 84, chord = 2.8f;
    MeshBuilder mesh;
    for (int cell = 0; cell < cells; ++cell) {
        // Cells are 84 / 9 = 9.3 degrees apart along the arc: cell 0 is turned by -37.3 degrees
        // and cell 4 stands upright.
        const auto frame = mesh.at({}, euler(0, 0, arc * ((float(cell) + 0.5f) / cells - 0.5f)));
        mesh.paint({cell % 2 == 0 ? rgb(0xe8392b) : rgb(0xf6f3ea), 0.2f, 0.3f});
        // A cell's share of the arc is 0.85 m; the extra 0.12 m makes neighbours overlap and hides
        // the seams.
        mesh.bevelledBox(axis::up * radius, {radians(arc) * radius / cells + 0.12f, 0.42f, chord}, 0.12f);
        if (cell % 2 != 0) continue;
        for (const float z : {-0.4f, 0.4f})
            mesh.paint(rgb(0x30343e)).beam({0, 0, z}, {0, radius, z * chord}, Vec2(0.035f));
    }
    return mesh.build();
}

Object& addParachute(Object& root, float roof) {
    constexpr float packed = 0.05f;
    Object& parachute = root.addChild("Parachute", axis::up * (roof - 0.2f));
    parachute.setActive(false);
    parachute.setLocalScale(Vec3(packed));
    parachute.add<MeshRenderer>(canopyMesh());
    parachute.add<ParachuteGlide>();
    auto& opening = parachute.add<TweenAnimation>();
    opening.kind = TweenAnimation::Kind::Scale;
    // An increment rather than a target: 0.05 + 0.95 brings the canopy to full size.
    opening.amount = Vec3(1 - packed);
    opening.duration = 0.6f;
    return parachute;
}

Object& addSign(Object& root, std::string name, Vec3 position, MeshPtr mesh) {
    Object& sign = root.addChild(std::move(name), position);
    sign.setActive(false);
    sign.setLocalScale(Vec3(0.28f));
    sign.add<MeshRenderer>(std::move(mesh)).castsShadow = false;
    sign.add<rotationScript>().rotation = {0, 220, 0};
    return sign;
}

/// Sparks that rise from all over the bodywork.
Object& addShimmer(Object& root, const fleet::Model& model) {
    Object& holder = root.addChild("Shimmer");
    ParticleSystem& motes = effects::addGlow(holder.addChild("Motes"), rgb(0x9fe8ff), rgb(0x1f8bff));
    motes.surface = model.shell->mesh;
    motes.followsObject = true;
    // At 90 a second and 0.5 s at most, about 45 motes live at once, under the cap of 50.
    motes.rate = 90, motes.maxParticles = 50;
    motes.lifetime = {0.3f, 0.5f}, motes.speed = {0.5f}, motes.size = {0.15f, 0.3f};
    return holder;
}

Object& addSpeedTrail(Object& root) {
    // Starts 16 m ahead and faces back: at 60 m/s for 0.35 s a streak covers 21 m and ends about 5
    // m behind the car's origin.
    Object& trail = root.addChild("Speed Trail", {0, 2, 16}, euler(0, 180, 0));
    trail.setActive(false);
    auto& streaks = trail.add<ParticleSystem>();
    streaks.startColour = streaks.endColour = colours::white.withAlpha(0.45f);
    streaks.lit = false;
    streaks.followsObject = true;
    streaks.area = {16, 8, 4};
    streaks.rate = 110, streaks.maxParticles = 50, streaks.coneAngle = 0;
    streaks.lifetime = {0.35f}, streaks.speed = {60}, streaks.size = {0.05f}, streaks.stretch = 0.06f;
    return trail;
}

/// Small, and carried along by the car: a full sparkle left in the air would fill the camera as it flew through.
Template coinGlint() {
    return effects::shared("Coin glint", [](Object& root) {
        auto& stars = effects::once(effects::addGlow(root, rgb(0xffe66a), rgb(0xffa010), effects::sprites::star()), 7);
        stars.blend = Blend::Alpha;
        stars.lit = false;
        stars.followsObject = stars.destroyWhenDone = true;
        stars.lifetime = {0.3f, 0.45f}, stars.speed = {2, 4}, stars.size = {0.3f, 0.5f};
        root.add<AudioSource>(sounds::coin(), 0.6f).playOnEnable = true;
    });
}

/// It stays with the car, which falls too fast for the camera to see anything left behind.
void buildBlaze(Object& root) {
    for (const Template& part : {effects::explosion(), effects::fire()})
        part.createUnder(root).setLocalPosition(axis::up);
    // Has to follow the creation of both effects, or their particle systems would not be found.
    for (const Ref<ParticleSystem>& layer : root.getAllInChildren<ParticleSystem>(Search::All))
        layer->followsObject = true;
}

void buildStuntCar(Object& root, const fleet::Vehicle& vehicle) {
    // This call and the next come before the fetch below, which needs a Player_Script on the root
    // already.
    const fleet::Model model = racers::buildCityPlayer(root, vehicle);
    tuneForStunts(root, vehicle);
    const float roof = vehicle.size.y;
    Player_Script& script = *root.get<Player_Script>();
    script.shouldAutoAdjustRotation = true;
    script.Parachute = addParachute(root, roof);
    script.Vehicle_body = addShimmer(root, model);
    script.Speed_Trail = addSpeedTrail(root);
    script.magneticon3d = addSign(root, "Magnet Sign", {-0.45f, roof + 0.4f, 0}, stuntProps::magnetMesh());
    // The blue and the orange bottle take the same place above the roof, so they suit being shown
    // one at a time.
    script.Nitroboostericon3d = addSign(root, "Blue Sign", {0.45f, roof + 0.4f, 0}, stuntProps::bottleMesh(true));
    script.Nitroboostericon3d->add<NitroBloom>();
    script.Nitrobooster_Or_icon3d =
        addSign(root, "Orange Sign", {0.45f, roof + 0.4f, 0}, stuntProps::bottleMesh(false));

    auto& pickups = root.add<CheckPointHandler>();
    pickups.starsPickUpAfterEffect = coinGlint();
    pickups.Matchangeparticle = effects::confetti().createUnder(root);
    pickups.Matchangeparticle->setActive(false);
    // Added once the confetti is hidden, or the car would be repainted as it is built. Showing the
    // confetti then sets off the new coat.
    pickups.Matchangeparticle->add<Respray>(model);

    auto& blast = root.add<CrashBlast>();
    blast.effect = {"Blaze", buildBlaze};
    blast.multiplier = 0.7f;
    blast.setEnabled(false);
}

}  // namespace

std::vector<Template> stuntCars() {
    std::vector<Template> cars;
    for (const fleet::Vehicle& owned : fleet::showroom()) {
        // A row that is not a car still yields a template, which keeps the list in step with the
        // showroom's rows; it is built and named as the lent car.
        const fleet::Vehicle& vehicle = owned.kind == fleet::Kind::Car ? owned : fleet::showroom()[lentCar];
        // The capture refers to the showroom's own row, not to a copy, so the row has to outlive
        // the template.
        cars.emplace_back(vehicle.name, [&vehicle](Object& root) { buildStuntCar(root, vehicle); });
    }
    return cars;
}

}  // namespace kerb
