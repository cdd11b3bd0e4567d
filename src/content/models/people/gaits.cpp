/*
 * Turns the few numbers of a gait into full stances and gathers these into a range of speeds to
 * blend. A stride gives the path of one foot, and Gait::at asks it for both feet half a cycle
 * apart, then adds hips, trunk and arms in time with them. The stances of the range keep the same
 * foot at the same phase, so that neighbouring speeds can be mixed.
 */
#include "content/models/people/gaits.h"

namespace kerb::moves {
namespace {

constexpr float heelStrike = -14;    // pitch of a foot as it lands
constexpr float trackWidth = 0.08f;  // of each foot from the middle

Stance standing(float phase) {
    const float breath = wave(phase), sway = wave(phase + 0.3f);
    Stance stance{.pelvis = {0, 4, 1}, .trunk = {-1 - breath, -2, -1}, .head = {1, 3 * sway, 0}};
    stance.hips += Vec3(0.008f * sway, 0.002f * breath, 0);
    stance.leftHand.z += 0.008f * breath, stance.rightHand.z += 0.008f * breath;
    stance.leftFoot.z = 0.04f, stance.rightFoot.z = -0.04f;
    return stance;
}

}  // namespace

Stride::Foot Stride::footAt(float phase) const {
    // The ground covered during one contact. For the walk this is 1.5 × 0.92 × 0.57, about 0.79 m,
    // which runs from 0.35 ahead of the hips to 0.44 behind.
    const float sweep = speed * seconds * contact, front = sweep * lead, back = front - sweep;
    const float sinceLanding = wrap(phase - 0.25f + contact / 2, 1);
    if (sinceLanding < contact) {
        const float t = sinceLanding / contact;
        return {{0, 0, lerp(front, back, t)}, lerp(heelStrike, 0, t * 5) + toeOff * square(inverseLerp(0.5f, 1, t))};
    }
    // The foot trails on, is lifted early and reaches a little past where it will land.
    const float t = (sinceLanding - contact) / (1 - contact);
    // The second term sets how far the foot overshoots at each end: 3 cm for the walk's lift of
    // 0.05 and 8 cm for the run's 0.3.
    const float z = smoothStep(back, front, t) - (0.02f + 0.2f * lift) * wave(t);
    // The power moves the highest point forward to t = 0.42. The max below removes a tiny negative
    // height from rounding at the end.
    const float y = lift * std::sin(pi * std::pow(t, 0.8f));
    // The extra pitch is 0 at both ends of the swing, so it does not disturb the joins with the
    // contact.
    return {{0, std::max(y, 0.f), z}, smoothStep(toeOff, heelStrike, t) + 60 * y * (1 - t)};
}

Stance Gait::at(float phase) const {
    const Stride::Foot left = stride.footAt(phase), right = stride.footAt(phase + 0.5f);
    const float swing = wave(phase + 0.27f);  // 1 with the left leg and the right arm ahead
    const float twist = 5 + lean / 3;
    const auto hand = [&](float ahead) {
        // The last term is 0 at both ends of the swing and largest in the middle, which bends the
        // hand's path into a shallow arc.
        return lerp(handBack, handAhead, (1 + ahead) / 2) + Vec3(0, -0.045f, 0.02f) * (1 - square(ahead));
    };
    return {
        .hips = {-0.012f * wave(phase), hipHeight - bounce * wave(2 * phase + 0.25f), lean * 0.004f},
        .pelvis = {lean * 0.6f, twist * 0.8f * swing, -2 * wave(phase)},
        .trunk = {lean, -twist * swing, wave(phase)},
        .head = {lean * 0.25f, 0, 0},
        .leftHand = hand(-swing) * Vec3(-1, 1, 1),
        .rightHand = hand(swing),
        .leftElbow = {-0.25f, -0.3f, -1},
        .rightElbow = {0.25f, -0.3f, -1},
        .leftFoot = left.sole - Vec3(trackWidth, 0, 0),
        .rightFoot = right.sole + Vec3(trackWidth, 0, 0),
        .leftToes = {left.pitch, -4, 0},
        .rightToes = {right.pitch, 4, 0},
    };
}

std::vector<AnimatorState::Point> locomotion(const Manner& manner) {
    const auto point = [&](float seconds, float speed, std::function<Stance(float)> plain) {
        // Copies `plain` and `manner`, because the animation keeps this function after the call.
        // An empty manner must be skipped, as calling an empty std::function throws.
        const auto mannered = [=](float phase) {
            Stance stance = plain(phase);
            if (manner) manner(stance, phase);
            return stance;
        };
        return AnimatorState::Point{looping(seconds, mannered, {0, 0, speed}), speed};
    };
    const auto forwards = [&](const Gait& gait) {
        // Holds the gait by reference, so only gaits that live as long as the animations may be
        // passed, such as the constants used below.
        return point(gait.stride.seconds, gait.stride.speed, [&gait](float phase) { return gait.at(phase); });
    };
    const auto backwards = [&](const Gait& gait) {
        // Runs the cycle in reverse about phase 0.25, which maps to itself, so the middle of the
        // contact stays in step with the forward gaits.
        return point(gait.stride.seconds, -gait.stride.speed, [&gait](float phase) { return gait.at(0.5f - phase); });
    };
    // In rising order of speed, from -4.4 through 0 to 7.2.
    return {backwards(run), backwards(walk), point(2.8f, 0, standing), forwards(walk), forwards(run), forwards(sprint)};
}

}  // namespace kerb::moves
