/*
 * Times the physics step in a field of posts and trigger zones, first with no cars and then with
 * 10 and 40 of them circling. Each round builds its own run, scenery and cars before timing, so
 * the rows differ only in the number of cars.
 */
#include "benchmark.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace kerb {
namespace {

constexpr float spacing = 24;  // metres between the things that stand about

void addScenery() {
    Object::create("Ground", {0, -1, 0}).add<BoxCollider>(Vec3(4000, 2, 4000));
    for (int i = 0; i < 5000; ++i) {
        // Lays the posts out in rows of 70: number 75 stands in column 5 of row 1, at x 120 and z
        // 24.
        const Vec3 place(float(i % 70) * spacing, 0, float(i / 70) * spacing);
        Object::create("Post", place).add<BoxCollider>(Vec3(1, 8, 1));
        if (i < 100) Object::create("Zone", place + Vec3(8, 0, 8)).add<BoxCollider>(Vec3(8)).asTrigger();
    }
}

/// It drives round in a circle between four posts.
void addCar(int index) {
    Object& car = Object::create("Car", {float(index) * spacing + 6, 0, 12});
    car.add<RigidBody>(1200).drag = 0.3f;
    car.get<RigidBody>()->setVelocity({0, 0, 6});
    car.add<BoxCollider>(Vec3(1.8f, 1, 4.2f), Vec3(0, 0.8f, 0));
    for (int i = 0; i < 4; ++i) {
        auto& wheel = car.addChild("Wheel", {i % 2 ? 0.8f : -0.8f, 0.45f, i < 2 ? 1.3f : -1.3f}).add<WheelCollider>();
        // The first two wheels are the front pair, at z 1.3, and only they steer; all four drive.
        wheel.steerAngle = i < 2 ? 28 : 0;
        wheel.motorTorque = 200;
    }
}

const Benchmark physicsSteps("physics", "the cost of a step among 5,000 colliders and 100 triggers", [] {
    for (const int cars : {0, 10, 40}) {
        QuietRun run({.startsGame = false});
        addScenery();
        for (int i = 0; i < cars; ++i) addCar(i);
        const auto step = [] {
            physics::beginStep();
            physics::step();
            physics::interpolate(0.5f);
        };
        // The first step is timed apart, so that whatever it costs beyond the others does not
        // raise the mean of the 2,000 that follow.
        const double first = processorMilliseconds(1, step);
        fmt::print("{:2} cars: {:.3f} ms of processor time a step, after {:.1f} ms for the first\n", cars,
                   processorMilliseconds(2000, step), first);
    }
});

}  // namespace
}  // namespace kerb
