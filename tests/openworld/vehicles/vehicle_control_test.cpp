/*
 * Builds traffic vehicles on open ground, writes throttle, steering and brake into their AIVehicle
 * by hand, and checks how the body moves and what lamps and engine sound do. VehicleControl reads
 * those values while simulated time runs, so each order is followed by a wait before anything is
 * measured.
 */
#include "openworld/vehicles/vehicle_control.h"

#include "content/templates/traffic_physics.h"
#include "engine/physics/physics_scenes.h"
#include "openworld/population/ai_vehicle.h"

namespace kerb {
namespace {

using TrafficPhysics = EngineTest;

/// Its brain is switched off, for the test to stand in for.
VehicleControl& trafficCar(const fleet::Vehicle& vehicle, Vec3 position, float heading = 0) {
    const Construction construction;
    Object& root = Object::create("Car", position, euler(0, heading, 0));
    const fleet::Model model = fleet::build(root, vehicle, fleet::Detail::Traffic);
    root.add<RigidBody>(vehicle.mass);
    // The box takes its size and centre from the built model, so fleet::build has to run first.
    root.add<BoxCollider>(model.hull.size(), model.hull.centre());
    auto& brain = root.add<AIVehicle>();
    brain.vehicleStatus = VehicleStatus::AI;
    brain.setEnabled(false);
    return addTrafficPhysics(root, vehicle, model);
}

TEST_F(TrafficPhysics, ACarOrABusCruisesTurnsStopsAndBacksAsItsBrainSays) {
    vastGround();
    for (const fleet::Vehicle& vehicle : {fleet::showroom()[0], fleet::special(fleet::Special::Bus)}) {
        SCOPED_TRACE(vehicle.name);
        VehicleControl& car = trafficCar(vehicle, {});
        AIVehicle& brain = *car.AIVScript;
        // Signed speed along the car's nose: positive going forward, negative when backing.
        const auto ahead = [&] { return dot(car.myRigidbody->velocity(), car.object().forward()); };

        brain.AIAccel = 0.05f;
        wait(10);
        // 5500 * 0.05 is 275 turns a minute, which 2 * pi / 60 makes 28.8 radians a second. A
        // wheel of radius 0.35 would then roll at about 10.1.
        EXPECT_NEAR(ahead(), 5500 * 0.05f * 2 * pi / 60 * vehicle.wheelRadius, 0.5f);
        EXPECT_NEAR(brain.vehicleSpeed, ahead() * 2.7f, 0.5f);
        EXPECT_NEAR(car.position().y, 0, 0.02f);

        brain.AISteer = 1;
        wait(2);
        EXPECT_GT(car.myRigidbody->angularVelocity().y, 0.4f);
        EXPECT_GT(car.object().up().y, 0.99f);

        brain.AISteer = brain.AIAccel = 0;
        brain.AIBrake = true;
        wait(3);
        EXPECT_LT(car.speed, 0.1f);
        EXPECT_EQ(car.carLights.brakeLights.at(0)->glow, 1);

        brain.AIBrake = false;
        brain.AIAccel = -0.03f;
        wait(2);
        EXPECT_LT(ahead(), -2);
        EXPECT_EQ(car.carLights.reverseLights.at(0)->glow, 1);

        // The reverse throttle is still set here, so the change of status alone has to bring the
        // car to rest.
        brain.vehicleStatus = VehicleStatus::EmptyOn;
        wait(8);
        EXPECT_FALSE(brain.AIActive);
        EXPECT_LT(car.speed, 0.1f);
        // The next vehicle is built at the same origin, so this one has to be gone first.
        car.object().destroy();
        frame();
    }
}

TEST_F(TrafficPhysics, ACarTakenOverPutsOutItsLampsAndItsEngineNote) {
    vastGround();
    VehicleControl& car = trafficCar(fleet::showroom()[0], {});
    // Backing lights the reverse lamp and sounds the engine, so the zeros further down prove a
    // change.
    car.AIVScript->AIAccel = -0.03f;
    wait(2);
    ASSERT_EQ(car.carLights.reverseLights.at(0)->glow, 1);
    ASSERT_GT(car.carSounds.IdleEngine->volume, 0);

    car.setEnabled(false);  // the player's own controller takes over
    wait(0.5f);
    EXPECT_EQ(car.carLights.reverseLights.at(0)->glow, 0);
    EXPECT_EQ(car.carLights.brakeLights.at(0)->glow, 0);
    EXPECT_EQ(car.carSounds.IdleEngine->volume, 0);
}

TEST_F(TrafficPhysics, CarsThatCollideLoseGripButStayOnTheirWheels) {
    vastGround();
    // Turned 90 degrees, the struck car stands broadside across the other's path, 40 ahead of it.
    VehicleControl &struck = trafficCar(fleet::showroom()[0], {0, 0, 40}, 90),
                   &car = trafficCar(fleet::showroom()[1], {});
    car.AIVScript->AIAccel = 0.1f;
    ASSERT_TRUE(game.waitUntil(10, [&] { return struck.slip2 > 0; }));
    wait(2);
    // The smaller of the two is the car that leans more; 0.98 allows a tilt of about 11 degrees.
    EXPECT_GT(std::min(car.object().up().y, struck.object().up().y), 0.98f);
}

}  // namespace
}  // namespace kerb
