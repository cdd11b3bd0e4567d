/*
 * Plays traffic on a small road with one junction, laid afresh for each test, and checks where
 * cars stand and which flags they raise after some seconds. Most tests put cars on the road
 * directly, by node; those about the spawner call it by hand or switch it on, since the fixture
 * leaves it off. Spawner, cars and tests share the manager's player and its vehicle count, so
 * several tests set these before the step they measure. The last test leaves the fixture aside and
 * watches a whole city.
 */
#include "content/scenes/city/city_plan.h"
#include "content/templates/city_car.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/population_spawner.h"
#include "openworld/population/traffic_manager.h"
#include "playtest/traffic_watch.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

/// A two-way road runs north through four nodes to a junction at z = 100, whose other way is a stub.
class Traffic : public EngineTest {
protected:
    Traffic() {
        const Construction road;
        Object& ground = Object::create("Ground", {0, -1, 0});
        ground.setLayer(layers::ground);
        // The box is 2 high about y = -1, which puts the road surface at y = 0.
        ground.add<BoxCollider>(Vec3(900, 2, 900));
        manager = Object::create("Manager").add<AIContoller>();
        manager->player = Object::create("Player", {40, 0, 50});
        manager->vehiclesPrefabs = {cityCar(fleet::showroom().front(), CarRole::Traffic)};
        junction = Object::create("Junction", {0, 1, 100}).add<WaysControl>();
        nodes = layPath({0, 30, 60, 83});
        nodes.front()->mode = twoWayRoad;
        stub = layPath({117, 300}).front();
        // Each laid path ends on itself, so the two are joined through the junction by hand: z =
        // 83 leads into it and z = 117 leads out.
        nodes.back()->nextNode = stub->previousNode = junction->object();
        junction->addWay(nodes.back()->object(), true);
        junction->addWay(stub->object(), true);
        junction->trafficNumbers = {1, 2};
        junction->TrafficTime = 30;
        junction->TCActive = true;
        spawner = Object::create("Spawner").add<CreateAI>();
        // Left off so that no car appears unless a test asks for one.
        spawner->createVehicles = false;
        spawner->vehicleContainer = spawner->destroyCenter = Object::create("Cars");
    }

    // Lays nodes northwards along x = 0 and links each to its neighbours. An end node points at
    // itself, not at null: the first is its own previous node, and the last its own next node
    // until another is added or a caller relinks it.
    static std::vector<Ref<Node>> layPath(const std::vector<float>& places) {
        Object& path = Object::create("Path");
        path.add<VehiclePath>();
        std::vector<Ref<Node>> nodes;
        for (const float z : places) {
            Object& point = path.addChild(std::to_string(nodes.size() + 1), {0, 1, z});
            point.add<SphereCollider>().asTrigger();
            auto& node = point.add<Node>();
            node.widthDistance = 3;
            node.previousNode = nodes.empty() ? point : nodes.back()->object();
            node.nextNode = point;
            if (!nodes.empty()) nodes.back()->nextNode = point;
            nodes.push_back(node);
        }
        return nodes;
    }

    // Puts a car in the right-hand lane beside a node, 3 to the east to match the node's width.
    // Nodes float at y = 1, so the -0.9 starts the car at y = 0.1, just above the ground. The node
    // must be one of the four on the southern path.
    AIVehicle& driveNorthFrom(int node) {
        AIVehicle& car =
            *manager->vehiclesPrefabs[0].create(nodes[node]->position() + Vec3(3, -0.9f, 0)).get<AIVehicle>();
        car.currentNode = nodes[node]->object();
        car.wayMove = WayMove::Right;
        car.myStatue = previousPoint;
        return car;
    }

    Ref<AIContoller> manager;
    Ref<CreateAI> spawner;
    Ref<WaysControl> junction;
    std::vector<Ref<Node>> nodes;
    Ref<Node> stub;
};

TEST_F(Traffic, LifeIsMadeAheadOfAPlayerWhoDrives) {
    const Ref centre = Object::create("Centre").add<PopulationCentre>();
    Object& player = *manager->player;
    wait(0.5f);
    EXPECT_TRUE(near(centre->position(), player.position(), 0.01f)) << "on foot";
    // Until now the player had no body and so no speed, and the centre sat on it. Gravity is off
    // to keep the motion level.
    auto& body = player.add<RigidBody>();
    body.useGravity = false;
    for (const auto [speed, lead] : {std::pair{10.f, 30.f}, {30.f, 65.f}}) {
        body.setVelocity(axis::right * speed);
        wait(8);
        EXPECT_NEAR(distance(centre->position(), flattened(player.position())), lead, 1) << speed << " m/s";
    }
}

TEST_F(Traffic, LightsCycleWhileThePlayerIsNear) {
    using enum TrafficMode;
    const auto modes = [&] { return std::pair(nodes.back()->trafficMode, stub->trafficMode); };
    wait(29);
    EXPECT_EQ(modes(), std::pair(Go, Stop));
    EXPECT_EQ(stub->nextNode->get<Node>()->mode, twoWayRoad);
    wait(2);
    EXPECT_EQ(modes(), std::pair(Wait, Wait));
    wait(3);
    EXPECT_EQ(modes(), std::pair(Stop, Go));
    // The 40 seconds outlast one 30 second phase but not two, so a cycle still running would show
    // the other way green by then.
    manager->player->setPosition(junction->position() + Vec3(301, 0, 0));
    wait(40);
    EXPECT_EQ(modes(), std::pair(Stop, Go));
}

TEST_F(Traffic, CarsQueueAtARedLightAndGoOnAtGreen) {
    // Number 2 gives the stub the green, so the northbound way starts on red.
    junction->TrafficNumber = 2;
    // Listed from the front of the queue to the back, because each car's limit below comes from
    // the one before it.
    const std::array cars{&driveNorthFrom(2), &driveNorthFrom(1), &driveNorthFrom(0)};
    wait(30);
    float limit = 100 - city::stopLine;
    for (const AIVehicle* car : cars) {
        EXPECT_TRUE(near(car->position(), {3, 0, limit - 6}, 4));
        EXPECT_TRUE(car->trafficStop);
        // The next car is measured from 3 behind this one's centre. If this one stands at z = 84,
        // the next is expected about 84 - 3 - 6 = 75, give or take 4.
        limit = car->position().z - 3;
    }
    wait(14);
    for (const AIVehicle* car : cars) EXPECT_GT(car->position().z, 110);
}

TEST_F(Traffic, ACarStopsForThePlayer) {
    // This is the middle of the northbound lane, 50 ahead of where the car starts.
    manager->player->setPosition({3, 0, 50});
    const AIVehicle& car = driveNorthFrom(0);
    wait(12);
    EXPECT_LT(car.raycastPoint->position().z, 49.5f);
    EXPECT_TRUE(car.AIBrake);
}

TEST_F(Traffic, ACarThePlayerHasLeftAtTheKerbHoldsNoTrafficBack) {
    // The traffic car appears while the player drives, and the player then gets out and walks away.
    Object& walker = Object::create("Walker", {8, 0, 50});
    MyGameManager& hub = Object::create("Hub").add<MyGameManager>();
    hub.Player = walker;
    hub.SmokeParticle = Template("Smoke", [](Object& smoke) { smoke.add<ParticleSystem>(); });
    manager->player = Object::create("Parked Car", walker.position());
    const AIVehicle& car = driveNorthFrom(0);
    // One frame runs with the parked car as the manager's player, so the traffic car has met it in
    // that role before the walker takes over. Swapping earlier would leave nothing to test.
    frame();
    manager->player = walker;
    walker.setPosition({200, 0, 50});
    wait(15);
    EXPECT_GT(car.raycastPoint->position().z, 70);
}

TEST_F(Traffic, ACarBrakesIntoASharpTurnWithoutLiftingOffTheGas) {
    AIVehicle& car = driveNorthFrom(1);
    car.wayMove = WayMove::Center;
    // Equal steps east and north put the target 45 degrees off the car's heading.
    car.nextNode = Object::create("Side Street", car.position() + Vec3(20, 0, 20));
    wait(0.3f);
    EXPECT_TRUE(car.AIBrake);
    EXPECT_GT(car.AIAccel, 0);
    wait(1);
    EXPECT_FALSE(car.AIBrake);

    // A target far ahead straightens the car out before the next turn, and the speed is set
    // outright so that the turn is met at about 12.
    car.nextNode = Object::create("Straight On", car.position() + Vec3(0, 0, 80));
    car.get<RigidBody>()->setVelocity(car.object().forward() * 12.f);
    wait(0.3f);
    car.nextNode = Object::create("Another Side Street", car.position() + Vec3(20, 0, 20));
    wait(0.3f);
    EXPECT_TRUE(car.AIBrake) << "the next turn at speed";

    wait(1);
    car.nextNode = Object::create("Straight Again", car.position() + car.object().forward() * 80.f);
    car.get<RigidBody>()->setVelocity(car.object().forward() * 3.f);
    wait(0.3f);
    // The car no longer faces due north, so the point is given in its own space to keep the turn
    // at 45 degrees. Only the speed, set to 3, differs in kind from the turn before.
    car.nextNode = Object::create("A Third Side Street", car.object().pointToWorld({20, 0, 20}));
    wait(0.3f);
    EXPECT_FALSE(car.AIBrake) << "a turn taken slowly";
}

TEST_F(Traffic, ABlockedCarWaitsAndThenBacksAway) {
    const AIVehicle& car = driveNorthFrom(1);
    // The near face is 4 ahead of the ray's start, and at 30 wide the wall leaves no way round.
    Object::create("Wall", car.raycastPoint->position() + Vec3(0, 0, 4.5f)).add<BoxCollider>(Vec3(30, 4, 1));
    wait(7.5f);
    EXPECT_NEAR(car.position().z, 30, 0.5f);
    EXPECT_TRUE(game.waitUntil(12, [&] { return car.position().z < 28; }));
}

TEST_F(Traffic, AJunctionWithNoOtherExitHangsNothing) {
    // With both ways the same, the road the car came by is the only exit. A search that insisted
    // on a different one would never end; the car must instead keep the junction as its next node.
    junction->way2 = junction->way1;
    junction->trafficNumbers = {1};
    const AIVehicle& car = driveNorthFrom(3);
    EXPECT_TRUE(game.waitUntil(10, [&] { return car.currentNode.get() == &junction->object(); }));
    wait(1);
    EXPECT_EQ(car.nextNode.get(), &junction->object());
}

TEST_F(Traffic, AJunctionSendsACarOnByItsOtherWay) {
    const AIVehicle& car = driveNorthFrom(3);
    EXPECT_TRUE(game.waitUntil(10, [&] { return car.currentNode.get() == &junction->object(); }));
    // Read with no further wait, so the exit has to be chosen by the time the junction becomes the
    // current node.
    EXPECT_EQ(car.nextNode.get(), &stub->object());
    EXPECT_EQ(car.wayMove, WayMove::Right);  // the stub's node is its path's first
}

TEST_F(Traffic, ALightIsDarkFarFromThePlayer) {
    Object& head = Object::create("Signal", {0, 3, 80});
    auto& light = head.add<TrafficLight>();
    light.nodeComponent = nodes.back();
    light.redLight = head.addChild("Red"), light.yellowLight = head.addChild("Amber");
    light.greenLight = head.addChild("Green");
    junction->TrafficNumber = 2;
    // The two distances straddle 200: the red lamp is lit at 199 and dark at 201.
    for (const auto& [away, red] : {std::pair(199.f, true), {201.f, false}}) {
        manager->player->setPosition(head.position() + Vec3(away, 0, 0));
        frame();
        EXPECT_EQ(light.redLight->active(), red) << away;
        EXPECT_FALSE(light.yellowLight->active() || light.greenLight->active()) << away;
    }
}

TEST_F(Traffic, ACarIsPlacedOnTheGroundBelowANodeInItsLane) {
    using enum fleet::Special;
    frame();
    for (const auto& [model, height] : {std::pair(Bus, 1.f / 3), {Taxi, 1 / 0.9f}}) {
        manager->vehiclesPrefabs = {cityCar(fleet::special(model), CarRole::Traffic)};
        spawner->InstantiateVehicle(*nodes[1]);
        const AIVehicle& car = *spawner->vehicleContainer->child(0).get<AIVehicle>();
        EXPECT_NEAR(car.position().y, height, 0.01f);
        // Either way along the two-way road, it keeps to the right of the centre line.
        const float ahead = car.object().forward().z;
        EXPECT_NEAR(std::abs(ahead), 1, 0.01f);
        // The spawner may face the car either way. Northbound, ahead is 1 and x is 3; southbound,
        // ahead is -1, x is -3 and the next node is the one at z = 0.
        EXPECT_NEAR(car.position().x, 3 * ahead, 0.01f);
        EXPECT_EQ(car.nextNode.get(), &(ahead > 0 ? nodes[2] : nodes[0])->object());
        spawner->vehicleContainer->child(0).destroy();
        // The count is cleared and a frame run so that the second model starts with an empty
        // container and becomes child 0 in turn.
        manager->currentVehicles = 0;
        frame();
    }
}

TEST_F(Traffic, NoCarIsPlacedByTheCarThePlayerDrives) {
    // The box stands in the northbound place only, yet the southbound one, 6 to the west, must be
    // refused too.
    Object::create("Players Car", nodes[1]->position() + Vec3(3, 0, 0)).add<BoxCollider>().object().tag = tags::car;
    frame();
    spawner->InstantiateVehicle(*nodes[1]);
    EXPECT_EQ(spawner->vehicleContainer->childCount(), 0);
    EXPECT_EQ(manager->currentVehicles, 0);
}

TEST_F(Traffic, AFullContainerMakesRoomByLosingAFarCar) {
    spawner->maxVehicleCount = 1;
    const Ref far = manager->vehiclesPrefabs[0].create({600, 0, 0}, {}, spawner->vehicleContainer).get<AIVehicle>();
    far->vehicleStatus = VehicleStatus::AI;
    manager->currentVehicles = manager->maxVehicles;
    frame();
    spawner->InstantiateVehicle(*nodes[1]);
    // Checked before another frame runs, while the car is marked for removal but can still be
    // reached.
    EXPECT_TRUE(far->object().doomed());
    EXPECT_EQ(manager->currentVehicles, manager->maxVehicles);  // one gone, one come
}

TEST_F(Traffic, CarsAppearOutOfSightAndWithinTheBudget) {
    spawner->Cameras = {Object::create("Camera", {0, 2, -5}).add<Camera>()};
    wait(0.5f);
    spawner->createVehicles = true;
    // From the camera at z = -5, the nodes at 0 and 30 are 5 and 35 away, within 50, which leaves
    // those from z = 60 on. The limits are set before the first frame in which the spawner is on.
    spawner->hiddenWithin = 50;
    manager->maxVehicles = 1;
    frame();
    ASSERT_EQ(spawner->vehicleContainer->childCount(), 1);
    EXPECT_GE(spawner->vehicleContainer->child(0).position().z, 60);
    wait(5);
    EXPECT_EQ(manager->currentVehicles, 1);
}

TEST_F(Traffic, LeavingTheRadiusGivesBackOnePlaceAndSparesThePlayersCar) {
    Object& radius = Object::create("Radius");
    radius.tag = populationRadiusTag;
    radius.add<SphereCollider>(150).asTrigger();
    const Ref stray = driveNorthFrom(0), taken = driveNorthFrom(2);
    // A second collider on the same car also leaves the radius, and the count must still fall by
    // one, from 2 to 1.
    stray->object().addChild("Door").add<BoxCollider>().asTrigger();
    // With this component disabled the car has to outlast the radius moving away.
    taken->destroyGameObject->setEnabled(false);
    manager->currentVehicles = 2;
    wait(0.5f);
    radius.setPosition({400, 0, 0});
    wait(0.2f);
    EXPECT_FALSE(stray);
    EXPECT_TRUE(taken);
    EXPECT_EQ(manager->currentVehicles, 1);
}

using CityTraffic = EngineTest;

TEST_F(CityTraffic, FlowsForAMinuteWithoutMishap) {
    const TrafficRecord seen = watchTraffic(game, city::crossing(1, 1), 60);
    // Guards the zeros below, which an empty road would meet as well.
    EXPECT_GT(seen.crossings, 15);
    EXPECT_EQ(seen.offRoad + seen.tippedOver + seen.redLightsRun + seen.collisions, 0);
    EXPECT_LT(seen.longestStand, 40);
}

}  // namespace
}  // namespace kerb
