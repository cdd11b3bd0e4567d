// A plain to drive on, and cars to put on it.
#pragma once

#include "content/templates/drivable_car.h"
#include "engine/physics/physics_scenes.h"
#include "vehicle/car_wheel.h"

namespace kerb {

/// `Car` is the kind of controller under test.
template <class Car> class TestTrack : public EngineTest {
protected:
    TestTrack() : ground(*vastGround().template get<Collider>()) {}

    void press(float gas, float brake = 0, float steer = 0) {
        car->gasInput = gas, car->brakeInput = brake, car->steerInput = steer;
    }

    void reach(float speed) {
        press(1);
        ASSERT_TRUE(game.waitUntil(30, [&] { return car->speed >= speed; }));
    }

    /// Throws the car at a new wall, whatever it was doing.
    void crash(float metresASecond) {
        car->object().setPose({});
        car->rigid->setAngularVelocity({});
        car->rigid->setVelocity(axis::forward * metresASecond);
        Object& wall = block({0, 1, 3.6f}, {10, 2, 2});
        wait(0.3f);
        wall.destroy();
    }

    float heading() const { return deltaAngle(0, car->object().angles().y); }
    WheelCollider& frontWheel() const { return car->FrontLeftWheelCollider->wheelCollider(); }
    WheelCollider& rearWheel() const { return car->RearLeftWheelCollider->wheelCollider(); }

    const fleet::Vehicle& saloon = fleet::showroom()[0];
    Collider& ground;
    CarParts parts;
    Ref<Car> car;
};

}  // namespace kerb
