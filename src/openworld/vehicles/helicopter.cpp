/*
 * Flies a helicopter by one number, the engine force, which sets the rotor speed, the sound's
 * pitch and the lift together. In each physics step the stick first adds lift, yaw and tilt while
 * someone is driving; then the climb and descend flags shift the engine force and the ceiling. The
 * rotors turn their models frame by frame at the speed last set. A separate drag component pushes
 * against the body's vertical speed.
 */
#include "openworld/vehicles/helicopter.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "kits/controls/touch_controls.h"

namespace kerb {
namespace {

// The rotors reach top speed at an engine force of 37.5 (3000 / 80), while the pitch rises until
// 48 (1.2 × 40).
constexpr float fastestRotor = 3000, spinPerForce = 80;  // degrees a second
constexpr float forceAtTruePitch = 40, highestPitch = 1.2f;
constexpr float climbGain = 0.5f, descentLoss = 0.6f;  // of engine force, each step
constexpr float leastForce = 10, hoverForce = 30, mostForce = 200;
constexpr float spinUpRate = 5;                           // a second
constexpr float highestClimb = 50;                        // metres
constexpr float lowestCeiling = 5, highestCeiling = 400;  // metres
constexpr float climbPush = 2000, descentPush = 2500;     // m/s², scaled by the step's length
constexpr float ceilingRise = 40, ceilingFall = 50;       // metres a second

constexpr float verticalDrag = 0.16f;  // m/s² for each (m/s)²
constexpr float gentleRate = 1;        // m/s
constexpr float cushionDepth = 7;      // metres
constexpr float cushionDrag = 5;       // a second, at the ground

}  // namespace

void HeliRotorController::setRotarSpeed(float speed) { _rotarSpeed = clamp(speed, 0, fastestRotor); }

void HeliRotorController::onFrame() {
    rotateDegree = wrap(rotateDegree + _rotarSpeed * time::delta(), 360);
    Vec3 angles = OriginalRotate;
    angles[int(RotateAxis)] = rotateDegree;
    object().setLocalAngles(angles);
}

void HelicopterController::setEngineForce(float force) {
    MainRotorController->setRotarSpeed(force * spinPerForce);
    SubRotorController->setRotarSpeed(force * spinPerForce);
    HelicopterSound->pitch = clamp(force / forceAtTruePitch, 0, highestPitch);
    _engineForce = force;
}

void HelicopterController::otherBtnOn() {
    for (const Ref<Object>& button : OtherHeliBtns) button->setActive(true);
}

void HelicopterController::onPhysicsStep() {
    if (pilot) pilot->setActive(isDriving);
    if (isDriving) {
        const Vec2 stick(touch::axis("Horizontal"), touch::axis("Vertical"));
        lift();
        steer(stick);
        tilt(stick);
    }
    if (Up) climb();
    if (Down) descend();

    // From rest the spin-up takes about 6 seconds (30 / 5). Reaching 30 clears the flag, so a
    // later descent below 30 does not restart it.
    StartCheck &= _engineForce < hoverForce;
    if (StartCheck) setEngineForce(_engineForce + spinUpRate * time::delta());
}

void HelicopterController::onDisable() {
    isDriving = false;
    setEngineForce(0);
    EffectiveHeight = 0;
}

void HelicopterController::lift() {
    if (EffectiveHeight <= 0) return;  // a ceiling of 0 lifts nowhere, not even below the ground plane
    // With a force of 30 and a ceiling of 100, the lift is 15 at half height and balances a
    // gravity of 9.8 at about 67.
    const float share = 1 - clamp01(HelicopterModel->position().y / EffectiveHeight);
    HelicopterModel->addLocalForce(axis::up * (_engineForce * share), ForceMode::Acceleration);
}

void HelicopterController::steer(Vec2 stick) {
    const float side = stick.x != 0 ? stick.x * 0.5f : touch::axis("Mouse X") * 0.25f;
    // With the default tuning, full sideways stick turns by 1.5 without forward stick and by 0.75
    // at full forward, where the factor is 1.5 - 1. Backward stick clamps to 0 and leaves the turn
    // whole.
    const float turn = TurnForce * lerp(side, side * (turnTiltForcePercent - std::abs(stick.y)), clamp01(stick.y));
    hTurn = lerp(hTurn, turn, clamp01(time::delta() * TurnForce));
    HelicopterModel->addLocalTorque(axis::up * (hTurn * HelicopterModel->mass()));
    HelicopterModel->addLocalForce(axis::forward * (stick.y * ForwardForce), ForceMode::Acceleration);
}

void HelicopterController::tilt(Vec2 stick) {
    hTilt = lerp(hTilt, stick * Vec2(TurnTiltForce, ForwardTiltForce), clamp01(time::delta()));
    // The yaw is read back from the model, so that tilting does not undo the turn made by steer().
    HelicopterModel->turnTo(euler(hTilt.y, HelicopterModel->object().angles().y, -hTilt.x));
}

void HelicopterController::climb() {
    if (position().y >= highestClimb) return;
    // Going from 30 to 200 takes 340 steps; the ceiling has its own limit and can go on rising
    // afterwards.
    if (_engineForce < mostForce) {
        setEngineForce(_engineForce + climbGain);
        HelicopterModel->addForce(axis::up * (climbPush * time::delta()), ForceMode::Acceleration);
    }
    if (EffectiveHeight < highestCeiling) EffectiveHeight += ceilingRise * time::delta();
}

void HelicopterController::descend() {
    if (_engineForce > leastForce) {
        setEngineForce(_engineForce - descentLoss);
        HelicopterModel->addForce(axis::down * (descentPush * time::delta()), ForceMode::Acceleration);
    }
    if (EffectiveHeight > lowestCeiling) EffectiveHeight -= ceilingFall * time::delta();
}

void RotorDrag::onCreate() { body_ = get<RigidBody>(); }

void RotorDrag::onPhysicsStep() {
    const float rise = body_->velocity().y;
    if (std::abs(rise) < gentleRate) return;  // which also lets a parked helicopter sleep

    float lift = -verticalDrag * rise * std::abs(rise);
    const auto ground = physics::raycast(position() + axis::up, axis::down, cushionDepth + 1, {.ignore = object()});
    // Adding gentleRate makes the cushion start from zero at 1 m/s instead of with a jolt. Sinking
    // at 3 m/s, 3.5 m up, the ray measures 4.5, the fade is 0.5 and the cushion adds 5 m/s² to the
    // drag's 1.44.
    if (ground && rise < 0)
        lift -= cushionDrag * (rise + gentleRate) * inverseLerp(cushionDepth + 1, 1, ground->distance);
    body_->addForce(axis::up * lift, ForceMode::Acceleration);
}

}  // namespace kerb
