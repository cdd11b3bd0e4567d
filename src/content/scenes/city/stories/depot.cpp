// Dex's story: three trucks full of guns, and a charge for each.
#include "content/models/mesh_builder.h"
#include "content/scenes/city/city_sites.h"
#include "content/scenes/city/stories/film_set.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/effects.h"
#include "content/templates/wrecks.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "kits/controls/actions.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/vehicles/wrecks.h"
#include "shell/utilities/displays.h"

namespace kerb::city {
namespace {

using sites::spot;

constexpr float blinkTime = 0.3f, armingTime = 1;  // seconds
// Follows the table of trucks, so the count on the card, the check for the last charge and the
// elimination total change with it.
constexpr int truckCount = std::ssize(sites::gunTrucks);

// The middle truck is the origin for the film's coordinates and the bomb camera, so the table
// needs at least two entries.
const Vec3 bays = sites::gunTrucks[1].position, gate = spot(250, 213).position;

Object& addCharge(Object& truck, Vec3 where) {
    MeshBuilder mesh;
    mesh.paint(rgb(0xc8402f));
    for (const float y : {-0.11f, 0.f, 0.11f}) mesh.cylinder({-0.28f, y, 0}, {0.28f, y, 0}, 0.06f);
    mesh.paint(rgb(0x23252b)).box({0, 0, 0.03f}, {0.22f, 0.36f, 0.14f});
    Object& charge = truck.addChild("Charge", where);
    charge.add<MeshRenderer>(mesh.build());
    auto& lamp = charge.addChild("Lamp").add<MeshRenderer>(
        mesh.paint({.colour = theme::good, .glow = 1}).ellipsoid({0, 0.06f, 0.1f}, Vec3(0.06f)).build());
    // Flips at intervals of 0.3 s, so a full blink takes 0.6 s.
    lamp.callEvery(0, blinkTime, [&lamp] { lamp.setEnabled(!lamp.enabled()); });
    // Hidden until it is planted; the listener in addTruck turns it on.
    charge.setActive(false);
    return charge;
}

/// Returns the spot at its nose from which the charge is planted.
Object& addTruck(const Story& story, TruckBombs& bombs, const Pose& bay) {
    const Vec3 where = bay.position;
    const fleet::Vehicle& vehicle = fleet::special(fleet::Special::Truck);
    Object& truck = story.root.addChild("Gun Truck", where, bay.rotation);
    const fleet::Model model = fleet::build(truck, vehicle, fleet::Detail::Traffic);
    model.repaint(people::gangColour);
    for (const Bounds& box : {model.hull, model.cabin}) truck.add<BoxCollider>(box.size(), box.centre());

    // Comes before the Health lookup below, which is dereferenced at once and so relies on the
    // component being there.
    OnCarDestroy& watcher = makeDestructible(truck, vehicle, model);
    watcher.UsingForMission = watcher.TrafficCar = true;
    watcher.CarBodyPosition = watcher.ParticlePoint = truck;
    Health& health = *truck.get<Health>();
    health.maximum = bulletproof;  // only a charge will do
    // Takes where by value, since this call is long over by the time the truck blows up.
    health.died.add([where] { effects::explosion().create(where + axis::up * 2.f).setLocalScale(Vec3(2)); });
    bombs.trucks.push_back(health);

    const float nose = model.hull.max.z;
    Object& charge = addCharge(truck, {0, 1, nose + 0.08f});
    MyEvents& planting = addGoal(story.root, "Charge Spot", bay.toWorld(axis::forward * (nose + 1.2f)), 1.4f, "timer");
    planting.Tag_1 = planting.Tag;  // on foot
    planting.IsDestroy = true;
    // Planting shows the charge and tells bombs, whose planted signal then updates the card
    // through showCount in buildDepotStory.
    planting.whenEntered.add(charge, [&bombs, &charge] {
        charge.setActive(true);
        audio::play(sounds::tick());
        bombs.plant();
    });
    return planting.object();
}

void filmOpening(const Story& story) {
    FilmSet set(story, bays);
    Animator& foreman = set.actor(people::gangster(2), {4.6f, -8}, 235, "Talk");
    set.guard(people::gangster(3), {2.4f, -8.8f}, 70);
    set.guard(people::gangster(1), {3.6f, -10.3f}, 25);
    Animator& sentry = set.guard(people::gangster(4), {-12, -6.5f}, 90);
    set.caller(people::dex(), {7.5f, -39.5f}, 195);

    set.take("Dex: The Violets have three trucks at the depot, and it isn't flowers in the back.",
             {{{-12, 17, -62}, {0, 4, -20}}, {{-3, 11, -36}, {0, 2, 0}}, 4.5f, 46});
    // The sentry walks from x = -12 to -2 while the camera's target moves from -10 to -2, so the
    // two belong together.
    set.take("Dex: Enough guns for a small war. They roll out tonight.",
             {{{-17, 0.7f, -12}, {-10, 1.9f, -3}}, {{-8, 0.8f, -12.5f}, {-2, 1.9f, -3}}, 4, 44, [&sentry] {
                  walk(sentry, {-2, -6.5f});
              }});
    // The targets sit by the foreman's mark at (4.6, -8); if he is moved, the shot must move too.
    set.take("Foreman: Nobody touches these trucks. And for pity's sake, nobody smokes.",
             {{{0.6f, 1.6f, -12.6f}, {4.2f, 1.4f, -8}},
              {{1.6f, 1.6f, -11.9f}, {4.4f, 1.45f, -8}},
              4,
              32,
              [&foreman, &sentry] { foreman.lookTarget = sentry.bone(Bone::Head); }});
    set.take("Dex: One charge on each, then back to the gate. I built them, so I'd run.",
             {{{7.6f, 1.5f, -43}, {7, 1.5f, -39.5f}}, {{7.2f, 1.55f, -42.2f}, {7.1f, 1.5f, -39.5f}}, 4.5f, 34});
    set.open("Get to the truck depot");
}

void addDetonator(const Story& story, TruckBombs& bombs) {
    Object& view = story.root.addChild("Bomb Camera", bays + Vec3(-13, 3, -21));
    view.lookAt(bays + axis::up * 3.5f);
    auto& camera = view.add<Camera>();
    const Camera& cinema = *story.handler.CutsceneBrainCamera->get<Camera>();
    // Depth and mask are taken from the cutscene camera, so the blast is layered and filtered like
    // the film.
    camera.depth = cinema.depth;
    camera.fieldOfView = 48, camera.farClip = viewDistance, camera.sees = cinema.sees;
    view.setActive(false);
    story.script.missionAddition = view;
    story.script.eliminated.add(view, [&view](int) { tween::shake(view, Vec3(0.35f), 0.7f, 22); });

    Button& button = theme::button(*story.city.hud.actions.parent(), "Detonate",
                                   {theme::anchor::bottomRight, {-80, 110}, {420, 170}}, theme::Style::Primary,
                                   "local_fire_department");
    button.shortcut = actions::fire;
    button.object().setActive(false);
    story.city.hub.bombBtn = button.object();

    auto& fuse = button.object().add<BombFiller>();
    fuse.fillImage = theme::bar(button.object(), "Fuse", {theme::anchor::bottom, {0, 16}, {360, 16}}, theme::bad);
    fuse.fillImage->fillAmount = 0;
    // The fill runs from 0 to 1, so its speed is the inverse of the time: 1 s gives 1 per second,
    // and 2 s would give 0.5.
    fuse.fillSpeed = 1 / armingTime;
    button.clicked.add(fuse, [&fuse] {
        // Further presses while the fuse runs are dropped, so they can't start the filler again.
        if (fuse.isFilling()) return;
        audio::play(sounds::tick());
        fuse.StartFiller();
    });
    // Copies story, as this runs after addDetonator has returned; bombs can be a reference because
    // it is a component on the story's root. The button and the card are put away before the
    // blast.
    fuse.onFillComplete.add(bombs, [story, &bombs] {
        story.city.hub.bombBtn->setActive(false);
        story.card.object().setActive(false);
        bombs.detonate();
    });
    // Ends the chain of press, fuse and blast: once the smoke is gone, the mission leaves the bomb
    // camera.
    bombs.smokeCleared.add(story.script, &MissionOperator::OffBombCamera);
}

}  // namespace

// Builds everything up front and then lets signals drive the mission: reaching the depot turns on
// the planting spots, the last charge sends the player back to the gate, and stepping on the safe
// spot starts the demolition.
void buildDepotStory(const Story& story) {
    MissionOperator& script = story.script;
    auto& bombs = story.root.add<TruckBombs>();
    std::vector<Ref<Object>> spots;
    for (const Pose& bay : sites::gunTrucks) spots.push_back(addTruck(story, bombs, bay));
    filmOpening(story);
    addDetonator(story, bombs);

    script.Enemies = {foe(people::gangster(1), slots::rifle), foe(people::gangster(3), slots::rifle),
                      foe(people::gangster(4), slots::rifle)};
    script.EnemiesSpawnPoint =
        addWave(story.root, {spot(243, 236, 170), spot(258, 239, 190), spot(244.8f, 247, 180), spot(255.2f, 249, 180)})
            .children();
    script.totalItemToEliminate = truckCount;

    MyEvents& arrival = addArrival(story, "Depot Gate", spot(250, 224));
    script.NavmeshTarget = arrival.object();
    MyEvents& cover = addGoal(story.root, "Safe Spot", gate + axis::forward * 7.f, 3, "flag");
    // Called with 0 on arrival and again through bombs.planted. With three trucks, 0 to 2 update
    // the card and 3 leads the player to the safe spot instead.
    const auto showCount = [story, &goal = cover.object()](int planted) {
        if (planted == truckCount) return lead(story, "Get back to the gate", goal);
        story.card.show("Plant the charges", planted, truckCount);
    };
    bombs.planted.add(script, showCount);
    // The spots and showCount are copied because they are locals of a function that has returned
    // by then.
    arrival.whenEntered.add(script, [story, spots, showCount] {
        story.handler.SetNullTargetNavmeshPathDrawer();
        for (const Ref<Object>& marked : spots) marked->setActive(true);
        showCount(0);
    });
    cover.IsDestroy = true;
    cover.whenEntered.add(script, [story] {
        story.handler.SetNullTargetNavmeshPathDrawer();
        // The card starts over at 0, now for the trucks blown up and not the charges planted.
        story.card.show("Blow up the trucks", 0, truckCount);
        story.script.DestroyTrucksBomb();
    });
}

}  // namespace kerb::city
