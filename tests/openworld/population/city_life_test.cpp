/*
 * Sets people, police, companions and machines upon one another in the loaded city and checks who
 * appears, reacts, dies and is cleared away. The fixture puts the player on an empty beach with
 * plenty of health and stops the random passers-by; a test then places its own actors relative to
 * the player, or calls a wave or the police, and lets time pass. Many checks rest on shared
 * counters for people, kills and waves, so tests create their cast deliberately and enter it in
 * those counters where needed. The last two tests do without the city.
 */
#include "content/scenes/city/city_sites.h"
#include "content/templates/townsfolk.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scenes.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/companion.h"
#include "openworld/population/drivers.h"
#include "openworld/population/drone.h"
#include "openworld/population/pedestrians.h"
#include "openworld/population/police_chase.h"
#include "openworld/population/population_spawner.h"
#include "openworld/population/traffic_manager.h"
#include "openworld/population/wanderer.h"
#include "openworld/population/waves.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_car.h"
#include "openworld/weapons/combat.h"
#include "openworld/weapons/weapon_skins.h"
#include "shell/data_handler.h"
#include "vehicle/car_wheel.h"

namespace kerb {
namespace {

/// The real city, with the player on the beach, where no zone reaches.
class CityLife : public GameTest {
protected:
    CityLife() {
        play("scene OpenWorld_Scene\nwait 0.1");
        player().setPosition(city::onGround(city::sites::beach.centre()) + axis::back * 3.f);
        // The player now looks along +x, so in these tests axis::right lies ahead of the player
        // and axis::left behind.
        player().setAngles({0, 90, 0});
        // Raised so that stray hits do not kill the player in the middle of a test. The refill has
        // to come after it, to bring the current health up to the new maximum.
        player().get<Health>()->maximum = 1e6;
        hub().RefilPlayerHealth();
        findFirst<CreateAI>()->createHumans = false;
        wait(0.1f);
    }

    static MyGameManager& hub() { return *MyGameManager::instance; }
    static Object& player() { return *hub().Player; }

    // Finds people by the name that a clone of their template carries, leaving out the dead, whose
    // bodies stay in the scene for a while.
    static std::vector<Ref<Health>> living(const std::string& kind) {
        std::vector<Ref<Health>> all = Health::all();
        std::erase_if(all,
                      [&](const Ref<Health>& one) { return one->isDead || one->object().name != kind + "(Clone)"; });
        return all;
    }

    PedestrianAiSpawner& addZoneRoundPlayer(int points) {
        const Construction construction;
        Object& zone = Object::create("Test Zone", player().position());
        // The points stand in a row 1.5 apart, from x = 4 on: four of them end at 8.5, twenty at
        // 32.5. A zone can fill no more places than it has points.
        for (int i = 0; i < points; ++i) zone.addChild("Point", {4 + 1.5f * float(i), 0, 3});
        auto& spawner = zone.add<PedestrianAiSpawner>();
        spawner.spawnDelay = 0.05f;
        return spawner;
    }
};

// Three zones with 4, 20 and 20 points compete for a budget of 20. When one is carried off its
// places must pass to the others, and when the player leaves them all the count must return to
// zero.
TEST_F(CityLife, ZonesShareOneBudgetAndGiveItBack) {
    PedistrianSpawnerHandler& budget = *PedistrianSpawnerHandler::instance;
    budget.maxAiCount = 20;
    Object& small = addZoneRoundPlayer(4).object();
    wait(0.5f);
    EXPECT_EQ(living("Pedestrian").size(), 4) << "a zone runs out of points";
    living("Pedestrian").front()->set(0);
    // No time passes after the death, so the replacement has to come in the same step.
    EXPECT_EQ(living("Pedestrian").size(), 4) << "the dead are replaced";

    addZoneRoundPlayer(20);
    addZoneRoundPlayer(20);
    wait(1.5f);
    EXPECT_EQ(budget.GetCurrentAiCount(), 20);
    small.move(axis::up * 50.f);
    wait(0.5f);
    EXPECT_EQ(living("Pedestrian").size(), 20) << "those that waited take the places that came free";

    player().move(axis::right * 10.f);
    wait(0.1f);
    EXPECT_EQ(budget.GetCurrentAiCount(), 0);
    EXPECT_TRUE(living("Pedestrian").empty());
}

TEST_F(CityLife, SomeoneNewAppearsWhereThePlayerDoesNotSeeIt) {
    PedistrianSpawnerHandler::instance->maxAiCount = 1;
    Ref<Object> hidden;
    {
        const Construction construction;
        Object& zone = Object::create("Test Zone", player().position());
        // Seven points lie in view, 6 to 18 ahead, and one lies 12 behind. With a budget of one
        // person, that single place must go to the hidden point.
        for (int i = 0; i < 7; ++i) zone.addChild("Point", player().forward() * (6 + 2.f * float(i)));
        hidden = zone.addChild("Behind The Camera", player().forward() * -12.f);
        zone.add<PedestrianAiSpawner>().spawnDelay = 0.05f;
    }
    wait(0.5f);
    const auto people = living("Pedestrian");
    ASSERT_EQ(people.size(), 1);
    EXPECT_LT(distance(flattened(people[0]->position()), flattened(hidden->position())), 1);
}

TEST_F(CityLife, OnlyThoseWhoFaceTheGunAnswerIt) {
    play("tap Weapons\ntap Rifle\nwait 0.5\ntap Aim\nwait 0.5");
    // Takes the spot from the camera's own aim ray, 5 along it and brought to the player's height,
    // so the person stands exactly where the gun will point.
    const Vec3 inSights = withY(hub().PlayerCamera->get<OrbitCamera>()->aimRay().at(5), player().position().y);
    play("tap Aim\nwait 0.5");
    // Turned the same way as the player, this person has their back to the gun.
    Object& someone = townsfolk::pedestrian(0).create(inSights, player().rotation());
    const Ref handler = someone.get<PedistrianAiHandler>();
    play("tap Aim\nwait 0.3\ntap Aim\nwait 0.5");
    EXPECT_FALSE(handler->isDetected);

    someone.rotate({0, 180, 0});
    // The person now faces the gun, and the wall halfway between is all that prevents an answer.
    Object& wall = Object::create("Wall", lerp(player().position(), inSights, 0.5f) + axis::up, player().rotation());
    wall.setLayer(layers::standard);
    wall.add<BoxCollider>(Vec3(3, 3, 0.2f));
    play("tap Aim\nwait 0.3\ntap Aim\nwait 0.5");
    EXPECT_FALSE(handler->isDetected) << "through a wall";

    wall.destroy();
    play("wait 0.1\ntap Aim\nwait 0.5");
    EXPECT_TRUE(handler->isDetected);
    // Comparing the two flags for inequality demands exactly one: scared without a target, or a
    // target without being scared.
    EXPECT_NE(handler->isScared, bool(someone.get<PersonAi>()->target())) << "it gives in or fights, never both";
}

// One is killed half a second into its fright, when the flight is still to come; the other is dead
// before it is frightened. The wait gives any flight left pending time to show itself.
TEST_F(CityLife, TheDeadNeitherTakeFrightNorRunOn) {
    const auto someone = [&](float across) -> PedistrianAiHandler& {
        return *townsfolk::pedestrian(0).create(player().position() + axis::left * across).get<PedistrianAiHandler>();
    };
    PedistrianAiHandler& frightened = someone(4);
    frightened.HandsUp();
    wait(0.5f);
    frightened.get<Health>()->set(0);
    PedistrianAiHandler& dead = someone(-4);
    dead.get<Health>()->set(0);
    dead.HandsUp();
    wait(2.5f);
    for (const PedistrianAiHandler* one : {&frightened, &dead}) {
        const char* who = one == &frightened ? "killed in a fright" : "killed first";
        EXPECT_FALSE(one->get<Animator>()->getBool("Run")) << who;
        EXPECT_NE(one->get<PersonAi>()->walkSpeed, 10) << who;
    }
    EXPECT_FALSE(dead.isScared);
}

TEST_F(CityLife, TheFirstGunChosenIsAlreadyInHandAndTheFistsPutItAway) {
    // One choice must change the control on screen and the stored armed flag together, with no
    // second tap.
    play("tap Weapons\ntap Rifle\nwait 0.1\nexpect control Shoot\nexpect no control Punch");
    EXPECT_EQ(DataHandler::Instance->IsArmed(), 1);
    play("tap Weapons\ntap Fists\nwait 0.1\nexpect control Punch\nexpect no control Shoot");
    EXPECT_EQ(DataHandler::Instance->IsArmed(), 0);
}

TEST_F(CityLife, AGunWhoseStoredSkinItLacksWearsItsFirst) {
    // Stored before the rifle is drawn. No skin has the number 99, so the rifle must fall back to
    // index 0 instead of reading past its materials.
    prefs::setInt("selectedrifleskin", 99);
    play("tap Weapons\ntap Rifle\nwait 0.1");
    const WeaponSkinChanger& rifle = *WeaponSkinChanger::instance;
    EXPECT_EQ(rifle.weaponindex, 0);
    EXPECT_EQ(rifle.meshes.at(0)->material, rifle.materials.at(0));
}

TEST_F(CityLife, AFastBikeKnocksAWandererDownWhosePlaceIsThenFree) {
    // This wanderer is made by hand and not by the spawner, so it is entered in the count here;
    // its removal can then bring the count back to zero.
    ++AIContoller::manager->currentHumans;
    const Ref wanderer = townsfolk::wanderer(0).create(player().position() + axis::right * 10.f);
    const auto strikeAt = [&](float speed) {
        // Starts just short of the wanderer. Even the slower bike covers nearly 1 in the 0.2
        // seconds, so both make contact and speed alone decides the result.
        Object& bike = Object::create("Bike", wanderer->position() + Vec3(-0.9f, 1, 0));
        bike.tag = tags::player;
        bike.add<PlayerType>(PlayerTypeEnum::Bike);
        bike.add<SphereCollider>(0.5f).asTrigger();
        auto& body = bike.add<RigidBody>();
        body.useGravity = false;
        body.setVelocity(axis::right * speed);
        wait(0.2f);
        bike.destroy();
    };
    strikeAt(4.9f);
    EXPECT_EQ(DataHandler::Instance->Kill30Civillians(), 0);
    strikeAt(5.5f);
    EXPECT_EQ(DataHandler::Instance->Kill30Civillians(), 1);
    EXPECT_TRUE(MyOpenWorldManager::Instance->PoliceCar->active());

    // Clears away whoever else is walking, so that what remains in the count is the victim's own
    // place.
    for (const auto& other : living("Wanderer")) other->get<DestroyGameObject>()->despawn();
    wait(10.1f);
    EXPECT_FALSE(wanderer);
    EXPECT_EQ(AIContoller::manager->currentHumans, 0);
}

// A wanderer and a pedestrian are shot in turn, and each must add one bundle of cash. The
// pedestrian belongs to no zone, so its removal cannot depend on one.
TEST_F(CityLife, SomeoneShotDownFallsLeavesCashAndIsClearedAway) {
    const auto cashLying = [] {
        int bundles = 0;
        walkScene(Search::Active, [&](Object& one) { bundles += one.name == "Cash(Clone)"; });
        return bundles;
    };
    ++AIContoller::manager->currentHumans;
    const Ref wanderer = townsfolk::wanderer(0).create(player().position() + axis::right * 6.f);
    const Ref stray = townsfolk::pedestrian(0).create(player().position() + axis::left * 6.f);  // of no zone
    wait(0.1f);
    for (const Ref<Object>& victim : {wanderer, stray}) {
        // Counted afresh for each victim, because the first one's cash is still lying there.
        const int before = cashLying();
        victim->get<Health>()->takeDamage({.amount = 1000});
        wait(0.1f);
        EXPECT_EQ(cashLying(), before + 1) << victim->name;
    }
    EXPECT_FALSE(wanderer->get<Collider>()->enabled()) << "the wanderer lies where it fell";
    wait(10.1f);
    EXPECT_FALSE(wanderer);
    EXPECT_FALSE(stray);
}

TEST_F(CityLife, ACarRunsSomeoneOverWhenItMovesUnlessItIsParked) {
    const auto strike = [&](float speed, bool parked) {
        Object& someone = townsfolk::pedestrian(0).create(player().position() + axis::forward * 8.f);
        // The car is 1.6 wide and starts 1.05 to the side, so its flank is 0.25 from the person's
        // middle and they meet almost at once, even at the lowest speed.
        Object& car = Object::create("Car", someone.position() + Vec3(-1.05f, 1, 0));
        car.tag = tags::car;
        car.add<BoxCollider>(Vec3(1.6f, 1.4f, 4));
        if (parked) car.add<AIVehicle>().vehicleStatus = VehicleStatus::EmptyOff;
        auto& body = car.add<RigidBody>(1200);
        // Without gravity the car moves purely sideways, and no fall adds to its speed.
        body.useGravity = false;
        body.setVelocity(axis::right * speed);
        wait(0.3f);
        const bool killed = someone.get<Health>()->isDead;
        car.destroy();
        someone.destroy();
        wait(0.1f);
        return killed;
    };
    EXPECT_FALSE(strike(0.05f, false)) << "it creeps";
    EXPECT_TRUE(strike(0.2f, false));
    EXPECT_FALSE(strike(3, true)) << "a parked car that rolls";
    // One of the strikes did kill, so a zero here shows that the death was left out of the
    // player's tally.
    EXPECT_EQ(DataHandler::Instance->Kill30Civillians(), 0) << "only the player's vehicle counts";
}

TEST_F(CityLife, AnAttackLungesAtTheNearestOfTheLivingWithinReach) {
    CombatAbility& lunge = *player().get<CombatAbility>();
    const Vec3 start = player().position();
    const auto standAt = [&](float range, float bearing) -> Object& {
        return townsfolk::pedestrian(0).create(start + euler(0, bearing, 0) * player().forward() * range);
    };
    // Half a unit beyond reach. This person stays for the second part too and must be passed over
    // there as well.
    standAt(lunge.detectionRadius + 0.5f, 0);
    lunge.MoveToClosestEnemy();
    wait(0.3f);
    EXPECT_TRUE(near(player().position(), start)) << "no one is within reach";

    // Two people are nearer than the target but do not qualify: a dead one at half the reach, and
    // one at 0.6 of it behind a wall. The lunge has to choose the living, visible one at 0.8.
    standAt(lunge.detectionRadius * 0.5f, -40).get<Health>()->set(0);
    const Object& behindAWall = standAt(lunge.detectionRadius * 0.6f, 0);
    Object& wall = Object::create("Wall", lerp(start, behindAWall.position(), 0.8f) + axis::up, player().rotation());
    wall.setLayer(layers::standard);
    wall.add<BoxCollider>(Vec3(1, 3, 0.2f));
    const Object& target = standAt(lunge.detectionRadius * 0.8f, 40);
    lunge.MoveToClosestEnemy();
    wait(0.3f);
    // The lunge ends at standOff from the target, not on top of it, and leaves the player facing
    // it.
    EXPECT_NEAR(distance(flattened(player().position()), flattened(target.position())), lunge.standOff, 0.1f);
    EXPECT_LT(angleBetween(player().forward(), flattened(target.position() - player().position())), 5);
}

// A wave is over when no one is still to come and no one is left alive. The first zombie dies
// before the second has appeared, so counting the living alone would end the wave too early.
TEST_F(CityLife, AWaveLastsUntilAllHaveComeAndFallen) {
    hub().mobileAiSpawner->SpawnZombieWave(2);
    wait(2.2f);
    living("Zombie").at(0)->set(0);
    EXPECT_TRUE(hub().IsAiWaveActive) << "one is still to come";
    wait(0.5f);
    // The second zombie is carried 130 away and must then count as fallen, or a lost straggler
    // would keep the wave open.
    living("Zombie").at(0)->object().move(axis::right * 130.f);
    wait(0.5f);
    EXPECT_FALSE(hub().IsAiWaveActive) << "a straggler dies of distance";

    hub().mobileAiSpawner->SpawnHeli();
    EXPECT_TRUE(hub().IsAiWaveActive);
    wait(17);
    EXPECT_FALSE(findFirst<DroneFollow>());
    const auto officers = living("Officer");
    ASSERT_EQ(officers.size(), 12);
    for (const Ref<Health>& officer : officers) {
        // Checked before each death, so the wave must still be running with one officer left and
        // end with the twelfth.
        EXPECT_TRUE(hub().IsAiWaveActive);
        officer->set(0);
    }
    EXPECT_FALSE(hub().IsAiWaveActive);
}

// The beach has no zone of its own, so the place to rise has to be found from where the player
// stands.
TEST_F(CityLife, ZombiesRiseInFrontOfThePlayerWhereverTheWaveIsCalled) {
    hub().mobileAiSpawner->SpawnZombieWave(1);
    wait(2.6f);
    const auto zombies = living("Zombie");
    ASSERT_EQ(zombies.size(), 1);
    EXPECT_LT(distance(zombies[0]->position(), player().position()), 30);
    EXPECT_TRUE(hub().IsAiWaveActive);
}

// A driver steps out as a separate officer when the stationary car is hit. A wave of one zombie is
// called as well, so that the officer's death would end it if he were wrongly counted in.
TEST_F(CityLife, APoliceDriverComesBackAsAnOfficerWhoIsOfNoWave) {
    play("place Player \"Plaza Zone\"\nwait 3");
    const Ref driver = findFirst<DriverHandler>();
    const Ref car = driver->MyCar->get<AIVehicle>();
    driver->IsPolice = true;
    car->AIBrake = false;
    car->OnDamageReceived();
    EXPECT_FALSE(driver->isOut) << "not while it is moving";
    car->AIBrake = true;
    car->OnDamageReceived();
    EXPECT_EQ(car->vehicleStatus, VehicleStatus::EmptyOn);

    // The player is brought along, 3 above the driver, so that the scene plays out near the
    // player.
    player().setPosition(driver->position() + axis::up * 3.f);
    hub().mobileAiSpawner->SpawnZombieWave(1);
    const Vec3 below = car->position() + axis::up * 0.3f;
    // The ray looks at the ground layer alone, so the car it starts from does not get in the way.
    const float ground = physics::raycast(below, axis::down, 10, {.layers = {layers::ground}})->point.y;
    wait(3.6f);
    EXPECT_FALSE(driver);
    const Ref officer = living("Officer").at(0);
    EXPECT_NEAR(officer->position().y, ground, 0.1f) << "on the ground where the driver stepped down";
    officer->set(0);
    EXPECT_TRUE(hub().IsAiWaveActive);
}

TEST_F(CityLife, TheCompanionRidesAlongAndHisDeathFailsTheMission) {
    play("place Player \"Meridian Door\"");
    const Ref tommy = townsfolk::companion().create(player().position() + axis::left * 3.f);
    // Two rides, because the companion must come back from the first in a state that lets him
    // board again.
    for (int ride = 0; ride < 2; ++ride) {
        play("until 4 control \"Get In\"\ntap \"Get In\"\nuntil 4 object Passenger");
        // While a Passenger sits in the car the walking companion is switched off; getting out
        // reverses the two.
        EXPECT_FALSE(tommy->active());
        play("wait 0.5\ntap \"Get Out\"\nuntil 4 object Tommy(Clone)\nwait 5\nexpect no object Passenger");
        EXPECT_LT(distance(tommy->position(), player().position()), 3) << "he finds his way round the car";
    }
    tommy->get<Health>()->set(0);
    EXPECT_TRUE(hub().PlayerDeadBlackScreen->active());
}

// At 9 from the player the ally stays with its fight; the move makes it 13, and it has to follow.
// The limit lies somewhere between.
TEST_F(CityLife, AnAllyLeavesItsFightOnlyOnceThePlayerHasDrawnAway) {
    Object& ally = townsfolk::ally(people::dex()).create(player().position() + axis::left * 9.f);
    wait(0.1f);
    EXPECT_EQ(ally.get<Companion>()->leader, player().get<Health>());
    EXPECT_FALSE(ally.get<Companion>()->forceFollow);
    player().move(axis::right * 4.f);
    wait(0.1f);
    EXPECT_TRUE(ally.get<Companion>()->forceFollow);
    wait(5);
    EXPECT_LT(distance(ally.position(), player().position()), 4);
}

TEST_F(CityLife, TheDogRunsRoundACar) {
    Object& dog = *hub().DogObject;
    // The car stands squarely on the straight line from the dog, 14 behind the player, to the
    // player.
    const Bounds car = Bounds::around(player().position() + axis::left * 6.f, {2, 3, 4.5f});
    Template("Car", [&](Object& root) {
        root.setLayer(layers::vehicle);
        root.add<BoxCollider>(car.size());
    }).create(car.centre());
    dog.get<NavAgent>()->warp(player().position() + axis::left * 14.f);
    // False is the pass: in five seconds the dog was never inside the car's bounds. The distance
    // check that follows rules out a dog that simply stayed where it was.
    EXPECT_FALSE(game.waitUntil(5, [&] { return car.contains(dog.position()); }));
    EXPECT_LT(distance(dog.position(), player().position()), 2);
}

TEST_F(CityLife, TheDogGivesUpABallItCannotReachSoAnotherCanBeThrown) {
    play("tap \"Throw Ball\"\nuntil 2 object Ball(Clone)");
    const Ref ball = findObject("Ball(Clone)");
    ASSERT_TRUE(ball);
    // Made kinematic before it is lifted, or the ball would drop back within the dog's reach.
    ball->get<RigidBody>()->setKinematic(true);
    ball->setPosition(player().position() + axis::up * 30.f);  // as if on a roof
    const Button& button = *hub().dogbtn;
    // The button is still off after 11 seconds and on again after 13.5, so the dog gives up
    // between the two.
    wait(11);
    EXPECT_FALSE(button.interactable) << "the dog is still after it";
    wait(2.5f);
    EXPECT_TRUE(button.interactable);
}

TEST_F(CityLife, ADeadCompanionIsNotTakenAboard) {
    play("place Player \"Meridian Door\"");
    const Ref tommy = townsfolk::companion().create(player().position() + axis::left * 80.f);
    play("until 4 control \"Get In\"\ntap \"Get In\"\nuntil 4 control Gas\nwait 2");
    // He has to be alive and outside at this point, so that it is his body, and not a passenger,
    // that is brought to the car below.
    ASSERT_TRUE(tommy->active()) << "he is still too far away to get in";
    tommy->get<Health>()->set(0);
    const Object& car = *tommy->get<CompanionAiHandler>()->CurrentPlayerCar;
    tommy->setPosition(car.position() + car.right() * 3.f);  // the player drives up to his body
    play("wait 1\nexpect no object Passenger");
}

TEST_F(CityLife, TheDogLeftFarBehindIsAtHeelAtOnceOnTheSideACarLeavesFree) {
    Object& dog = *hub().DogObject;
    wait(1);
    // The dog has 0.2 seconds to cover some 50, far too little to run it, so it has to be set down
    // beside the player.
    player().move(player().forward() * 50.f);
    Object::create("Car", player().position() + player().right() * 1.5f + axis::up, player().rotation())
        .add<BoxCollider>(Vec3(1, 1.5f, 4))
        .object()
        .setLayer(layers::vehicle);
    wait(0.2f);
    EXPECT_LT(distance(dog.position(), player().position()), 2);
    // The product with the player's right is negative on the left, the side away from the car.
    EXPECT_LT(dot(dog.position() - player().position(), player().right()), 0) << "on the left";
}

TEST_F(CityLife, TheDroneSlidesAlongAWallInsteadOfPassingThrough) {
    play("tap Drone\nwait 1.6");
    const Object& lens = findFirst<DroneCameraController>()->object();
    const Vec3 ahead = flattened(lens.forward()), start = lens.position();
    // The wall stands 3 ahead at 45 degrees. The drone therefore starts about 2.1 on the negative
    // side of the wall's forward, and that sign must not change.
    Object& wall = Object::create("Wall", start + ahead * 3.f, lookRotation(ahead) * euler(0, 45, 0));
    wall.setLayer(layers::standard);
    wall.add<BoxCollider>(Vec3(30, 60, 0.5f));
    play("key W down\nwait 2\nkey W up");
    EXPECT_LT(dot(lens.position() - wall.position(), wall.forward()), 0) << "still on its own side";
    EXPECT_GT(distance(lens.position(), start), 3) << "along the wall";
}

TEST_F(CityLife, TheHelicopterKeepsItsRotorOffABuildingAndStillDropsItsOfficers) {
    // The tower is 40 long and centred 22 ahead, so it covers 2 to 42. The player is moved on to
    // 44, which leaves the whole building between the helicopter's goal and the place where the
    // wave was called.
    const Bounds tower = Bounds::around(player().position() + axis::right * 22.f, {40, 70, 14});
    Object::create("Tower", tower.centre()).add<BoxCollider>(tower.size());
    hub().mobileAiSpawner->SpawnHeli();
    const Ref helicopter = findFirst<DroneFollow>();
    player().setPosition(withY(tower.centre(), player().position().y) + axis::right * 22.f);
    EXPECT_TRUE(game.waitUntil(25, [&] {
        const Vec3 place = helicopter->position();
        // Checked each time the condition is polled: the helicopter is above the roof or more than
        // 4.5 from the walls.
        EXPECT_TRUE(place.y > tower.max.y || distance(tower.closestPoint(place), place) > 4.5f);
        // Ends at the first failed check, so one bad approach does not repeat its message until
        // the time runs out.
        return HasFailure() || !living("Officer").empty();
    }));
}

TEST_F(CityLife, AHelicopterThatCouldNotComeCloseLeavesAfterItsWaveAndBringsNoOtherOnItsWayOut) {
    // Counts by name among active objects, so officers who have died but still lie there are
    // included.
    const auto officers = [] {
        int count = 0;
        walkScene(Search::Active, [&](Object& one) { count += one.name == "Officer(Clone)"; });
        return count;
    };
    // A yard among tall buildings: the helicopter hovers above their roofs, too high to see the player.
    const Vec3 yard = player().position();
    // The blocks are 20 thick and centred 13 away, which leaves a yard reaching 3 in each
    // direction, under roofs 30 above the player.
    for (const auto [side, size] : {std::pair{axis::right, Vec3(20, 60, 46)},
                                    {axis::left, Vec3(20, 60, 46)},
                                    {axis::forward, Vec3(6, 60, 20)},
                                    {axis::back, Vec3(6, 60, 20)}})
        Object::create("Block", yard + side * 13.f).add<BoxCollider>(size);
    hub().mobileAiSpawner->SpawnHeli();
    const Ref helicopter = findFirst<DroneFollow>();
    ASSERT_TRUE(game.waitUntil(40, [&] { return !helicopter; }));
    wait(3);
    // Six is a single load. In the open the same call brings twelve, so more than six here would
    // mean that officers were added while it was leaving.
    EXPECT_EQ(officers(), 6);
}

TEST_F(CityLife, NoShotGoesOverTheCarsFarRearCorner) {
    play(
        "place Player \"Meridian Door\"\nuntil 4 control \"Get In\"\ntap \"Get In\"\nuntil 5 control Window\ntap "
        "Window");
    const Ref aim = findFirst<ZavikShooterCamera>(Search::All);
    // Of these directions 135, to the right and back, alone may show the crossed sight. Its mirror
    // image at -135 must stay clear, which a check without regard to side would get wrong.
    for (const float orbit : {0.f, 70.f, 135.f, 180.f, -135.f, -45.f}) {
        aim->cam->orbitX = orbit;
        wait(0.3f);
        EXPECT_EQ(aim->CrosshairImage->sprite == aim->Cross, orbit == 135) << orbit;
    }
}

TEST_F(CityLife, ThePoliceCarComesBackWhenLeftBehindEasesOffAtSpeedAndSwervesOnlyFromFarHits) {
    MyOpenWorldManager& manager = *MyOpenWorldManager::Instance;
    AICarController& police = *manager.PoliceCarAIController;
    Object& car = police.object();
    manager.RelocateCarToPlayer();
    wait(0.5f);
    player().move(axis::right * 45.f);
    frame();
    // Left too far behind, the car is set down again about 20 from the player within a single
    // frame.
    EXPECT_NEAR(distance(flattened(car.position()), flattened(player().position())), 20, 1) << "it was left 51 away";

    RigidBody& body = *car.get<RigidBody>();
    // Full gas at 30 km/h, half at 90 and none at 120: the throttle closes gradually towards the
    // top speed. Dividing by 3.6 turns km/h into metres a second.
    for (const auto [kmh, gas] : {std::pair{120.f, 0.f}, {90.f, 0.5f}, {30.f, 1.f}}) {
        body.setVelocity(car.forward() * (kmh / 3.6f));
        frame();
        EXPECT_NEAR(police.gasInput, gas, 0.05f) << kmh << " km/h against a top speed of " << police.maximumSpeed;
    }

    // A post at the car's right, level with its front wheels, is seen only by the feeler that looks straight right.
    // How much that turns the car is the share of the feeler's reach at which it lies.
    const Zavik_CarControllerV3& controller = *car.get<Zavik_CarControllerV3>();
    // The feeler reaches 5: a post at 3 gives 3/5 = 0.6 and one at 4 gives 4/5 = 0.8, negative
    // because the car turns left, away from it. At 2 the hit is too near and is ignored.
    for (const auto [gap, steer] : {std::pair{2.f, 0.f}, {3.f, -0.6f}, {4.f, -0.8f}}) {
        manager.RelocateCarToPlayer();
        // The car is stopped so that it is still level with the post when the steering is read.
        body.setVelocity({});
        const Vec3 front = car.pointToWorld({0, 0.6f, controller.FrontLeftWheelCollider->object().localPosition().z});
        // The extra 0.1 is half the post's width, which puts its near face exactly gap away from
        // the point on the car.
        Object& post = Object::create("Post", front + car.right() * (gap + 0.1f), car.rotation());
        post.add<BoxCollider>(Vec3(0.2f, 2, 1.5f));
        wait(0.05f);
        EXPECT_NEAR(police.steerInput, steer, 0.05f) << "a post " << gap << " m away";
        post.destroy();
        // A frame passes so that the old post is gone before the car is placed for the next one.
        frame();
    }
}

TEST_F(CityLife, APoliceCarThatRunsIntoAWallBacksOffAndComesOnAgain) {
    MyOpenWorldManager& manager = *MyOpenWorldManager::Instance;
    Object& car = manager.PoliceCarAIController->object();
    manager.RelocateCarToPlayer();
    Object::create("Wall", car.pointToWorld({0, 1, 6}), car.rotation()).add<BoxCollider>(Vec3(30, 4, 1));
    const Zavik_CarControllerV3& controller = *car.get<Zavik_CarControllerV3>();
    // Full brake with no gas is how the car backs away from the wall. Gas must return within four
    // seconds, or it would be stuck reversing.
    EXPECT_TRUE(game.waitUntil(10, [&] { return controller.brakeInput == 1 && controller.gasInput == 0; }));
    EXPECT_TRUE(game.waitUntil(4, [&] { return controller.gasInput > 0; }));
}

TEST_F(CityLife, APoliceCarDoesNotSwerveFromAKerb) {
    MyOpenWorldManager& manager = *MyOpenWorldManager::Instance;
    AICarController& police = *manager.PoliceCarAIController;
    Object& car = police.object();
    manager.RelocateCarToPlayer();
    car.get<RigidBody>()->setKinematic(true);
    const float ground = city::onGround(car.position()).y;
    // The kerb lies 3 to the right, where a tall post turns the wheel by 0.6, but its top is just
    // 0.2 above the ground, so the feeler has to pass over it.
    Object::create("Kerb", withY(car.position() + car.right() * 3.f, ground + 0.1f), car.rotation())
        .add<BoxCollider>(Vec3(0.3f, 0.2f, 30));
    wait(0.1f);
    EXPECT_NEAR(police.steerInput, 0, 0.05f);
}

TEST_F(CityLife, TheTestDriverLapsItsBlock) {
    const Ref driver = findFirst<TestCarController>();
    int reached = 0;
    for (int second = 0; second < 55; ++second) {
        const int before = driver->currentWaypointIndex;
        wait(1);
        // Compared once a second, so at most one waypoint is counted each time. The total can fall
        // short of the truth but never exceed it, and a full lap needs as many changes as there
        // are waypoints.
        reached += driver->currentWaypointIndex != before;
    }
    EXPECT_GE(reached, std::ssize(driver->waypoints));
}

using Pursuit = EngineTest;

TEST_F(Pursuit, TheRammerShovesThePlayerWhomTheFollowerKeepsInSight) {
    // Both balls have a radius of 1 and start 10 apart, so the rammer must close a gap of 8 and
    // strike within 0.8 seconds.
    const auto addBall = [](std::string name, Vec3 position) -> Object& {
        Object& ball = Object::create(std::move(name), position);
        ball.add<SphereCollider>(1);
        ball.add<RigidBody>(100).useGravity = false;
        return ball;
    };
    Object& player = addBall("Player", {0, 0, 10});
    player.tag = tags::player;
    addBall("Rammer", {}).add<RelentlessPoliceChase>().player = player;
    auto& follower = Object::create("Follower").add<CompanionScript>();
    // The follower's target is set to itself, so ending up above the player shows that it found
    // the player on its own.
    follower.target = follower.object();
    follower.smoothSpeed = 1, follower.offset = {0, 2, 0};
    wait(0.8f);
    EXPECT_GT(player.get<RigidBody>()->velocity().z, 9);
    EXPECT_TRUE(near(follower.position(), player.position() + follower.offset, 0.3f));
}

using WandererMotor = EngineTest;

TEST_F(WandererMotor, RunsJumpsAndCrouchesInAPlayersHands) {
    vastGround();
    // Filled in while the template's builder runs, and therefore read after create().
    Ref<CapsuleCollider> capsule;
    const Ref runner = Template("Runner", [&](Object& root) {
                           root.add<RigidBody>(70).lockRotation = Locks::all();
                           capsule = root.add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
                           people::build(root, people::citizen(0), moves::wanderer());
                           root.add<ThirdPersonCharacter>().m_GroundCheckDistance = 0.2f;
                           root.add<ThirdPersonUserControl>();
                       }).create({});
    // The pause after D is released lets the runner settle before the jump.
    play("key D down\nwait 2\nkey D up\nwait 0.6");
    EXPECT_GT(runner->position().x, 5);
    play(
        "key Space press\nuntil 0.5 height Runner(Clone) > 2\nuntil 2 height Runner(Clone) < 0.05\nkey C down\nwait "
        "0.2");
    // C is still held down here, and crouching halves the capsule's height of 1.8.
    EXPECT_FLOAT_EQ(capsule->height, 0.9f);
}

}  // namespace
}  // namespace kerb
