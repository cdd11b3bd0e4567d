// Tommy's story: out of his cell, and home on the mayor's motorbike.
#include "content/models/mesh_builder.h"
#include "content/scenes/city/attractions/attractions.h"
#include "content/scenes/city/city_sites.h"
#include "content/scenes/city/stories/film_set.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/city_vehicles.h"
#include "content/templates/effects.h"
#include "content/templates/townsfolk.h"
#include "engine/physics/collider.h"
#include "engine/time/tween.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/missions/door_handler.h"
#include "openworld/population/police_chase.h"
#include "openworld/vehicles/bike_control.h"

namespace kerb::city {
namespace {

using sites::spot;

// A row of fleet::showroom(). The film's prop and the bike that is ridden both use it, so they
// look the same.
constexpr int mayorsBike = 9;     // in the showroom
// The ending's takes must all last this long, because its CutsceneDuration is worked out as this
// times the number of lines.
constexpr float lineSeconds = 4;  // of each subtitle after the opening
constexpr Colour iron = rgb(0x343a42);

const Pose bikeSpot = spot(153.5f, 41, 180);

/// It hangs from the origin towards +x.
MeshPtr doorMesh(Vec2 size, int bars, Colour colour) {
    // The loop runs to `bars` inclusive, so there is one upright more than `bars`, which must be
    // at least 1 because it divides. With 2 bars and a width of 1.7 the uprights stand at x =
    // 0.04, 0.85 and 1.66. The accent plate goes near the edge away from the hinge.
    MeshBuilder mesh;
    mesh.paint({colour, 0.4f, 0.2f});
    for (int i = 0; i <= bars; ++i)
        mesh.block({lerp(0.04f, size.x - 0.04f, float(i) / float(bars)), 0, 0}, {0.06f, size.y, 0.06f});
    for (const float y : {0.1f, 1.1f, size.y - 0.06f}) mesh.box({size.x / 2, y, 0}, {size.x, 0.12f, 0.08f});
    return mesh.paint({theme::accent, 0.8f, 0.3f}).box({size.x - 0.18f, 1.1f, 0}, {0.2f, 0.28f, 0.12f}).build();
}

// A trigger box around the porch works both leaves through one DoorHandler, so they swing
// together.
void addFrontDoors(Object& interior) {
    constexpr Vec2 leaf{1.7f, 3};
    Object& porch =
        interior.addChild("Front Doors", withY(sites::policeDoor.position + axis::forward * 3.f, kerbHeight));
    porch.setLayer(layers::trigger);
    porch.add<BoxCollider>(Vec3(4, 3, 7), axis::up).asTrigger();
    auto& doors = porch.add<DoorHandler>();
    doors.RotationDuration = 0.5f;
    const MeshPtr mesh = doorMesh(leaf, 2, rgb(0x1f4b94));
    for (const float side : {-1.f, 1.f}) {
        Object& hinge = porch.addChild("Hinge", axis::right * side * leaf.x);
        // The mesh reaches towards +x from its hinge. The left hinge at -1.7 needs no turn, while
        // the right one at +1.7 is turned by 180 degrees, so that both leaves end in the middle at
        // 0. Their opening angles are mirrored too, -95 and 95.
        hinge.addChild("Leaf", {}, euler(0, side > 0 ? 180 : 0, 0)).add<MeshRenderer>(mesh);
        doors.Doors.push_back({hinge, side * 95});
    }
}

// Builds the barred door, the goal in front of it, and the places the script needs for freeing
// Tommy. It stores TommyDummyModel, which filmOpening reads while it is being built, so this has
// to run first.
MyEvents& addCell(const Story& story, Object& interior) {
    constexpr Vec2 size = sites::cellDoorSize;
    // Half a width to the left of the doorway's centre, since the mesh hangs from its hinge
    // towards +x and then just fills the opening. The collider is shifted by half its size for the
    // same reason, and swings with the hinge.
    Object& hinge = interior.addChild("Cell Door", sites::cellDoor.position + axis::left * size.x / 2.f);
    hinge.add<MeshRenderer>(doorMesh(size, 8, iron));
    hinge.add<BoxCollider>(Vec3(size, 0.1f), Vec3(size / 2.f, 0));

    MyEvents& gate = addGoal(interior, "Cell Gate", sites::cellDoor.position + axis::back, 1.3f, "lock");
    // addGoal hands over a hidden object. Here the trigger has to be live from the start, so the
    // object is turned on and just its marker, child 0, is turned off. The key's handler turns
    // that child on again.
    gate.object().setActive(true);
    gate.object().child(0).setActive(false);  // unmarked until the key is found
    auto& door = gate.object().add<DoorHandler>();
    // Walking up to the gate must not swing the door by itself; entering is passed on to the
    // script instead.
    door.OnEnterOpen = false;
    door.Doors = {{hinge, -100}};
    gate.whenEntered.add(gate, [&script = story.script, &gate] { script.OnEnterofCellGate(gate.object()); });

    story.script.TommyDummyModel = interior.addChild("Prisoner", spot(160.6f, 66).position, euler(0, 195, 0));
    people::build(*story.script.TommyDummyModel, people::tommy());
    story.script.PlayerPos = interior.addChild("Way Out", spot(156.5f, 57.5f).position, euler(0, 228, 0));
    story.script.TommyPosition = interior.addChild("Freed", spot(154.6f, 57.8f).position, euler(0, 220, 0));
    return gate;
}

MyEvents& addKey(Object& interior) {
    MeshBuilder mesh;
    mesh.paint({rgb(0xffc83a), 0.9f, 0.5f}).box({0, -0.12f, 0}, {0.035f, 0.3f, 0.035f});
    for (const float y : {-0.25f, -0.18f}) mesh.box({0.045f, y, 0}, {0.08f, 0.035f, 0.03f});
    {
        // The turn applies while `upright` is in scope, so the braces keep it to the ring and away
        // from whatever is added later.
        const auto upright = mesh.at({0, 0.1f, 0}, euler(90, 0, 0));
        mesh.torus({}, 0.08f, 0.022f);
    }
    // Set up like the cell gate: live but unmarked. Child 0 is the marker, so the key itself can
    // be seen and picked up even before the marker comes on.
    MyEvents& key = addGoal(interior, "Cell Key", sites::officeDesk.position, 1.7f, "vpn_key");
    key.object().setActive(true);
    key.object().child(0).setActive(false);  // unmarked until the player arrives
    hover(addTrinket(key.object(), "Key", mesh.build(), 40, axis::up * 1.25f).object());
    return key;
}

// Four takes around the police desk, 16 seconds in all. Handlers may hold references to the
// actors, which live on under the cutscene object after this function has returned.
void filmOpening(const Story& story) {
    FilmSet set(story, sites::policeDesk.position);
    set.caller(people::tommy(), {10.4f, 6.4f}, 200);
    Animator& sergeant = set.actor(people::officer(1), {-11.9f, 8.7f}, 160, "Talk");
    set.guard(people::officer(0), {-2.6f, -12.5f}, 180);
    set.guard(people::officer(2), {2.6f, -12.5f}, 180);
    // The film has a Tommy of its own at the phone, so the one in the cell is hidden from the
    // first take on. The model is copied out of the script here and now, not when the take plays.
    const auto swapPrisoner = [dummy = story.script.TommyDummyModel](bool shown) {
        return [=] { dummy->setActive(shown); };
    };

    set.take("Tommy: It's me. They gave me one phone call, so don't hang up.",
             {{{-20, 12, -48}, {0, 7, -10}}, {{-5, 2, -28}, {0, 3.4f, -10}}, 4, 46, swapPrisoner(false)});
    set.take("Tommy: They say I stole the mayor's motorbike. I borrowed it. Twice.",
             {{{7.6f, 1.7f, -0.5f}, {10.4f, 1.3f, 6}}, {{9.6f, 1.6f, 2.6f}, {10.4f, 1.4f, 6}}, 4.5f, 36});
    // The sergeant stops talking and leaves during this take. From (-11.9, 8.7) to (-8, 8.9) is
    // about 3.9 m, which at speed 1 fills nearly all of its 4 seconds.
    set.take("Tommy: The sergeant leaves the key on his desk, in the back office.",
             {{{-8.4f, 1.9f, 3.8f}, {-10.4f, 1.2f, 7.5f}},
              {{-10.2f, 1.45f, 5.4f}, {-10.8f, 1.2f, 7.5f}},
              4,
              44,
              [&sergeant] { sergeant.setBool("Talk", false), walk(sergeant, {-8, 8.9f}, 1); }});
    set.take("Tommy: Come and get me. And hurry, it's fish for dinner.",
             {{{9.3f, 1.6f, 4.35f}, {10.6f, 1.5f, 6.4f}}, {{9.6f, 1.6f, 4.7f}, {10.6f, 1.5f, 6.4f}}, 3.5f, 38});
    set.open("Get to the police station");
    // Bound to the cutscene object being turned off and not to the last take, so the prisoner's
    // return doesn't hang on which take was playing.
    set.cutscene.object().add<MyEvents>().whenDisabled.add(*story.script.TommyDummyModel, swapPrisoner(true));
    story.script.MissionSubtitle.push_back("Tommy: The bike's out front. They even filled the tank!");
}

/// By the pool behind the house.
void filmEnding(const Story& story) {
    // The ending is wired by hand further down, because open() would put it in the place of the
    // opening's cutscene and subtitles.
    FilmSet set(story, spot(-158, -244.3f).position);
    Animator &hero = set.actor(people::hero(), {-1, 0}, 105, "Talk"), &tommy = set.actor(people::tommy(), {1, 0}, 255);
    Object& bike = set.cutscene.object().addChild("Bike", {3.4f, 0, 0.6f}, euler(0, 235, 0));
    fleet::build(bike, fleet::showroom()[mayorsBike]);
    const auto speaker = [&](bool isTommy) {
        // `isTommy` is copied, since the outer call has long returned when the take plays. Setting
        // both flags each time keeps just one of the two talking.
        return [&hero, &tommy, isTommy] { tommy.setBool("Talk", isTommy), hero.setBool("Talk", !isTommy); };
    };
    set.take("You: That's the last time, Tommy. Tomorrow the bike goes back.",
             {{{-7, 5, -15}, {0, 1.5f, 0}}, {{-1, 1.5f, -6}, {0.6f, 1.2f, 0}}, lineSeconds, 40});
    set.take("Tommy: Of course. First thing. Right after I show you the mayor's boat.",
             {{{-2.8f, 1.65f, -1.3f}, {1, 1.45f, 0}},
              {{-2.2f, 1.65f, -1.1f}, {1, 1.45f, 0}},
              lineSeconds,
              32,
              speaker(true)});
    set.take("You: ...How big a boat?",
             {{{0.4f, 1.3f, -4.2f}, {0.3f, 1.2f, 0}}, {{3, 4.5f, -12}, {0, 1.8f, 0}}, lineSeconds, 40, [&hero, &tommy] {
                  // Both fall silent and turn to heading 180, towards -z, where the camera is
                  // pulling back from z = -4.2 to -12.
                  for (Animator* dancer : {&hero, &tommy}) {
                      dancer->setBool("Talk", false);
                      tween::rotateLocal(dancer->object(), euler(0, 180, 0), 0.5f);
                  }
                  tommy.setTrigger("Emote_1"), hero.setTrigger("Emote_3");
              }});

    MissionOperator& script = story.script;
    script.Cutscene_PoliceMission = set.cutscene.object();
    script.MissionSubtitle_PoliceMission = set.lines;
    // Three lines of 4 seconds make 12, the sum of the takes above. A take of another length would
    // put the two out of step.
    script.CutsceneDuration = lineSeconds * float(set.lines.size());
    set.cutscene.ended.add(script, &MissionOperator::OnDisableCutscene_PoliceMission);
}

/// Leaving the station's block with Tommy, by any side, brings a patrol car after the player.
void addAlarm(const Story& story, MyEvents& home) {
    // The box reaches 42 to each side of its centre, from 108 to 192 in x and from 8 to 92 in z.
    // The home gate lies far outside, so the ride home has to cross an edge.
    Object& block = story.root.addChild("Station Block", spot(150, 50).position);
    block.setActive(false);
    block.setLayer(layers::trigger);
    block.add<BoxCollider>(Vec3(84, 40, 84)).asTrigger();
    auto& alarm = block.add<MyEvents>();
    // Two tags, so that leaving on foot counts as well as leaving in a vehicle.
    alarm.Tag = tags::player, alarm.Tag_1 = tags::car;
    alarm.whenLeft.add(block, [city = story.city, &block] {
        // Destroying the block makes this a single alarm: coming back and leaving again brings no
        // second car.
        block.destroy();
        city.hub.ShowPopUpMessage("Tommy: Sirens. Go, go, go!");
        city.manager.RelocateCarToPlayer();
    });
    // The block sleeps until the home goal is switched on, so walking around the station before
    // Tommy is free sets off nothing.
    home.whenEnabled.add(block, [&block] { block.setActive(true); });
}

// Prepares the ride home: the bike, the second wave and the home goal. The bike and the goal start
// hidden and are handed to the script, and turning the goal on is what sets off the rest.
void addGetaway(const Story& story) {
    MissionOperator& script = story.script;
    script.TommyPrefab = townsfolk::companion(slots::rifle);
    Object& bike = ownVehicle(fleet::showroom()[mayorsBike]).create(bikeSpot.position, bikeSpot.rotation);
    bike.name = "Getaway Bike";
    bike.get<Health>()->maximum = bulletproof;  // it stands in the crossfire
    bike.setActive(false);
    script.playerBikeWithTommy = bike;
    // These points lie around the way in at (150, 24), so the second wave stands between the bike
    // and the road in.
    script.SecondWaveSpawnContainer = addWave(story.root, {spot(138, 30, 30), spot(162, 28, 330), spot(145, 24, 10)});

    MyEvents& home = addGoal(story.root, "Home Gate", spot(-136.5f, -216).position, 8, "home");
    script.HouseTrigger = home.object();
    addAlarm(story, home);
    home.whenEnabled.add(script, [story] {
        story.card.show("Ride home with Tommy");
        story.city.player.camera.snapBehind();
        story.script.PopulateSecondWave();
        Object& subtitle = *story.handler.SubtitlePanel;
        subtitle.setActive(true);
        // The timer runs on the script, apart from the panel that it hides.
        story.script.callAfter(lineSeconds, [&subtitle] { subtitle.setActive(false); });
    });
    Object& pointer = addPointer(bike, 1.8f, theme::accent);
    pointer.setLocalScale(Vec3(2));
    // The bike's driver figure being shown is the sign that it has been mounted, and the pointer
    // above it is then no longer needed.
    bike.get<BikeControl>()->CustomDriver->add<MyEvents>().whenEnabled.add(pointer,
                                                                           [&pointer] { pointer.setActive(false); });
    home.IsDestroy = true;
    // The chase, the ride and the route are wound up first, and the script hears of the arrival
    // last.
    home.whenEntered.add(script, [story] {
        story.city.manager.PoliceCarAIController->callOff();
        story.script.getOutFromTheCar();
        story.handler.SetNullTargetNavmeshPathDrawer();
        story.script.OnEnterHouseTrigger();
    });
}

}  // namespace

// Wires the whole mission: doors, cell and key, then the films and the getaway, then the guards,
// and last the chain of goals from the yard to the key to the cell.
void buildJailbreakStory(const Story& story) {
    MissionOperator& script = story.script;
    script.isPoliceStationMission = true;
    Object& interior = Object::create("Station Interior");
    interior.setActive(false);
    script.policeStationInterior = interior;
    addFrontDoors(interior);
    // The cell comes before filmOpening, which needs the prisoner that addCell makes.
    MyEvents &cell = addCell(story, interior), &key = addKey(interior);
    filmOpening(story);
    addGetaway(story);
    filmEnding(story);

    for (int variant = 0; variant < 3; ++variant) script.Enemies.push_back(foe(people::officer(variant), slots::rifle));
    // The first wave is handed over as a list of points, whereas the second wave in addGetaway is
    // handed over as their container. Three kinds of officer share these five points.
    script.EnemiesSpawnPoint =
        addWave(story.root, {spot(147.4f, 47.5f, 180), spot(152.6f, 47.5f, 180), spot(151, 62.5f, 180),
                             spot(160, 59.5f, 230), spot(141.5f, 66, 180)})
            .children();

    MyEvents& arrival = addArrival(story, "Station Yard", spot(150, 24));
    script.triggerForCarParkingPoint = arrival.object();
    // The route leads to the key from the start, not just to the yard.
    script.NavmeshTarget = key.object();
    arrival.whenEntered.add(script, [story, &key] {
        key.object().child(0).setActive(true);
        story.card.show("Find the cell key");
    });
    // The key can be reached without the yard's trigger having gone off. Left on, that trigger
    // would later bring "Find the cell key" back to the card when the key is already taken.
    key.whenEntered.add(script, [story, &arrival, &key, &cell] {
        arrival.object().setActive(false);  // for whoever came in over the lawn
        effects::sparkle().create(key.position() + axis::up);
        story.script.PickKeyUp(key.object());
        cell.object().child(0).setActive(true);
        lead(story, "Unlock Tommy's cell", cell.object());
    });
}

}  // namespace kerb::city
