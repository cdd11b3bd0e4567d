/*
 * Turns the rider's inputs into forces on the wheels and shows the result on the model.
 * `onPhysicsStep` measures the speed, takes the inputs, picks the gear, works through the wheels
 * and then runs the engine and its sound, each step using what the earlier ones left behind.
 * `onFrame` only poses the steering, the wheels and the body from that state. The code relies on
 * the front wheel being first in `wheels` and the rear one last.
 */
#include "openworld/vehicles/bike_control.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "kits/controls/actions.h"
#include "openworld/vehicles/bike_parts.h"

namespace kerb {
namespace {

constexpr float coastingTorque = 3000;  // N·m
constexpr float fastestTurn = 2;        // radians a second
constexpr float scrambleForce = 10000;  // N; carries it on over whatever it grounds on
constexpr Vec3 airborneCentre{0, -0.5f, 0.5f};

}  // namespace

BikeControl::BikeSetting::BikeSetting() {
    springs = 35000, dampers = 4000;
    shiftCentre = {0, -0.6f, 0};
    maxSteerAngle = 30;
    shiftUpRPM = 4000, idleRPM = 700;
}

void BikeControl::onCreate() {
    if (bikeSetting.automaticGear) NeutralGear = false;
    neutralRevs = 2;
    // `grip` divides by this, so it must not start at 0.
    slip = 1;
    myRigidbody = get<RigidBody>();
    // Kept so that `onFrame` can turn the steering from its rest pose each time instead of adding
    // turn upon turn.
    steerAtRest_ = bikeSetting.bikeSteer->localRotation();

    const ConnectWheel& models = bikeWheels.wheels;
    addWheel(*models.wheelFront, *models.AxleFront, bikeWheels.setting, bikeSetting.maxSteerAngle, false);
    addWheel(*models.wheelBack, *models.AxleBack, bikeWheels.setting, 0, true);
    for (const WheelComponent& wheel : wheels) {
        WheelCollider& collider = *wheel.collider;
        // Moves both colliders onto the middle line, x = 0.
        collider.object().setLocalPosition(collider.object().localPosition() * Vec3(0, 1, 1));
        collider.forwardFriction = {0.8f, 3, 0.8f, 0.5f, bikeSetting.stiffness};
        collider.sidewaysFriction = {0.8f, 3, 0.5f, 0.75f, bikeSetting.stiffness};
    }
    // Has to follow the loop, which would overwrite it. It lasts because `grip` later rewrites
    // only the rear tyre: a stiffness of 2 with a `frontGrip` of 0.8 leaves the front at 1.6.
    wheels.front().collider->sidewaysFriction.stiffness *= bikeSetting.frontGrip;
    if (bikeParticles.leavesSkidMarks) wheels.back().collider->object().add<WheelSkidmarks>();
    if (CustomDriver) CustomDriver->setActive(false);
}

void BikeControl::onFrame() {
    if (activeControl && !bikeSetting.automaticGear) {
        if (input::pressed(Key::PageUp)) ShiftUp();
        if (input::pressed(Key::PageDown)) ShiftDown();
    }
    bikeSetting.bikeSteer->setLocalRotation(steerAtRest_ * euler(0, wheels.front().collider->steerAngle, 0));
    for (WheelComponent& wheel : wheels) showWheel(wheel, 0);
    lean();
}

void BikeControl::lean() {
    const float delta = time::delta();
    steer2 = lerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, delta * 10);
    // With the defaults, full steering gives 30 * 1.5 = 45 degrees of lean from a speed of 100
    // upwards, and half that at 50.
    MotorRotation = lerpAngle(MotorRotation, steer2 * bikeSetting.maxTurn * clamp01(speed / 100), delta * 5);

    // Rises more slowly the faster it goes: 15 degrees a second at a speed of 100, against a fall
    // of 78. The division holds because `burnNitro` sets `shifting` only above a speed of 50.
    Wheelie += shifting ? bikeSetting.speedWheelie * delta / (speed / 50) : -bikeSetting.speedWheelie * 2.6f * delta;
    // The clamp brings it to exactly 0, which `touchGround` tests for before it counts the front
    // wheel as grounded.
    Wheelie = clamp(Wheelie, 0, bikeSetting.maxWheelie);
    bikeSetting.MainBody->setLocalAngles({-Wheelie, 0, MotorRotation});

    // Pitching while it turns rolls the body a little, lock or no lock. Upside down, as in a loop, it is left so.
    const float roll = object().angles().z, flipRotate = roll > 90 && roll < 270 ? 180 : 0;
    if (const float error = deltaAngle(roll, flipRotate); std::abs(error) > 0.001f) object().rotate({0, 0, error});
}

void BikeControl::onPhysicsStep() {
    speed = myRigidbody->speed() * dialPerMps;
    myRigidbody->lockRotation.z = true;

    takeInputs();
    for (const auto& lamp : bikeLights.brakeLights) {
        const bool lit = accel < 0 || speed < 1;
        // All the way, so that it stops being drawn.
        lamp->glow = moveTowards(lerp(lamp->glow, lit, 0.1f), lit, 0.001f);
    }
    selectGear(1);

    // The rear wheel has to come last: `touchGround` sets `grounded` for each wheel in turn, and
    // the centre of mass below goes by the value that remains.
    for (WheelComponent& wheel : wheels) {
        const bool rear = &wheel == &wheels.back();
        grip(wheel, rear);
        burnNitro();  // once a wheel, which doubles its rates
        touchGround(wheel, rear);
        wheel.collider->steerAngle = steerAngleFor(wheel);
    }
    applyEngine();
    soundEngine();

    myRigidbody->setCentreOfMass(grounded ? bikeSetting.shiftCentre : airborneCentre);
    myRigidbody->setAngularVelocity(clampLength(myRigidbody->angularVelocity(), fastestTurn));
}

void BikeControl::takeInputs() {
    if (!activeControl) {
        accel = steer = 0;
        brake = shift = false;
    } else if (controlMode == ControlMode::simple) {
        steer = moveTowards(steer, input::axis("Horizontal"), 0.1f);
        accel = input::axis("Vertical");
        brake = input::held(actions::jump);
        shift = input::held(Key::LeftShift) || input::held(Key::RightShift);
    } else {
        // From rest to full lock takes 15 steps here, and 10 in simple mode.
        steer = moveTowards(steer, steerAmount, 0.07f);
        accel = accelFwd != 0 ? accelFwd : accelBack;
    }
}

void BikeControl::grip(WheelComponent& wheel, bool rear) {
    WheelCollider& collider = *wheel.collider;
    collider.setEnabled(true);
    if (applyBrake(wheel, rear, bikeSetting.slipBrake, coastingTorque)) slip = lerp(slip, 1, 0.02f);
    // A slip of 3 leaves the rear tyre a third of its stiffness.
    if (rear) collider.forwardFriction.stiffness = collider.sidewaysFriction.stiffness = bikeSetting.stiffness / slip;
}

void BikeControl::onContactEnter(const Contact& contact) {
    bikeSounds.lowCrash->play();
    // A normal this upright means a surface less than 60 degrees from level, so walls give no
    // push. The cross product with the world's up keeps the push horizontal however the bike is
    // pitched.
    if (contact.points.at(0).normal.y > 0.5f) myRigidbody->addForce(cross(object().right(), axis::up) * scrambleForce);
}

}  // namespace kerb
