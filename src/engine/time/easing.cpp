#include "engine/time/easing.h"

#include "engine/core/maths.h"

namespace kerb {
namespace {

float pullBack(float t) {
    constexpr float overshoot = 1.70158f;  // dips a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever lower bounces, each a parabola of the same gravity.
float bounce(float t) {
    t *= 2.75f;
    if (t < 1) return t * t;
    if (t < 2) return square(t - 1.5f) + 0.75f;
    if (t < 2.5f) return square(t - 2.25f) + 0.9375f;
    return square(t - 2.625f) + 0.984375f;
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::OutQuart: return 1 - square(left * left);
        case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
        case Ease::InBack: return pullBack(t);
        case Ease::OutBack: return 1 - pullBack(left);
        case Ease::OutBounce: return bounce(t);
    }
    return t;
}

}  // namespace kerb
