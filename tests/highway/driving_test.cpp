/*
 * Drives the highway game by script and checks its scoring, steering, camera, traffic and pursuit.
 * Most tests start a race, place traffic at an offset from the player, hold a speed for some
 * seconds and then compare positions and counters. Speeds are in km/h and positions in metres, so
 * 120 covers about 33.3 m a second. The race settings and the traffic pool are shared by the whole
 * scene, so a test sets what it needs before the cars start to move.
 */
#include "engine/render/camera.h"
#include "highway/on_the_highway.h"
#include "highway/road_pool.h"

namespace kerb {
namespace {

using HighwayDrivingTest = OnTheHighway;

TEST_F(HighwayDrivingTest, NearMissesNeedClosenessAndSpeedAndBuildACombo) {
    start({.Drive_Km = 9});
    EXPECT_LT(player().distance, 0.001f) << "the rolling start does not count";
    std::vector<std::pair<int, int>> misses;
    Mivo_PlayerHandler::OnNearMiss->add([&](auto&, int points, int side) { misses.emplace_back(points, side); });
    const auto pass = [&](float x, float speed) {
        // The car stands still 6 m ahead, so even at 70 the player is past it within the 0.8 s.
        putTraffic(0, {x, 0, 6}).maximumSpeed = 0;
        cruise(speed, 0.8f);
    };
    pass(2.3f, 120);
    pass(-2.3f, 120);
    pass(3.5f, 120);
    pass(2.3f, 70);
    // Brings the speed back up, and gives the combo time to run out before the last pass.
    cruise(120, 0.5f);
    pass(2.3f, 120);
    // The second pass follows quickly and earns a third more. The one at 3.5 m is too wide and the
    // one at 70 too slow, and the last is back at 100.
    EXPECT_EQ(misses, (decltype(misses){{100, 1}, {133, 0}, {100, 1}}));
}

TEST_F(HighwayDrivingTest, TheBombArmsAboveEightyAndThenAllowsTenSlowSeconds) {
    start({.racetype = RaceType::bombmode, .Drive_Km = 9});
    cruise(60, 2);
    // Slow driving costs nothing until the bomb has been armed.
    EXPECT_EQ(player().bombHealth, 100);
    cruise(100, 0.2f);
    cruise(60, 4);
    cruise(100, 2);
    // Fits a loss of 10 for each slow second and a gain of 5 for each fast one: 100 - 40 + 10 =
    // 70.
    EXPECT_NEAR(player().bombHealth, 70, 1);
    // What is left lasts 7 s, so the race goes on at 6.8 s and is over at 7.2 s.
    cruise(60, 6.8f);
    EXPECT_FALSE(player().gameOver);
    cruise(60, 0.4f);
    EXPECT_TRUE(player().gameOver);
}

TEST_F(HighwayDrivingTest, ALaneChangeEndsWhenTheKeyIsLetGoAndTheBarrierGivesNoSpeed) {
    start({.Drive_Km = 9});
    cruise(120, 0.5f);
    play("key A down\nwait 0.45\nkey A up\nwait 0.6");
    EXPECT_NEAR(player().position().x, -1.75f, 0.9f);
    // The sideways speed has to die away once the key is up, or the car would drift on through the
    // next lane.
    EXPECT_LT(std::abs(player().get<RigidBody>()->velocity().x), 0.5f);

    // Four seconds are enough to press against the barrier, which must hold the car, slow it and
    // not tip it over.
    play("key A down\nwait 4");
    EXPECT_GT(player().position().x, -7.2f);
    EXPECT_LT(player().speed, 120);
    EXPECT_GT(player().object().up().y, 0.99f);
}

TEST_F(HighwayDrivingTest, TheWorldMovesBackUnnoticed) {
    start({.Drive_Km = 9});
    const Object& camera = Camera::main()->object();
    const Mivo_RoadPooling& road = *findFirst<Mivo_RoadPooling>();
    // The 3 s at 120 use up 100 of these 150 m, so the limit is crossed during the loop below.
    player().object().move(axis::forward * (Mivo_RoadPooling::farthest - 150 - player().position().z));
    cruise(120, 3);
    const Mivo_TrafficCar& traffic = putTraffic(0, {-3.5f, 0, 80});

    // Three values that have to run on evenly while the world shifts: the lead over the camera,
    // the gap to the traffic and the distance driven, in metres.
    const auto view = [&] {
        const float z = player().position().z;
        return Vec3(z - camera.position().z, traffic.position().z - z, player().distance * 1000);
    };
    const auto along = [&] { return player().position().z - road.roads.back()->position().z; };
    for (int i = 0; i < 150; ++i) {
        const Vec3 before = view();
        const float alongBefore = along();
        cruise(120, 1 / 61.f);
        const Vec3 change = view() - before;
        // One frame of 1 / 60 s at 120 km/h is 0.555 m. A piece of road left behind in the shift
        // would show here as a jump.
        ASSERT_NEAR(along() - alongBefore, 0.555f, 0.02f);
        ASSERT_TRUE(near(change, {0, -0.35f, 0.555f}, 0.25f));
    }
    // Shows that the shift did take place during the loop.
    EXPECT_LT(player().position().z, 100);
}

TEST_F(HighwayDrivingTest, TheCameraKeepsUpInSlowMotion) {
    start({.Drive_Km = 9});
    play("tap Dashboard\ntap Slow-mo");
    cruise(120, 3);
    // A camera that kept a different time from the car would fall further behind with each second.
    EXPECT_LT(distance(Camera::main()->position(), player().position()), 10);
}

TEST_F(HighwayDrivingTest, TheCameraHoldsStillOverACarThatNeverMoves) {
    // The assignment inside the index picks level 0 and names the race to fill in one step.
    Race_EnvSelection::instance->Race.at(*Mivo_MainMenuHandler::Mivo_levelindex = 0) = {.Drive_Km = 9};
    game.loadScene("HighwaySunny");
    // Serves as a wait condition that is never met, so it runs for the whole time and pins the car
    // as soon as there is one.
    const auto holdStill = [] {
        if (const auto flow = Flow::Instance(); flow && flow->player) {
            flow->player->get<RigidBody>()->setVelocity({});
            flow->player->get<RigidBody>()->setKinematic(true);
        }
        return false;
    };
    game.waitUntil(2.5f, holdStill);
    const Vec3 place = Camera::main()->position();
    game.waitUntil(1, holdStill);
    // Compared exactly, because even a slow drift would be a fault here.
    EXPECT_EQ(Camera::main()->position(), place);
}

TEST_F(HighwayDrivingTest, TrafficSignalsChangesLaneAndNeverLeavesTheRoad) {
    using Change = Mivo_TrafficCar::ChangingLines;
    start({.Drive_Km = 9});
    Mivo_TrafficCar& car = putTraffic(0, {-3.5f, 0, 60});
    car.currentLine = 1;
    for (const bool room : {true, false}) {
        car.changingLines = Change::Left;
        wait(0.5f);
        EXPECT_EQ(car.signalsOn == Mivo_TrafficCar::SignalsOn::Left, room);
        wait(4.5f);
        EXPECT_EQ(car.currentLine, 0);
        EXPECT_NEAR(car.position().x, pool().lines[0], 0.1f);
    }
}

TEST_F(HighwayDrivingTest, TrafficBrakesForAWreck) {
    start({.Drive_Km = 9});
    Mivo_TrafficCar &wreck = putTraffic(0, {3.5f, 0, 90}), &follower = putTraffic(1, {3.5f, 0, 30});
    wreck.immobilized = true;
    wait(7);
    // The follower closed in from 60 m behind and stopped without becoming a wreck itself.
    EXPECT_FALSE(follower.immobilized);
    EXPECT_LT(follower.position().z, wreck.position().z - 5);
}

TEST_F(HighwayDrivingTest, ThePursuerBargesTrafficAsideAndLeavesThePlayerAlone) {
    *Mivo_MainMenuHandler::isPoliceChase = true;
    start({});
    cruise(120, 3);
    const Object& police = *flow().PoliceCar;
    // Offsets count from the player, so the difference between the two cars turns this into 1.2 m
    // beside and 2 m ahead of the police.
    Mivo_TrafficCar& cutUp = putTraffic(0, police.position() - player().position() + Vec3(1.2f, 0, 2));
    cruise(120, 0.6f);
    // The car started 1.2 m to the side, so it has been pushed outwards.
    EXPECT_GT(cutUp.position().x - police.position().x, 1.8f);
    EXPECT_EQ(player().bombHealth, 100);
}

TEST_F(HighwayDrivingTest, OnATwoWayRoadTheLeftLanesComeAtThePlayer) {
    start({.racetype = RaceType::twoway, .Drive_Km = 9});
    pool().setEnabled(true);
    int oncoming = 0;
    for (int round = 0; round < 5; ++round) {
        // Placed 40 to 130 m behind the player, the cars are due to be taken back and set down
        // ahead.
        for (int i = 0; i < 4; ++i) putTraffic(i, axis::back * (40.f + 30 * float(i)));
        wait(0.3f);
        for (const Ref<Mivo_TrafficCar>& car : pool()._trafficCars) {
            EXPECT_GT(car->position().z, player().position().z + 70);
            // A car may be waiting switched off; its place is checked above, but its speed means
            // nothing yet.
            if (!car->object().active()) continue;
            EXPECT_EQ(car->get<RigidBody>()->velocity().z < 0, car->position().x < 0);
            oncoming += car->position().x < 0;
        }
    }
    // Without this the test would pass even if no car had ever been put in a left lane.
    EXPECT_GT(oncoming, 0);
}

}  // namespace
}  // namespace kerb
