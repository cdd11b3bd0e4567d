/*
 * Drops a ramp ahead of a vehicle, takes a car through a spin or a roll when it leaves one, shows
 * one fixed ramp with its ring, and pays vehicles that pass a ring. A trick needs two volumes in
 * order: the first saves the rotation, the second picks the trick, which later straightens the car
 * to whatever was saved last. The turn is a tween, and after it a straightening tween runs while a
 * routine waits for the ground. The spin also borrows the player's camera, which landing or
 * disabling the component gives back.
 */
#include "openworld/missions/stunt_ramps.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "kits/tags.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/chase_camera.h"
#include "shell/cash_manager.h"

namespace kerb {
namespace {

constexpr float spinSeconds = 1, straighteningSeconds = 0.8f, reframingSeconds = 1;
constexpr float groundReach = 1.2f;  // metres
constexpr int coinsPerIcon = 100, iconsPerRing = 5;

// The signed turn to 0 by the shorter way: a reading of 350 gives 10 and one of 20 gives -20, so
// levelling never swings a car right round.
float turnToLevel(float angle) { return deltaAngle(angle, 0); }

}  // namespace

void Stunt::StuntRamp() {
    if (!rampPrefab) return;
    const Vec3 ahead = object().forward();
    rampPrefab.create(position() + ahead * spawnDistance + axis::up * rampHeightOffset, lookRotation(ahead));
}

void Stunt::onTriggerEnter(Collider& other) {
    // Bikes only jump, and the traffic must not take the player's camera.
    if (!hasTag(tags::car)) return;
    if (other.hasTag(startStuntTag)) {
        other.setEnabled(false);
        originalRotation = rotation();
    } else if (other.hasTag(jumpTriggerTag)) {
        // Switched off before the trick starts, so that another contact with the same volume
        // cannot start a second trick over the first.
        other.setEnabled(false);
        run(dice().chance(0.5f) ? OnBeforePerformFlip() : PerformBarrelRoll());
    }
}

Routine Stunt::OnBeforePerformFlip() {
    // A camera still framing the last spin, or on its way back from it, is not at its own framing.
    const bool ownFraming = !camera_ && !reframing_.running();
    camera_ = Zavik_SceneManager::Instance()->activePlayerCamera;
    if (ownFraming) {
        temp_Distance = camera_->TPSDistance;
        temp_Height = camera_->TPSHeight;
        temp_Angle = camera_->TPSPitchAngle;
    }
    // This takes a second, but the routine goes on after `moveDuration`, so the camera is still
    // drawing back as the car begins to spin.
    frame(tarDistance, tarHeight, tarAngle);
    tween::field(*camera_, camera_->orbitX, targetOrbitX, moveDuration);
    co_await seconds(moveDuration);
    co_await StartYFlip();
}

Routine Stunt::StartYFlip() {
    holdCamera(true);
    const Vec3 angles = object().angles();
    co_await turnBy({turnToLevel(angles.x), 360, turnToLevel(angles.z)}, spinSeconds);
    holdCamera(false);
    SmoothReturnToOriginalRotation();
    co_await WaitForGround();
}

Routine Stunt::PerformBarrelRoll() {
    // The roll runs down to 0 from a reading of 0..360, so a car that leans a little one way goes right round.
    const Vec3 angles = object().angles();
    // A roll of a second or more levels the pitch completely, while one of 0.5 seconds takes out
    // half of it and leaves the rest to the straightening.
    co_await turnBy({turnToLevel(angles.x) * clamp01(stuntRotationDuration), 0, -angles.z}, stuntRotationDuration);
    SmoothReturnToOriginalRotation();
    co_await WaitForGroundRoll();
}

Routine Stunt::turnBy(Vec3 angles, float duration) {
    rotationTween.kill();
    // Each step is worked out from the angles at the start, so nothing adds up from frame to frame
    // and a turn of 360 is really made. A tween between two rotations would see no difference
    // between them.
    rotationTween = tween::value(*this, 0, 1, duration, [this, from = object().angles(), angles](float share) {
        object().setAngles(from + angles * share);
        // Otherwise the spin that physics gave the car at the lip would work against the tween.
        get<RigidBody>()->setAngularVelocity({});
    });
    while (rotationTween.running()) co_await nextFrame();
}

void Stunt::SmoothReturnToOriginalRotation() {
    // Not awaited, so the wait for the ground runs alongside it and a car that lands early is
    // still noticed.
    rotationTween =
        tween::rotate(object(), originalRotation, straighteningSeconds).ease(Ease::InOutSine).onComplete(*this, [this] {
            RestRot();
        });
}

Routine Stunt::WaitForGround() {
    co_await WaitForGroundRoll();
    restoreCamera();
}

Routine Stunt::WaitForGroundRoll() {
    while (!IsGrounded()) co_await nextFrame();
    RestRot();
}

bool Stunt::IsGrounded() const {
    // The ray starts within the car, so the car itself has to be ignored. Whatever else lies
    // within reach counts as ground, a ramp included.
    return physics::raycast(position(), axis::down, groundReach, {.ignore = object()}).has_value();
}

void Stunt::RestRot() { object().setAngles({0, anglesOf(originalRotation).y, 0}); }

void Stunt::frame(float distance, float height, float pitch) {
    Zavik_Camera& camera = *camera_;
    // Two sequences would write the same three fields against each other, so the earlier one is
    // stopped first.
    reframing_.kill();
    reframing_ = Sequence(camera)
                     .then(tween::field(camera, camera.TPSDistance, distance, reframingSeconds))
                     .with(tween::field(camera, camera.TPSHeight, height, reframingSeconds))
                     .with(tween::field(camera, camera.TPSPitchAngle, pitch, reframingSeconds));
}

/// A held camera keeps its heading and stays level, so that the car is seen to turn.
void Stunt::holdCamera(bool held) {
    // Repeated calls must do nothing, because the swaps below undo themselves. With a damping of 5
    // and 0 put by, holding gives the camera 0 and keeps the 5, and letting go swaps them back.
    if (held == std::exchange(cameraHeld_, held)) return;
    std::swap(camera_->TPSRotationDamping, tempRotDamping);
    std::swap(camera_->TPSTiltMaximum, tempTiltMax);
    std::swap(camera_->TPSTiltMultiplier, tempTiltM);
}

void Stunt::restoreCamera() {
    // Empty when nothing is borrowed, as after a roll or a second call.
    if (!camera_) return;
    holdCamera(false);
    frame(temp_Distance, temp_Height, temp_Angle);
    camera_ = nullptr;
}

void RampSel::ActivateRandomRamp() {
    const int chosen = dice().integer(0, int(ramps.size()));
    for (const auto* list : {&ramps, &rings}) {
        for (int i = 0; i < int(list->size()); ++i) {
            // A ring shares the index of its ramp. Without ramps the last condition keeps the
            // rings hidden too, whatever index was drawn.
            if (const Ref<Object> entry = (*list)[i]) entry->setActive(i == chosen && !ramps.empty());
        }
    }
}

void RampRingTriggerHandler::onTriggerEnter(Collider& other) {
    if ((other.hasTag(tags::vehicle) || other.hasTag(tags::car)) && CashManager::instance)
        CashManager::instance->AnimateMultipleCash(coinsPerIcon, iconsPerRing);
}

}  // namespace kerb
