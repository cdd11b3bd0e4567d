#include "kits/character/orbit_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "kits/camera_rig/lens_room.h"
#include "kits/layers.h"

namespace kerb {
namespace {

constexpr float restingPitch = 3, minPitch = -50, maxPitch = 60;
constexpr float usualFieldOfView = 55;
constexpr float lensRadius = 0.24f;    // kept clear of walls; it holds the corners of the near plane
constexpr float teleportDistance = 4;  // metres in a frame
constexpr float mostLag = 0.7f;        // metres of height, or a long fall would leave the picture
constexpr float driftAfter = 1;        // seconds without a look
constexpr float driftPerMetre = 7;     // degrees, for each metre walked across the picture

}  // namespace

OrbitCamera::Framing OrbitCamera::wantedFraming() const {
    switch (state_) {
        case State::Aiming: return {1.9f, 0.62f, 1.62f, 0, 45};
        case State::Scope: return {-1.1f, 0.1f, 1.6f, 0, 13};
        default:
            return besideShoulder ? Framing{3.5f, 0.65f, 1.62f, 1, usualFieldOfView}
                                  : Framing{3.7f, 0.4f, 1.5f, 8, usualFieldOfView};
    }
}

void OrbitCamera::setState(State state) {
    const State before = std::exchange(state_, state);
    if (before == state) return;
    if (before == State::Scope || state == State::Scope)
        framing_ = wantedFraming();  // a glide would pass through the head
    if (before == State::Following) aimingStarted();
}

void OrbitCamera::look(Vec2 turn) {
    if (turn == Vec2(0)) return;
    turn *= wantedFraming().fieldOfView / usualFieldOfView;
    yaw = wrap(yaw + turn.x, 360);
    pitch = clamp(pitch - turn.y, minPitch, maxPitch);
    sinceLook_ = 0;
}

void OrbitCamera::turnTowards(Vec3 point, float share) {
    const Vec3 angles = anglesOf(lookRotation(point - position()));
    yaw = lerpAngle(yaw, angles.y, share);
    pitch = clamp(pitch + deltaAngle(pitch + framing_.tilt, angles.x) * share, minPitch, maxPitch);
    sinceLook_ = 0;
}

void OrbitCamera::snapBehind() {
    yaw = headingOf(target->forward());
    pitch = restingPitch;
    focus_ = lastTarget_ = target->position();
    framing_ = wantedFraming();
    clearance_ = 1;
    mustSnap_ = false;
    place(0);
}

Ray OrbitCamera::aimRay() const {
    const Vec3 forward = object().forward();
    return {position() + forward * std::max(dot(focus_ - position(), forward), 0.f), forward};
}

/// A thumb that is busy walking cannot also look, so the view comes round by itself.
void OrbitCamera::driftBehind(Vec3 moved) {
    sinceLook_ += time::delta();
    if (state_ != State::Following || sinceLook_ < driftAfter || input::usingKeyboard()) return;
    yaw += dot(moved, object().right()) * driftPerMetre;
    pitch = moveTowards(pitch, restingPitch, length(flattened(moved)) * driftPerMetre / 2);
}

void OrbitCamera::onLateFrame() {
    if (!target) return;
    const Vec3 moved = target->position() - lastTarget_;
    lastTarget_ = target->position();
    if (mustSnap_ || length(moved) > teleportDistance) return snapBehind();
    driftBehind(moved);
    place(time::delta());
}

void OrbitCamera::place(float deltaTime) {
    const Framing wanted = wantedFraming();
    for (float Framing::* part :
         {&Framing::distance, &Framing::side, &Framing::height, &Framing::tilt, &Framing::fieldOfView}) {
        framing_.*part = lerp(framing_.*part, wanted.*part, easeRate(11, deltaTime));
    }
    // Height follows loosely, which takes the jolt out of kerbs and jumps.
    const Vec3 feet = target->position();
    focus_ = withY(lerp(focus_, feet, easeRate(22, deltaTime)), lerp(focus_.y, feet.y, easeRate(9, deltaTime)));
    focus_.y = clamp(focus_.y, feet.y - mostLag, feet.y + mostLag);

    const Quat view = euler(pitch + framing_.tilt, yaw, 0);
    const Vec3 pivot = focus_ + axis::up * framing_.height, arm = view * Vec3(framing_.side, 0, -framing_.distance);
    const float room = lensRoom(pivot, lensRadius, arm, layers::scenery);
    clearance_ = std::min(room, lerp(clearance_, room, easeRate(5, deltaTime)));  // in at once, out gently
    object().setPose({pivot + arm * clearance_, view});
    if (!lens || !lens->object().isWithin(object())) return;
    lens->fieldOfView = framing_.fieldOfView;
    lens->magnification = usualFieldOfView / framing_.fieldOfView;
}

}  // namespace kerb
