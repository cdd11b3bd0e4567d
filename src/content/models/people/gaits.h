// Walking and running, from a few numbers each. A foot on the ground moves back at exactly the gait's speed.
#pragma once

#include "content/models/people/stance.h"

namespace kerb::moves {

/// One leg's cycle.
struct Stride {
    float speed;    // m/s
    float seconds;  // for a step of each foot
    float contact;  // the share of that for which a foot is down
    float lead;     // the share of the sweep that lies ahead of the hips
    float lift;     // of the swinging foot, metres
    float toeOff;   // its pitch as it leaves the ground

    struct Foot {
        Vec3 sole;
        float pitch;
    };
    /// The middle of the contact is at phase 0.25 in every stride, so that any two mix in step.
    Foot footAt(float phase) const;
};

struct Gait {
    Stride stride;
    float hipHeight;
    float bounce;  // metres; above 0 the hips are highest over the planted foot, as in a walk
    float lean;
    Vec3 handBack, handAhead;  // the ends of the right arm's swing

    Stance at(float phase) const;
};

inline constexpr Gait walk{
    {1.5f, 0.92f, 0.57f, 0.44f, 0.05f, 46}, 0.953f, 0.014f, 3, {0.06f, -0.5f, -0.17f}, {0.02f, -0.45f, 0.25f}};
inline constexpr Gait run{
    {4.4f, 0.66f, 0.3f, 0.38f, 0.3f, 62}, 0.945f, -0.027f, 11, {0.08f, -0.36f, -0.17f}, {-0.06f, -0.13f, 0.3f}};
inline constexpr Gait sprint{
    {7.2f, 0.54f, 0.24f, 0.34f, 0.44f, 72}, 0.93f, -0.026f, 21, {0.08f, -0.29f, -0.3f}, {-0.06f, -0.03f, 0.33f}};

/// A change made to every stance of a cycle: how someone carries themselves.
using Manner = std::function<void(Stance& stance, float phase)>;

/// Standing, walking and running, forwards and backwards, each at its speed.
std::vector<AnimatorState::Point> locomotion(const Manner& manner = {});

}  // namespace kerb::moves
