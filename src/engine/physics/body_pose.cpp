// A body and its object each move the other. Between steps the object lags the body by up to a step.
#include "engine/physics/body.h"
#include "engine/time/frame_clock.h"

namespace kerb::physics {
namespace {

constexpr float longestNudge = 0.5f;    // metres; anything more is a teleport
constexpr float widestNudge = 30;       // degrees
constexpr float fastestKinematic = 80;  // m/s; anything more is a teleport, and shoves nothing

}  // namespace

void Body::placeAtObject() {
    const Object& object = settings.object();
    previous_ = current_ = shown_ = sighted_ = object.pose();
    shownVersion_ = object.poseVersion();
    sightedAt_ = frameClock().now;
    frameMotion_ = {};
    gliding_ = false;
    wake();
}

void Body::carry(Vec3 offset) {
    adoptMoves();
    Object& object = settings.object();
    object.move(offset);
    for (Pose* pose : {&previous_, &current_, &sighted_}) pose->position += offset;
    shown_ = object.pose();
    shownVersion_ = object.poseVersion();
}

void Body::adoptMoves() {
    const Object& object = settings.object();
    if (std::exchange(shownVersion_, object.poseVersion()) == object.poseVersion()) return;
    const Pose now = object.pose(), before = std::exchange(shown_, now);
    const Vec3 offset = now.position - before.position;
    if (offset == Vec3(0) && now.rotation == before.rotation) return;
    wake();

    if (kinematic || length(offset) > longestNudge) {
        previous_ = current_ = now;
        return;
    }
    // The game corrected the lagging pose. Passing on only the correction keeps the progress not yet shown.
    const Quat turn = now.rotation * glm::conjugate(before.rotation);
    const bool nudged = angleBetween(now.rotation, before.rotation) < widestNudge;
    for (Pose* pose : {&previous_, &current_}) {
        pose->position = now.position + (pose->position - before.position);
        pose->rotation =
            nudged && pose->rotation != before.rotation ? glm::normalize(turn * pose->rotation) : now.rotation;
    }
}

void Body::show(float fraction) {
    Object& object = settings.object();
    // A body above may have carried the object off. A kinematic body goes along; any other stays where it is.
    const bool carried = object.poseVersion() != shownVersion_;
    if (!gliding_ && (kinematic || !carried)) return adoptMoves();

    Pose pose = current_;
    if (fraction < 1 && settings.interpolate) {
        pose.position = previous_.position + (current_.position - previous_.position) * fraction;
        if (previous_.rotation != current_.rotation)
            pose.rotation = slerp(previous_.rotation, current_.rotation, fraction);
    }
    object.setPose(pose);
    shown_ = object.pose();
    shownVersion_ = object.poseVersion();
}

Body::Motion Body::motionSinceSighting(float seconds) {
    const Pose before = std::exchange(sighted_, current_);
    const Vec3 linear = (current_.position - before.position) / seconds;
    if (length(linear) > fastestKinematic) return {};
    if (current_.rotation == before.rotation) return {linear, {}};
    const Quat turn = current_.rotation * glm::conjugate(before.rotation);
    const Vec3 angular = Vec3(turn.x, turn.y, turn.z) * (2 * sign(turn.w) / seconds);  // exact for small turns
    return {linear, clampLength(angular, settings.maxAngularSpeed)};
}

void Body::measureFrameMotion() {
    // Frames and steps differ in length, so motion made in frames is timed by frames.
    const double now = frameClock().now;
    if (kinematic && now > sightedAt_) frameMotion_ = motionSinceSighting(float(now - std::exchange(sightedAt_, now)));
}

void Body::depart() {
    previous_ = current_;
    gliding_ = wantedPosition || wantedRotation;
    current_ = {wantedPosition.value_or(current_.position), wantedRotation.value_or(current_.rotation)};
    wantedPosition.reset();
    wantedRotation.reset();
    if (!kinematic) return;

    const Motion stepMotion = motionSinceSighting(time::stepLength);
    velocity = frameMotion_.velocity + stepMotion.velocity;
    spin = frameMotion_.spin + stepMotion.spin;
}

}  // namespace kerb::physics
