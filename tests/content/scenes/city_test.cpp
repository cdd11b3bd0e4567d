/*
 * Builds the city's scenery afresh for each test and tries it with rays, boxes, walking paths and
 * moving bodies. The tests cover the ground and outer walls, the places that must stay free and
 * reachable, a drive over the kerbs, the parked cars' sleep and waking, and the route line.
 */
#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/city_sites.h"
#include "content/scenes/city/city_traffic.h"
#include "content/templates/city_car.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lines.h"
#include "kits/layers.h"
#include "kits/minimap/route_line.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/vehicles/open_world_car.h"
#include "support/fixtures.h"

namespace kerb::city {
namespace {

class City : public EngineTest {
protected:
    City() { buildScenery(); }

    static bool isClear(const Pose& ground, Vec2 size) {
        // The box spans 0.3 to 2.3 above the ground, so the ground itself does not count as an
        // obstacle.
        return physics::overlapBox(ground * Pose{{0, 1.3f, 0}, {}}, {size.x, 2, size.y}).empty();
    }
};

TEST_F(City, HasGroundEverywhereAndIsClosedAllRound) {
    for (float x = limits.min.x + 1.3f; x < limits.max.x; x += 3.7f) {
        // `limits` is a flat rectangle, whose y is the world's z.
        for (float z = limits.min.y + 1.1f; z < limits.max.y; z += 3.7f) {
            ASSERT_TRUE(physics::raycast({x, 1, z}, axis::down, 2, {.layers = {layers::ground}})) << x << ", " << z;
        }
    }
    for (float yaw = 0; yaw < 360; yaw += 7) {
        // The high ray shows that the city is closed to flyers as well as to those on the ground.
        for (const float height : {2.f, 200.f})
            EXPECT_TRUE(physics::raycast({0, height, 0}, euler(0, yaw, 0) * axis::forward, 520));
    }
}

TEST_F(City, KeepsItsSitesClearAndWithinAWalkOfHome) {
    using namespace sites;
    const auto expectReachable = [](Vec3 point) {
        const NavPath path = nav::findPath(playerStart.position, point);
        // The end is compared too, so a path that stops short of the point fails.
        EXPECT_TRUE(path.complete && near(path.corners.back(), point, 1)) << point.x << ", " << point.z;
    };
    for (const Pose& spot : {carStart, bikeStart, houseDoor, helipad, policeDoor, policeYard, cellDoor, cell}) {
        EXPECT_TRUE(isClear(spot, Vec2(1))) << spot.position.x << ", " << spot.position.z;
        expectReachable(spot.position);
    }
    expectReachable(withY(houseInterior.centre(), kerbHeight));
    for (const Rect& area :
         {stuntGround, gangYard, truckDepot, dockYard, plazaSouth, parkLawn, beach, quay, homeDrive}) {
        EXPECT_TRUE(isClear({onGround(area.centre()), {}}, area.size())) << area.min.x << ", " << area.min.y;
        expectReachable(onGround(area.centre()));
    }
    for (const auto& bays : {kerbsideBays(), baysOf(townCarPark), baysOf(marketCarPark), policeBays()}) {
        for (const Pose& bay : bays) EXPECT_TRUE(isClear(bay, {2, 5}));
    }
}

TEST_F(City, ACarRidesOverTheKerbsWithoutLosingSpeed) {
    Object& car = cityCar(fleet::showroom().back(), CarRole::Own).create({175, 0, -204});  // facing the stunt ground
    car.get<AIVehicle>()->vehicleStatus = VehicleStatus::Player;
    frame();
    auto& controller = *car.get<Zavik_CarControllerV3>();
    controller.externalController = true;
    controller.setEnabled(true);
    controller.StartEngine();
    // Lets the car settle and its engine start before the gas goes down.
    wait(1.5f);
    controller.gasInput = 1;
    float best = 0;
    EXPECT_TRUE(game.waitUntil(5, [&] {
        best = std::max(best, controller.speed);
        // Compares with the best speed so far: once the car has reached 40, falling to 35 or below
        // fails, as it would on striking a kerb.
        EXPECT_GT(controller.speed, best - 5);
        return car.position().z > -175;
    }));
    // Ending at the kerb's height shows that the car did climb it.
    EXPECT_NEAR(car.position().y, kerbHeight, 0.1f);
}

TEST_F(City, ParkedCarsStandAsleepOnTheirBaysAndGiveWayToAKnockUntilTheyStandFirm) {
    std::vector<Ref<RigidBody>> cars;
    for (const auto& car : parkCars().childNodes()) cars.push_back(car->get<RigidBody>());
    wait(0.1f);
    std::vector<Vec3> bays;
    for (const Ref<RigidBody>& car : cars) {
        EXPECT_TRUE(car->sleeping()) << car->object().name;
        // Taken once the cars are asleep, so any later difference means that something moved them.
        bays.push_back(car->position());
    }

    const Object& knocked = cars.front()->object();
    Object& ram = Object::create("Ram", knocked.pointToWorld({-3.5f, 1, 0}));
    ram.add<BoxCollider>(Vec3(1));
    // Starts 3.5 to the car's left and flies along its right, into its flank.
    ram.add<RigidBody>(1000).setVelocity(knocked.right() * 8.f);
    wait(1.5f);
    EXPECT_GT(distance(knocked.position(), bays.front()), 0.2f);
    // Exact equality is meant: a sleeping body does not creep. The first car is left out, as it
    // was the one knocked.
    for (std::size_t i = 1; i < cars.size(); ++i) EXPECT_EQ(cars[i]->position(), bays[i]) << cars[i]->object().name;

    wait(1);
    // By now, 2.5 s after the shove, the knocked car must have become kinematic like the others.
    for (const Ref<RigidBody>& car : cars) EXPECT_TRUE(car->kinematic()) << car->object().name;
}

TEST_F(City, TheRouteLineFollowsTheRoads) {
    Object& driver = Object::create("Driver", nearestLane({-250, 0, -203}).position);
    RouteLine& route = *addRouteLines(driver).inWorld;
    // A reference, so it shows the line's present points after each frame. They run from the goal
    // to the driver.
    const std::vector<Vec3>& points = route.get<LineRenderer>()->points;
    route.destination = Object::create("Goal", nearestLane({203, 0, 250}).position);
    // The moves add up, first a small step and then a long one, and the line must keep up with
    // both.
    for (const float moved : {3.f, 100.f}) {
        driver.move(axis::right * moved);
        frame();
        ASSERT_GT(points.size(), 2u);
        EXPECT_TRUE(near(points.front(), route.destination->position(), 0.5f));
        EXPECT_TRUE(near(points.back(), driver.position(), 0.5f));
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Two corners can both lie on roads while the stretch between them cuts across a
            // block, so the middle is what is tested.
            const Vec3 middle = (points[i - 1] + points[i]) / 2.f;
            for (const Block& block : blocks()) EXPECT_FALSE(block.kerb.contains({middle.x, middle.z}));
        }
    }
    route.destination = nullptr;
    frame();
    EXPECT_TRUE(points.empty());
}

}  // namespace
}  // namespace kerb::city
