/*
 * Models engine, gearbox and brakes on top of the wheel colliders and poses the visible wheels
 * from them. The steps share state: selectGear() settles the gear and moves wantedRPM towards the
 * throttle, applyBrake() sets it to zero for a braked wheel, and applyEngine() compares each
 * driven wheel with it. applyEngine() belongs after the other two, because a later applyBrake()
 * could overwrite its overspeed brake. Gear 0 is reverse and, in a manual box, also neutral, told
 * apart by NeutralGear.
 */
#include "openworld/vehicles/geared_drive.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "kits/layers.h"

namespace kerb {
namespace {

// Revs above 5500 drop to 5200, so at the limiter they swing between the two instead of sticking.
constexpr float limiterRPM = 5500, afterLimiterRPM = 5200;
constexpr float overspeedBrake = 2000;  // N·m

}  // namespace

WheelComponent& GearedDrive::addWheel(Object& model, Object& axle, const WheelSetting& size, float maxSteer,
                                      bool drive) {
    // The collider gets a mount of its own at the model's place, so the spin given to the model in
    // showWheel() does not turn it.
    Object& mount = object().addChild(model.name + "WheelCollider", object().pointToLocal(model.position()));
    mount.setLayer(layers::vehicle);
    auto& collider = mount.add<WheelCollider>();
    collider.radius = size.Radius;
    collider.mass = size.Weight;
    collider.suspensionDistance = size.Distance;
    collider.suspension.spring = driveSetting().springs;
    collider.suspension.damper = driveSetting().dampers;
    // With a Distance of 0.2 and a target position of 0.5, the centre is raised by 0.1.
    collider.centre.y = size.Distance * (1 - collider.suspension.targetPosition);
    return wheels.emplace_back(WheelComponent{.wheel = model,
                                              .axle = axle,
                                              .collider = collider,
                                              .startPos = axle.localPosition(),
                                              .maxSteer = maxSteer,
                                              .drive = drive});
}

void GearedDrive::ShiftUp() {
    const DriveSetting& setting = driveSetting();
    // shiftDelay is a point in scene time, not a duration: the earliest moment for the next shift.
    // The last gear in the list ends the climb.
    if (time::sinceSceneLoad() < shiftDelay || currentGear + 1 >= int(setting.gears.size())) return;
    // By hand, neutral lies between reverse and first; it shares reverse's index.
    const bool intoNeutral = !setting.automaticGear && currentGear == 0 && !NeutralGear;
    NeutralGear = intoNeutral;
    if (!intoNeutral) ++currentGear;
    shiftDelay = time::sinceSceneLoad() + 1;
    onShift(true);
}

// By hand, first gear goes to neutral and neutral to reverse, both at index 0; an automatic goes
// from 1 straight to reverse.
void GearedDrive::ShiftDown() {
    if (time::sinceSceneLoad() < shiftDelay || (currentGear == 0 && !NeutralGear)) return;
    // Has to read currentGear before the next line lowers it.
    NeutralGear = !driveSetting().automaticGear && currentGear == 1;
    currentGear = std::max(currentGear - 1, 0);
    shiftDelay = time::sinceSceneLoad() + 0.1f;
    shiftTime = 2;
    onShift(false);
}

void GearedDrive::selectGear(float reverseBelowSpeed) {
    const DriveSetting& setting = driveSetting();
    if (setting.automaticGear) {
        const bool pullsAway = currentGear == 0 && accel > 0 && speed < 5;
        const bool backsAway = currentGear == 1 && accel < 0 && speed < reverseBelowSpeed;
        if (pullsAway || (motorRPM > setting.shiftUpRPM && accel > 0 && speed > 10 && !brake)) {
            ShiftUp();
        } else if (backsAway || (motorRPM < setting.shiftDownRPM && currentGear >= 2)) {
            ShiftDown();
        }
    }

    // Latches once the vehicle has nearly stopped, so reverse does not take hold while it still
    // rolls forward quickly.
    Backward = Backward || speed < 1;
    if (currentGear == 0 && Backward && speed < -10 * setting.gears.at(0)) {
        // In reverse, pulling back becomes positive throttle, as applyBrake() takes a negative
        // accel for braking. The flip is made in place, so accel must be set afresh before each
        // call. With a reverse ratio of -3, it applies below a speed of 30.
        accel = -accel;
    } else if ((currentGear == 0) == backwardOutlivesGear) {
        Backward = false;
    }
    // Closes a tenth of the gap per call: at full throttle from 0 it gives 550, then 1045.
    wantedRPM = lerp(wantedRPM, limiterRPM * accel, 0.1f);
}

// Returns true when no brake is asked for. Under the handbrake alone a front wheel returns false
// as well, and keeps the brakeTorque it had.
bool GearedDrive::applyBrake(WheelComponent& wheel, bool rear, float loosest, float coastingTorque) {
    wheel.braked = accel < 0 || (brake && rear);  // the handbrake holds only the rear
    if (!brake && accel >= 0) {
        wheel.collider->brakeTorque = accel == 0 || NeutralGear ? coastingTorque : 0;
        return true;
    }
    if (wheel.braked) {
        slip = accel > 0 ? lerp(slip, loosest, accel * 0.01f) : lerp(slip, 1, speed > 1 ? 0.002f : 0.02f);
        // wantedRPM is shared, so one braked wheel stops applyEngine() from driving the others
        // that still turn.
        wantedRPM = 0;
        wheel.collider->brakeTorque = driveSetting().brakePower;
    }
    return false;
}

void GearedDrive::applyEngine() {
    const DriveSetting& setting = driveSetting();
    const bool declutched = NeutralGear || (brake && currentGear < 2);
    float wheelRPM = 0, driven = 0;
    for (const WheelComponent& wheel : wheels) {
        if (!wheel.drive) continue;
        wheelRPM += declutched ? setting.idleRPM * accel * (NeutralGear ? neutralRevs : 1) : wheel.collider->rpm();
        ++driven;
    }
    const float gear = setting.gears.at(currentGear);
    // Driven wheels averaging 500 rpm in a gear of 3 aim at 1500, so revs of 1000 rise to 1025 in
    // this call. The floor of 1 avoids dividing by zero when no wheel is driven.
    motorRPM = lerp(motorRPM, std::abs(wheelRPM / std::max(driven, 1.f) * gear), 0.05f);
    if (motorRPM > limiterRPM) motorRPM = afterLimiterRPM;

    // Revs beyond the table use its last entry.
    const auto band = std::min(std::size_t(motorRPM / efficiencyTableStep), efficiencyTable.size() - 1);
    const float limit = currentGear > 0 ? setting.LimitForwardSpeed : setting.LimitBackwardSpeed;
    for (const WheelComponent& wheel : wheels) {
        if (!wheel.drive) continue;
        WheelCollider& collider = *wheel.collider;
        const bool pulls = !brake && accel != 0 && !NeutralGear && std::abs(collider.rpm()) <= std::abs(wantedRPM);
        // The torque builds up to ten times what each step adds.
        collider.motorTorque =
            pulls && speed < limit ? 0.9f * collider.motorTorque + curTorque * gear * efficiencyTable[band] : 0;
        // Brakes only while the throttle still pulls; off the throttle, the vehicle coasts above
        // the limit.
        if (pulls && speed >= limit) collider.brakeTorque = overspeedBrake;
    }
}

float GearedDrive::steerAngleFor(const WheelComponent& wheel) const {
    const float lock = driveSetting().maxSteerAngle;
    // Full steering up to a speed equal to the lock, then less: with both limits at 30, a speed of
    // 90 leaves 10 degrees.
    return steer * wheel.maxSteer / clamp(speed / lock, 1, lock);
}

float GearedDrive::revs() const {
    const DriveSetting& setting = driveSetting();
    // Gives 0 at idle and 1 at the upshift point, and is not clamped, so it can fall outside that
    // range.
    return (motorRPM - setting.idleRPM) / (setting.shiftUpRPM - setting.idleRPM);
}

void GearedDrive::showWheel(WheelComponent& wheel, float steering) const {
    const WheelCollider& collider = *wheel.collider;
    if (!collider.live()) return;
    // One rpm is 6 degrees a second, so 100 rpm over 0.02 s turns the wheel by 12. A braked wheel
    // keeps its angle and looks locked.
    if (!wheel.braked) wheel.rotation = wrap(wheel.rotation + collider.rpm() * 360 / 60 * time::delta(), 360);
    wheel.wheel->setLocalAngles({wheel.rotation, steering, 0});
    // Takes just the height from the suspension; sideways and lengthwise the axle stays where it
    // started.
    wheel.axle->setLocalPosition(wheel.startPos +
                                 axis::up * collider.object().pointToLocal(collider.worldPose().position).y);
}

}  // namespace kerb
