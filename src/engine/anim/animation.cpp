/*
 * Works an authored movement out into evenly spaced postures when first sampled, then answers each
 * time by blending the two nearest.
 */
#include "engine/anim/animation.h"

namespace kerb {
namespace {

constexpr int spans = 32;  // between the frames of any animation

}  // namespace

Animation::Animation(float seconds, Ending ending, Author author, Vec3 velocity)
    : seconds(seconds), ending(ending), velocity(velocity), author_(std::move(author)) {}

Posture Animation::sample(float time) const {
    if (frames_.empty()) {
        for (int i = 0; i <= spans; ++i) frames_.push_back(author_(float(i) / spans));
    }
    const float place = (ending == Ending::Loops ? wrap(time, 1) : clamp01(time)) * spans;
    // A holding animation at time 1 gives place 32, so the cap picks frame 31 blended fully into
    // 32.
    const int frame = std::min(int(place), spans - 1);
    Posture posture = frames_[frame];
    posture.blend(frames_[frame + 1], place - float(frame));
    return posture;
}

}  // namespace kerb
