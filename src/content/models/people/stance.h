// How animations are written: as stances, which say where hands and feet are and leave the joints to be solved.
#pragma once

#include "engine/anim/animation.h"

namespace kerb::moves {

const Skeleton& humanSkeleton();

/// The default stands at ease. Angles are pitch, yaw and roll in the root's frame.
struct Stance {
    Vec3 hips{0, 0.962f, 0};
    Vec3 pelvis, trunk, head;                                               // angles
    Vec3 leftHand{-0.06f, -0.53f, 0.04f}, rightHand{0.06f, -0.53f, 0.04f};  // the wrists, from the shoulders
    Vec3 leftElbow = naturalBend(Limb::LeftHand), rightElbow = naturalBend(Limb::RightHand);  // where they point
    Vec3 leftFoot{-0.13f, 0, 0}, rightFoot{0.13f, 0, 0};  // the soles, below the ankles
    Vec3 leftToes{0, -9, 0}, rightToes{0, 9, 0};          // angles; a pitch rolls the foot on its ball or its heel

    /// Left for right.
    Stance mirrored() const;
    /// Moves a share of the way to `other`.
    Stance towards(const Stance& other, float share) const;
    Posture solve(const Skeleton& skeleton = humanSkeleton()) const;
};

struct Keyframe {
    float phase;
    Stance stance;
};

/// Eases from each keyframe to the next.
Stance stanceAt(const std::vector<Keyframe>& keys, float phase);
AnimationPtr once(float seconds, std::vector<Keyframe> keys, Vec3 velocity = {});
AnimationPtr looping(float seconds, std::function<Stance(float phase)> stance, Vec3 velocity = {});
/// Held, but breathing.
AnimationPtr holding(const Stance& stance, float seconds = 3);

/// One turn of a sine for each unit of `phase`.
inline float wave(float phase) { return std::sin(2 * pi * phase); }

}  // namespace kerb::moves
