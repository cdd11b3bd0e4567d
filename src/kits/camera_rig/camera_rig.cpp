/*
 * Moves the object after `Follow` and then turns it to `LookAt`, so that the aim is taken from the
 * new position. Smoothing goes through catchUp, which gives 1, the whole way at once, while
 * settled_ is false; a cut is therefore one frame without lag, and settled_ may only be set after
 * both steps.
 */
#include "kits/camera_rig/camera_rig.h"

#include "kits/camera_rig/lens_room.h"

namespace kerb {
namespace {

constexpr float lensRadius = 0.4f;  // metres
constexpr float returnLag = 0.4f;   // seconds, once an obstacle has gone

}  // namespace

float CameraRig::catchUp(float lag) const { return settled_ && lag > 0 ? easeRate(1 / lag, time::delta()) : 1; }

void CameraRig::onLateFrame() {
    if (std::exchange(followed_, Follow) != Follow) cut();
    if (Follow) follow();
    if (LookAt) {
        const Vec3 sight = normalised(LookAt->position() + lookOffset - position());
        if (sight != Vec3(0)) object().setRotation(slerp(rotation(), lookRotation(sight), catchUp(aimLag)));
    }
    settled_ = true;
}

void CameraRig::follow() {
    const Quat axes = binding == Binding::Target    ? Follow->rotation()
                      : binding == Binding::Heading ? euler(0, headingOf(Follow->forward()), 0)
                                                    : Quat();
    anchor_ = {lerp(anchor_.position, Follow->position(), catchUp(followLag)),
               slerp(anchor_.rotation, axes, catchUp(turnLag))};
    object().setPosition(clearOfObstacles(anchor_.toWorld(followOffset)));
}

Vec3 CameraRig::clearOfObstacles(Vec3 wanted) {
    if (obstacles.bits == 0) return wanted;
    const Vec3 subject = Follow->position() + lookOffset, way = wanted - subject;
    // Coming nearer is immediate and going back is eased. If an obstacle leaves 0.4 of the way,
    // reach_ drops to 0.4 at once; when it has gone, a catch-up of 0.1 gives 0.46 in the next
    // frame.
    reach_ = std::min(lensRoom(subject, lensRadius, way, obstacles, Follow), lerp(reach_, 1, catchUp(returnLag)));
    return subject + way * reach_;
}

}  // namespace kerb
