/*
 * Runs a traffic car on light physics. Each physics step reads the inputs, chooses a gear and sets
 * the lamps, then works out brake, grip, dust and steering wheel by wheel before the engine is
 * applied. The frame callback poses the wheels and steering wheel and mutes the sounds of a car
 * that is off. Crashes and contacts act on the driving only through slip and slip2, which grip()
 * divides the tyre stiffness by.
 */
#include "openworld/vehicles/vehicle_control.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "openworld/population/ai_vehicle.h"

namespace kerb {
namespace {

constexpr float coastingTorque = 1000;    // N·m
constexpr float steeringWheelLock = 120;  // degrees
constexpr float lampRate = 1.f / 16;      // of full glow, each step
constexpr std::size_t firstRearWheel = 2;

}  // namespace

VehicleControl::CarSetting::CarSetting() {
    springs = 25000, dampers = 1500;
    shiftCentre = {0, -0.8f, 0};
    maxSteerAngle = 25;
    shiftUpRPM = 2500, idleRPM = 500;
    stiffness = 2;
}

void VehicleControl::onCreate() {
    AIVScript = get<AIVehicle>();
    myRigidbody = get<RigidBody>();
    backwardOutlivesGear = true;
    if (carSetting.automaticGear) NeutralGear = false;
    if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->localRotation();
    addWheels();

    if (carSounds.horn) AIVScript->horn = carSounds.horn;
    carOff = !switchedOn();
    // An infinite step lands on the target at once, so a car that starts switched off is dark
    // without fading.
    if (carOff) lightLamps(0, 0, infinity);
}

void VehicleControl::addWheels() {
    const ConnectWheel& models = carWheels.wheels;
    // The front pair must come first: firstRearWheel tells front from rear by index, here and in
    // onPhysicsStep(). If one model is missing, the car gets no wheels at all.
    const std::array inOrder{models.frontRight, models.frontLeft, models.backRight, models.backLeft};
    if (std::ranges::count(inOrder, nullptr) > 0) return;

    for (const Ref<Object>& model : inOrder) {
        // The count before adding is the new wheel's index, so 0 and 1 steer, while 2 and 3 get a
        // steering limit of 0.
        const bool rear = wheels.size() >= firstRearWheel;
        WheelCollider& collider = *addWheel(*model, *model, carWheels.setting, rear ? 0 : carSetting.maxSteerAngle,
                                            rear ? models.backWheelDrive : models.frontWheelDrive)
                                       .collider;
        // The grip goes on rising with the slip, so that traffic never skids off the road.
        collider.forwardFriction = {2, 1, 20, 5000, carSetting.stiffness};
        collider.sidewaysFriction = {0.2f, 1, 2, 7500, carSetting.stiffness};
        if (WheelCollidersAll) collider.object().setParent(WheelCollidersAll);
    }
}

void VehicleControl::onFrame() {
    // carOff still holds last frame's state here, so the block also runs once in the frame after
    // switching on, which is what unmutes the sounds.
    if (!switchedOn() || carOff) {
        for (const Ref<AudioSource>& source : {carSounds.IdleEngine, carSounds.nitro}) {
            if (source) source->mute = !switchedOn();
        }
    }
    carOff = !switchedOn();
    AIVScript->AIActive = AIVScript->vehicleStatus == VehicleStatus::AI;

    for (WheelComponent& wheel : wheels) showWheel(wheel, wheel.rotation2);
    if (carSetting.carSteer)
        carSetting.carSteer->setLocalRotation(steerCurAngle * euler(0, 0, steer * -steeringWheelLock));
}

void VehicleControl::onPhysicsStep() {
    AIVScript->vehicleSpeed = speed = myRigidbody->speed() * dialPerMps;
    // Slowing from 60 to 45 in one step sets slip to 60 / 15 = 4. Starting lastSpeed at -10 keeps
    // the first step from counting as a crash.
    if (speed < lastSpeed - 10 && slip < 10) slip = lastSpeed / 15;  // a crash shakes the tyres loose
    lastSpeed = speed;
    // At 0.1 a step, the 2 left by a lasting contact wears off in 20 steps.
    slip2 = moveTowards(slip2, 0, 0.1f);
    myRigidbody->setCentreOfMass(carSetting.shiftCentre);

    takeInputs();
    selectGear(5);
    if (switchedOn()) lightLamps(brake || accel < 0 || speed < 1, currentGear == 0 && speed > 2, lampRate);

    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelComponent& wheel = wheels[i];
        grip(wheel, i >= firstRearWheel);
        raiseDust(wheel, i >= firstRearWheel);
        float& angle = wheel.collider->steerAngle;
        // This reads the collider's angle before the next line changes it, and covers a tenth of
        // the difference, so the visible wheel follows the physical one smoothly.
        wheel.rotation2 = lerp(wheel.rotation2, angle, 0.1f);
        // Under braking or after a hard shove the wheels turn by only 2% of the difference a step.
        // The 2 set by a lasting contact is not over the limit, so it leaves the steering as it
        // is.
        angle = brake || slip2 > 2 ? lerp(angle, steer * wheel.maxSteer, 0.02f) : steerAngleFor(wheel);
    }
    curTorque = carSetting.carPower;
    applyEngine();

    if (const Ref<AudioSource> engine = carSounds.IdleEngine; engine && switchedOn()) {
        engine->pitch = clamp(revs() * 0.5f + 0.6f, 0, 10);
        engine->volume = moveTowards(engine->volume, std::abs(accel) + 0.5f, 0.01f);
    }
}

bool VehicleControl::switchedOn() const { return AIVScript->vehicleStatus != VehicleStatus::EmptyOff; }

// A status other than these two writes nothing, so the inputs keep whatever they were last given.
void VehicleControl::takeInputs() {
    if (AIVScript->vehicleStatus == VehicleStatus::AI) {
        steer = AIVScript->AISteer;
        accel = AIVScript->AIAccel;
        brake = AIVScript->AIBrake;
    } else if (AIVScript->vehicleStatus == VehicleStatus::EmptyOn) {
        steer = accel = 0;
        brake = false;
    }
    if (!carWheels.wheels.frontWheelDrive && !carWheels.wheels.backWheelDrive) accel = 0;
}

void VehicleControl::lightLamps(float brakeGlow, float reverseGlow, float maxChange) {
    for (const auto& lamp : carLights.brakeLights) lamp->glow = moveTowards(lamp->glow, brakeGlow, maxChange);
    for (const auto& lamp : carLights.reverseLights) lamp->glow = moveTowards(lamp->glow, reverseGlow, maxChange);
}

void VehicleControl::grip(WheelComponent& wheel, bool rear) {
    if (applyBrake(wheel, rear, 5, coastingTorque)) {
        // All wheels share slip, so it can ease several times a step. It heads for 0.01 at rest
        // and 1.5 on the move; above 100 it heads for 1 plus the steering, so 1.2 at a steer of
        // 0.2.
        slip = lerp(slip, speed > 100 ? std::abs(steer) + 1 : speed > 0 ? 1.5f : 0.01f, 0.02f);
    }
    FrictionCurve& sideways = wheel.collider->sidewaysFriction;
    // More slip means less grip: a stiffness of 2 with slip 1.5 and slip2 0.5 becomes 1. The floor
    // of 0.01 rules out a division by zero.
    wheel.collider->forwardFriction.stiffness = sideways.stiffness =
        carSetting.stiffness / std::max(slip + slip2, 0.01f);
    sideways.extremumSlip = 0.3f + std::abs(steer);
    // The value feeds on itself: below a speed of 50 it shrinks step by step to 1, above that it
    // grows to 3. At 100 it goes from 1 to 2 and then to 3.
    sideways.extremumValue = clamp(sideways.extremumValue * speed / 50, 1, 3);
}

void VehicleControl::raiseDust(WheelComponent& wheel, bool rear) {
    const auto& hit = wheel.collider->groundHit();
    if (!hit) {
        wheel.dust.settle();
        if (wheel.collider->live()) myRigidbody->addForce(axis::down * airborneForce);
        return;
    }
    const float slide = std::abs(hit->sidewaysSlip);
    // This has to precede touch(), which finds no ground to report as dusty until the effect
    // exists.
    wheel.dust.provide(carParticles.brakeParticlePerfab, object(), hit->point);
    const bool dusty = wheel.dust.touch(*hit, carSetting.hitGround, slide > 0.5f && speed > 1);
    if (dusty && speed > 5 && !brake) {
        wheel.dust.raise(0.2f);
    } else if ((brake || slide > 0.6f) && speed > 1 && (rear || accel < 0)) {
        wheel.dust.raise(0.3f);
    } else {
        wheel.dust.settle();
    }
}

/// Whoever takes the car over has lamps, smoke and an engine note of their own.
void VehicleControl::onDisable() {
    lightLamps(0, 0, infinity);
    for (WheelComponent& wheel : wheels) wheel.dust.settle();
    if (carSounds.IdleEngine) carSounds.IdleEngine->volume = 0;
}

void VehicleControl::onShift(bool up) {
    if (up) shiftTime = 1.5f;
}

void VehicleControl::onContactEnter(const Contact& contact) {
    if (!enabled()) return;
    if (const Ref<AudioSource> crash = carSounds.crash; crash && !crash->playing()) {
        crash->volume = clamp(myRigidbody->speed() / 10, 0.1f, 1);
        crash->play();
    }
    const Ref<VehicleControl> other = contact.other.getInParent<VehicleControl>();
    if (!other) return;
    // The loss goes to the car that was met, not to this one, and the cap of 10 lets it wear off
    // within 100 steps.
    other->slip2 = std::min(length(contact.relativeVelocity), 10.f);
    // Cars that meet must not vault or tip each other.
    myRigidbody->setAngularVelocity(myRigidbody->angularVelocity() * Vec3(-0.5f, 0.5f, -0.5f));
    myRigidbody->setVelocity(myRigidbody->velocity() * Vec3(1, 0.5f, 1));
}

void VehicleControl::onContactStay(const Contact& contact) {
    // This overwrites the value of the first impact, so a 10 drops to 2 while the cars stay in
    // touch.
    if (const Ref<VehicleControl> other = contact.other.getInParent<VehicleControl>()) other->slip2 = 2;
}

}  // namespace kerb
