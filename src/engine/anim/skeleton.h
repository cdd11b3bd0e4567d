#pragma once

#include <array>
#include <string_view>

#include "engine/core/maths.h"

namespace kerb {

/// The one body plan, parents first. On an animal the arms are the forelegs.
enum class Bone {
    Hips,
    Spine,
    Chest,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Tail,
};
inline constexpr int boneCount = int(Bone::Tail) + 1;

/// A chain of three bones, named for its end.
enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };
inline constexpr int limbCount = 4;

/// The hips are their own parent.
Bone parentOf(Bone bone);
std::string_view nameOf(Bone bone);
/// `joint` 0 is the shoulder or hip, 1 the elbow or knee, 2 the wrist or ankle.
constexpr Bone boneOf(Limb limb, int joint) { return Bone(int(Bone::LeftUpperArm) + 3 * int(limb) + joint); }
constexpr bool isArm(Limb limb) { return limb <= Limb::RightHand; }
constexpr bool isLeft(Limb limb) { return int(limb) % 2 == 0; }

/// One value a bone.
template <class T> struct PerBone : std::array<T, boneCount> {
    using std::array<T, boneCount>::operator[];
    T& operator[](Bone bone) { return (*this)[int(bone)]; }
    const T& operator[](Bone bone) const { return (*this)[int(bone)]; }
};

/// Where an elbow or a knee points when nothing says otherwise.
constexpr Vec3 naturalBend(Limb limb) {
    const float out = isLeft(limb) ? -1 : 1;
    return isArm(limb) ? Vec3(0.35f * out, -0.6f, -0.7f) : Vec3(0.1f * out, 0.3f, 1);
}

/// A cheap blend, as good as any between rotations that lie close together.
Quat blended(Quat from, Quat to, float share);

/// How a body is held at one moment.
struct Posture {
    Vec3 hips;                // in the root's frame
    PerBone<Quat> rotations;  // each in its parent's frame

    /// Moves a share of the way to `other`.
    void blend(const Posture& other, float share);
};

/// A body's proportions. At rest no bone is turned, and every limb hangs straight down.
struct Skeleton {
    PerBone<Vec3> joints;  // at rest, in the root's frame
    float palm = 0.07f;    // metres from the wrist to the middle of a grip

    /// From the parent's joint.
    Vec3 offset(Bone bone) const { return bone == Bone::Hips ? joints[bone] : joints[bone] - joints[parentOf(bone)]; }
    /// In the root's frame.
    Pose poseOf(Bone bone, const Posture& posture) const;
    /// Bends a limb so that its wrist or ankle comes as near to `end` as it can, with the elbow or knee towards `bend`.
    void reach(Posture& posture, Limb limb, Vec3 end, Vec3 bend) const;
    /// Turns one bone to a rotation in the root's frame.
    void orient(Posture& posture, Bone bone, Quat rotation) const;
    /// The pose of the wrist or ankle that puts the palm or sole at `grip`, with the fingers or toes along its forward
    /// axis.
    Pose endFor(Limb limb, const Pose& grip) const;
};

}  // namespace kerb
