/*
 * Poses the people on a vehicle from its inputs and speed. For a driver, each frame restores the
 * seat position, moves the gaze with the steering and gives the animator its limb goals, and the
 * late pass then copies the reference hands. For a bike's rider, each frame passes speed, steering
 * and ground contact to the animator, then grips or frees the limbs according to speed.
 */
#include "race/framework/driving/racer_poses.h"

#include "engine/anim/animator.h"
#include "engine/anim/ragdoll.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/optional_parts.h"

namespace kerb::Pelto {
namespace {

constexpr float glanceRate = 3;  // per second

// Parts are paired by their place in the two lists, so both hierarchies must be laid out alike;
// extras in the longer one are left alone. Only rotations are copied, which keeps the copy's own
// proportions.
void copyPosesBelow(Object& from, Object& to) {
    const std::vector<Ref<Object>> model = descendants(from), copy = descendants(to);
    for (std::size_t i = 0; i < std::min(model.size(), copy.size()); ++i)
        copy[i]->setLocalRotation(model[i]->localRotation());
}

}  // namespace

void IKRacer::onStart() {
    animator = get<Animator>();
    vehicle_ = getInParent<RaceVehicle>();
    if (driverLookTarget) initialDriverLookX = driverLookTarget->localPosition().x;
}

void IKRacer::onFrame() {
    if (object().localPosition() != seatPosition) object().setLocalPosition(seatPosition);
    if (driverLookTarget) {
        Vec3 look = driverLookTarget->localPosition();
        // Full steering shifts the gaze one unit from where it began. A frame of 0.02 s covers 6%
        // of the remaining way, and the clamp keeps a very long frame from overshooting.
        look.x = lerp(look.x, initialDriverLookX + vehicle_->steerInput, clamp01(glanceRate * time::delta()));
        driverLookTarget->setLocalPosition(look);
    }
    if (animator) holdControls();
}

void IKRacer::holdControls() {
    Animator& body = *animator;
    body.lookTarget = enableIK ? driverLookTarget : nullptr;
    if (!enableIK) {
        body.goal(Limb::RightHand) = {};
        return;
    }
    // Hands are set as a pair, and so are feet: with one target missing, neither goal is touched.
    if (leftHandTarget && rightHandTarget) {
        body.goal(Limb::LeftHand) = {leftHandTarget};
        body.goal(Limb::RightHand) = {rightHandTarget};
    }
    if (leftFootTarget && rightFootTarget) {
        body.goal(Limb::LeftFoot) = {leftFootTarget};
        body.goal(Limb::RightFoot) = {rightFootTarget};
    }
}

void IKRacer::onLateFrame() {
    if (!animator || !leftHandRef || !rightHandRef) return;
    copyPosesBelow(*leftHandRef, animator->bone(Bone::LeftHand));
    copyPosesBelow(*rightHandRef, animator->bone(Bone::RightHand));
}

}  // namespace kerb::Pelto

namespace kerb {
namespace {

constexpr float leaningSpeed = 50, feetUpSpeed = 30;
constexpr float straighteningRate = 10;  // per second

}  // namespace

void BikeAnimation_AI::onCreate() {
    BikeScript = getInParent<Pelto::RaceVehicle>();
    animator = player->get<Animator>();
    // A rider still limp as a ragdoll is recovered first, so that the animator can pose him.
    if (const auto ragdoll = player->get<Ragdoll>(); ragdoll && ragdoll->limp()) ragdoll->recover();
}

void BikeAnimation_AI::onFrame() {
    if (!animator->enabled()) return;
    const Pelto::RaceVehicle& bike = *BikeScript;
    const bool leaning = bike.currentSpeed > leaningSpeed && grounded;
    // Above 50 on the ground the steering is taken as it is; otherwise the lean returns to 0 at 10
    // per second, so a full one is gone in 0.1 s.
    steer = leaning ? bike.steerInput : moveTowards(steer, 0, straighteningRate * time::delta());
    // The speed turns negative only when the gear is 0 or lower and the bike also reports
    // reversing.
    const float speed = bike.currentGear <= 0 && bike.reversing ? -bike.currentSpeed : bike.currentSpeed;
    animator->setFloat("speed", speed);
    animator->setFloat("right", steer);
    animator->setBool("grounded", grounded);
    holdControls(speed);
}

void BikeAnimation_AI::holdControls(float speed) {
    // Speeds are whole numbers, so standing still counts as forwards and -1 already does not.
    const bool forwards = speed > -1;
    animator->goal(Limb::RightHand) = {ikActive && forwards ? IKPoints.rightHand : nullptr};
    if (!ikActive) return;
    animator->goal(Limb::LeftHand) = {IKPoints.leftHand};
    animator->goal(Limb::RightFoot) = {forwards ? IKPoints.rightFoot : nullptr};
    // At 20 both hands and the right foot hold on while the left foot is free; above 30 it joins
    // them. At -5 only the left hand holds.
    animator->goal(Limb::LeftFoot) = {speed > feetUpSpeed ? IKPoints.leftFoot : nullptr};
}

}  // namespace kerb
