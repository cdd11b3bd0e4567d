/*
 * Builds the scene of the helicopter hunts: a gunner on a moving helicopter, a friend's car that
 * follows behind, and a level of road and chasers for each hunt. buildHeliHunter makes the game
 * manager and the level handler early, because the other functions fill in their fields. The order
 * of its calls matters: addFriend needs the flight, addControls needs the friend's car for its
 * health, and addLevel needs the HUD for its goal card. During play, control passes through
 * listeners: kills update the goal card, the friend's death stops the flight, and buttons pause or
 * leave.
 */
#include "content/scenes/heli_hunter/heli_hunter_scene.h"

#include "content/models/mesh_builder.h"
#include "content/scenes/heli_hunter/hunt_parts.h"
#include "content/sounds/music.h"
#include "content/sounds/rotor_sound.h"
#include "content/templates/characters.h"
#include "content/templates/effects.h"
#include "content/templates/on_foot_controls.h"
#include "content/templates/seating.h"
#include "content/theme/mission_theme.h"
#include "content/theme/touch_theme.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/time/tween.h"
#include "kits/controls/actions.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/missions/chasers.h"
#include "openworld/missions/heli_hunter.h"
#include "openworld/missions/mission_goals.h"
#include "shell/utilities/motion.h"
#include "shell/utilities/switches.h"

namespace kerb {
namespace {

using namespace theme;
using Level = HeliHunterLevelHandler;

constexpr int pieceCount = 4;
constexpr Vec3 flightPath{7, 8.5f, 0};     // from the middle of the road
constexpr float friendLag = 15, sway = 5;  // metres
constexpr float briefingTime = 6;          // seconds

/// Slats on two arms that reach in to the cabin.
MeshPtr benchMesh() {
    MeshBuilder mesh;
    mesh.paint({rgb(0xe9e3d6), 0.3f});
    for (const float x : {-0.18f, 0.f, 0.18f}) mesh.bevelledBox({x, 0, 0.15f}, {0.16f, 0.05f, 0.8f}, 0.015f);
    mesh.paint(rgb(0x23252b));
    // The gunner sits 0.3 m outside the hull, so arms that end at x = 0.7 reach 0.4 m past its
    // side.
    for (const float z : {-0.15f, 0.45f}) mesh.cylinder({-0.28f, -0.05f, z}, {0.7f, -0.05f, z}, 0.03f);
    return mesh.build();
}

/// Returns the gunner, who sits outside the left door and looks back down the road.
SeatedAim& addHelicopter(Object& flight, MyGameManager& hub) {
    const fleet::Vehicle& vehicle = fleet::special(fleet::Special::Helicopter);
    Object& craft = flight.addChild("Helicopter", flightPath);
    const fleet::Model model = fleet::build(craft, vehicle);
    model.mainRotor->add<rotationScript>().rotation = {0, 1300, 0};
    model.tailRotor->add<rotationScript>().rotation = {1900, 0, 0};
    seating::seat(model, vehicle.kind, people::tommy());
    auto& bob = craft.add<TweenAnimation>();
    bob.amount = axis::up * 0.5f, bob.duration = 2.6f, bob.ease = Ease::InOutSine;
    bob.playOnEnable = bob.repeats = true;
    for (auto [clip, volume] : {std::pair{rotorSound(), 0.3f}, {sounds::music(sounds::Music::Action), 0.35f}}) {
        auto& source = craft.addChild("Sound").add<AudioSource>(clip, volume);
        source.loop = source.playOnEnable = true;
    }

    Object& gunner = craft.addChild("Player", {model.hull.min.x - 0.3f, 0.25f, 0.3f});
    craft.addChild("Bench", gunner.localPosition() + axis::up * (moves::carHipHeight - 0.14f))
        .add<MeshRenderer>(benchMesh());
    Gun& gun = characters::addGun(people::build(gunner, people::hero()), slots::rifle);
    gun.magazine = 0, gun.range = 90;
    gunner.add<Health>(1, Side::Player);  // so that a stray shot spares the friend
    gunner.add<Arsenal>().guns = {gun};
    hub.Player = gunner;

    auto& view = craft.addChild("View", gunner.localPosition() + axis::up * 0.95f).add<GunnerView>();
    view.gunner = gunner;
    // Yaw, then pitch, in degrees. A yaw of 180 looks straight back, so the limits allow 6 degrees
    // to one side of that and 55 to the other. The starting aim must lie within them: 195 is
    // between 174 and 235, and 15 is between 4 and 40.
    view.aim = {195, 15};
    view.limits = {{174, 4}, {235, 40}};
    // The camera sits on a child of the view, so the shake moves the lens and leaves the view's
    // own transform alone.
    Object& lens = view.object().addChild("Lens", {1, 0.35f, -3});
    lens.add<Camera>().fieldOfView = 42;
    hub.PlayerCameraAnim = lens.add<TweenAnimation>();
    hub.PlayerCameraAnim->kind = TweenAnimation::Kind::Shake;
    hub.PlayerCameraAnim->amount = Vec3(0.08f);
    auto& aim = gunner.add<SeatedAim>();
    aim.assistance = 0.3f;  // aiming is all there is to do
    return aim;
}

void addFriend(Level& level, HeliController& flight) {
    // The place is a child of the flight, so it moves along with the helicopter. It starts half
    // the sway to the left, at x = -2.5, so that a tween of 5 m to the right ends at 2.5 and the
    // weave is centred on the flight's line.
    level.FriendCarTarget = flight.object().addChild("Friend's Place", {-sway / 2, 0, -friendLag});
    auto& weave = level.FriendCarTarget->add<TweenAnimation>();
    weave.amount = axis::right * sway, weave.duration = 2.5f, weave.ease = Ease::InOutSine;

    // It starts from rest, so it starts ahead.
    Object& car = Object::create("Friend's Car", level.FriendCarTarget->position() + axis::forward * friendLag);
    // The car was created at -15 + 15 = 0 m along the road from the flight, level with it, and
    // drops back to its place as the flight draws away.
    level.FriendCar = hunt::buildFriendCar(car);
    level.FriendCar->Target = level.FriendCarTarget;
    car.get<Health>()->died.add(flight, &HeliController::StopMoving);
    // The chasers' places are children of the car, so they weave with it. They lie 3 to 18 m
    // behind it and at most 4.8 m to either side. In each pair, x is across the road and y becomes
    // z.
    for (const Vec2 place :
         {Vec2(-4.5f, -3), Vec2(4.5f, -4), Vec2(0, -8), Vec2(-4.8f, -12), Vec2(4.6f, -13), Vec2(0, -18)})
        level.Target.push_back(car.addChild("Chaser's Place", {place.x, 0, place.y}));
}

void addLevel(Level& level, const HeliHunt& hunt, Object& hud) {
    Object& root = Object::create(hunt.title);
    // The root is switched off before its parts are added, so a level stays dormant until
    // something switches its root on.
    root.setActive(false);
    level.Levels.push_back(root);
    hunt::addSky(root, hunt.animals);

    auto& spawner = root.add<EndlessPlaneSpawner>();
    // The variants alternate 0, 1, 0, 1, so neighbouring pieces differ although only two kinds are
    // built. Four pieces of 275 m make 1100 m of road.
    for (int i = 0; i < pieceCount; ++i) spawner.PlaneToSpawn.push_back(hunt::roadPiece(hunt.animals, i % 2));
    spawner.PlaneDistance = hunt::pieceLength;
    spawner.StartCarAmount = hunt.animals ? 4 : 3;
    spawner.CarToSpawn =
        hunt.animals ? std::vector{hunt::chasingAnimal(people::Animal::Wolf), hunt::chasingAnimal(people::Animal::Boar)}
                     : std::vector{hunt::chasingCar(14), hunt::chasingCar(6), hunt::chasingCar(16)};

    GoalCard& card = goalCard(hud, {anchor::topLeft, {margin, -margin}});
    // The total is copied here, so a later change to the spawner's figure would not reach the
    // card. Kills beyond the total are clamped: with a total of 10, an eleventh still shows 10 of
    // 10. The card is held by reference and has to outlive the spawner's listener.
    const auto count = [&card, goal = hunt.goal, total = spawner.TotalTargetToDestroyCars](int down) {
        card.show(goal, std::min(down, total), total);
    };
    spawner.killed.add(card, count);
    Object& briefing = shape(hud, "Briefing", {anchor::top, {0, -120}, {900, 116}}, surface).object();
    label(briefing, hunt.briefing, fill(14));
    briefing.add<Disableme_afterTime>(briefingTime);
    briefing.setActive(false);
    // Switching the level on shows its briefing and sets the card to zero. Each level has a card
    // and a briefing of its own on the shared HUD, so both wait for this event.
    root.add<MyEvents>().whenEnabled.add(card, [&briefing, count] { briefing.setActive(true), count(0); });
}

void addControls(Object& hud, SeatedAim& gunner, Health& friendHealth) {
    lookPad(hud);
    joystick(hud);
    gunner.shootButton =
        holdButton(hud, "Shoot", {anchor::bottomRight, {-120, 110}, Vec2(240)}, "flare", actions::fire);
    auto& readouts = hud.add<GunnerReadouts>();
    readouts.gunner = gunner, readouts.friendHealth = friendHealth;
    readouts.calm = good, readouts.alarm = bad;
    readouts.crosshair = picture(hud, "Crosshair", {.size = Vec2(80)}, crosshairSprite());

    Object& plate = shape(hud, "Friend's Health", {anchor::top, {0, -margin}, {520, 64}}, surface).object();
    picture(plate, "Car", {anchor::left, {18, 0}, Vec2(42)}, icon("directions_car"), good);
    readouts.healthBar = bar(plate, "Bar", {anchor::right, {-24, 0}, {420, 22}}, good);
}

void addPraise(Level& level, Object& hud) {
    level.AppreciationWord = {"Nice shot!", "Bullseye!", "Got him!", "Sharp!", "Superb!", "Keep it up!"};
    // Both fields name the same stack, so the words and the gaps between them go into one column.
    level.DisplayTextParent = level.DisplayTextContent =
        stack(hud, "Praise", {anchor::top, {0, -240}, {700, 240}}, 1, 0);
    level.DamageTextContainerPrefab = {"Gap", [](Object& root) { root.add<UiRect>().size = Vec2(8); }};
    for (const Colour colour : {accent, good, gem}) {
        // The colour is captured by value because the template runs long after this loop has
        // ended.
        level.TextTemplates.emplace_back("Praise", [colour](Object& root) {
            root.add<UiRect>().size = {700, 100};
            auto& word = root.add<Label>();
            word.font = Font::Display, word.size = 92, word.colour = colour, word.shadow = true;
        });
    }
}

void addPause(Object& hud, Object& panels, MyGameManager& hub) {
    const Dialog pause = dialog(panels, "Pause Panel", "Paused", {640, 430});
    // Returns a listener rather than acting at once. The listener changes the panel, the time
    // scale and the sound together, so the three can't disagree. The root is bound as a reference
    // of its own, because the listeners outlive the local dialog value.
    const auto setPaused = [&root = pause.root](bool paused) {
        return [&root, paused] {
            root.setActive(paused), time::setScale(paused ? 0 : 1), audio::setListenerPaused(paused);
        };
    };
    Button& pauseButton = iconButton(hud, "Pause", {anchor::topRight, Vec2(-margin), Vec2(touchTarget)}, "pause",
                                     Style::Hud, actions::pause);
    pauseButton.clicked.add(hub, setPaused(true));
    hub.pauseButton = pauseButton.object();  // while it is covered, the pointer is free
    Object& column = stack(pause.body, "Choices", fill(), 1, 18);
    Button& resume = button(column, "Resume", {.size = {560, 110}}, Style::Primary, "play_arrow");
    // The same action that opens the panel also closes it.
    resume.shortcut = actions::pause;
    resume.clicked.add(hub, setPaused(false));
    Button& leave = button(column, "Leave Mission", {.size = {560, 110}}, Style::Plain, "location_city");
    // Leaving has to undo the pause too. The time scale and the listener's pause are global, so
    // the city would otherwise begin to load with time stopped and sound off.
    leave.clicked.add(hub, setPaused(false));
    leave.clicked.add(hub, [&hub] { hub.claimOutcome(), hub.StartSceneLoading(MyOpenWorldManager::cityScene); });
}

}  // namespace

std::span<const HeliHunt> heliHunts() {
    // Static, because the returned span only points at the array. The order is the order of the
    // levels: buildHeliHunter adds them to the handler in this sequence, so an index here is also
    // an index into its Levels.
    static const HeliHunt hunts[] = {
        {"Air Cover", "heli_hunter_cars",
         "Dex: That's me in the green car, and those are the Violets. Drag to aim, and get them off me!",
         "Wreck the Violets' cars", false},
        {"Meals on Wheels", "heli_hunter_animals",
         "Rosa: I have two hundred sausages in the back, and the whole forest knows. Help!", "Fend off the beasts",
         true}};
    return hunts;
}

TexturePtr pictureOf(const HeliHunt& hunt) {
    if (!hunt.animals) return fleet::picture(fleet::special(fleet::Special::Helicopter));
    // The pose is applied at once, since the photograph is taken without waiting for an animation
    // to run.
    return photograph([](Object& root) { people::build(root, people::Animal::Wolf).poseNow(); }, {.zoom = 0.9f});
}

void buildHeliHunter() {
    auto& hub = Object::create("MyGameManager").add<MyGameManager>();
    hub.SmokeParticle = effects::engineSmoke();
    auto& level = Object::create("HeliHunterLevelHandler").add<Level>();
    auto& flight = Object::create("Flight", EndlessPlaneSpawner::roadCentre).add<HeliController>();
    // The flight begins at the same roadCentre that the road pieces are set down on, so it runs
    // along the middle of the road.
    flight.StartMoving(hunt::flyingSpeed);
    level.Player = flight.object();
    SeatedAim& gunner = addHelicopter(flight.object(), hub);
    addFriend(level, flight);

    Object &hud = canvas("HUD"), &panels = canvas("Panels", order::panels);
    addControls(hud, gunner, *level.FriendCar->get<Health>());
    addPraise(level, hud);
    for (const HeliHunt& hunt : heliHunts()) addLevel(level, hunt, hud);
    level.LevelWinPanel = verdictBanner(panels, "Mission passed", "Your friend is safe", true);
    level.LevelFailPanel = verdictBanner(panels, "Mission failed", "Your friend's car was wrecked", false);
    addPause(hud, panels, hub);
    hub.LoadingPanel = loadingPanel(canvas("Covers", order::loading));
}

}  // namespace kerb
