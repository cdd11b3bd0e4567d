/*
 * Turns rotations held in each parent's frame into poses in the root's frame, and bends a
 * three-bone limb towards a point. Poses come from walking up the parent table to the hips. The
 * limb solver finds the shoulder or hip that way, places the middle joint by trigonometry, then
 * writes the upper bone's rotation before the lower one's. Postures are passed in and changed in
 * place, while the skeleton itself stays constant.
 */
#include "engine/anim/skeleton.h"

namespace kerb {
namespace {

struct BoneRow {
    std::string_view name;
    Bone parent;
};

using enum Bone;
// Looked up by the enum's number, so the rows must stay in the order of Bone.
constexpr BoneRow boneTable[boneCount] = {
    {"Hips", Hips},
    {"Spine", Hips},
    {"Chest", Spine},
    {"Head", Chest},
    {"LeftUpperArm", Chest},
    {"LeftForearm", LeftUpperArm},
    {"LeftHand", LeftForearm},
    {"RightUpperArm", Chest},
    {"RightForearm", RightUpperArm},
    {"RightHand", RightForearm},
    {"LeftThigh", Hips},
    {"LeftShin", LeftThigh},
    {"LeftFoot", LeftShin},
    {"RightThigh", Hips},
    {"RightShin", RightThigh},
    {"RightFoot", RightShin},
    {"Tail", Hips},
};

/// Of a bone that hangs along `direction` and hinges about `hinge`.
Quat hanging(Vec3 direction, Vec3 hinge) {
    // The columns are where the bone's x, y and z axes go. Both arguments must be unit vectors at
    // right angles. Direction (0, -1, 0) with hinge (1, 0, 0) gives no turn, which is the rest
    // pose.
    return glm::quat_cast(glm::mat3(hinge, -direction, cross(hinge, -direction)));
}

}  // namespace

Bone parentOf(Bone bone) { return boneTable[int(bone)].parent; }
std::string_view nameOf(Bone bone) { return boneTable[int(bone)].name; }

Quat blended(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same rotation, so flipping the sign takes the shorter
    // way round.
    return glm::normalize(from * (1 - share) + to * (dot(from, to) < 0 ? -share : share));
}

void Posture::blend(const Posture& other, float share) {
    if (share <= 0) return;
    hips = lerp(hips, other.hips, share);
    for (int i = 0; i < boneCount; ++i) rotations[i] = blended(rotations[i], other.rotations[i], share);
}

Pose Skeleton::poseOf(Bone bone, const Posture& posture) const {
    // Ends the recursion, which would otherwise never stop, the hips being their own parent.
    if (bone == Hips) return {posture.hips, posture.rotations[Hips]};
    return poseOf(parentOf(bone), posture) * Pose{offset(bone), posture.rotations[bone]};
}

void Skeleton::orient(Posture& posture, Bone bone, Quat rotation) const {
    // Reads the ancestors as they are now, so they must be turned before this bone.
    const Quat parent = bone == Hips ? Quat() : poseOf(parentOf(bone), posture).rotation;
    posture.rotations[bone] = glm::conjugate(parent) * rotation;
}

void Skeleton::reach(Posture& posture, Limb limb, Vec3 end, Vec3 bend) const {
    const Bone upper = boneOf(limb, 0), lower = boneOf(limb, 1);
    const float upperLength = length(offset(lower)), lowerLength = length(offset(boneOf(limb, 2)));
    const Vec3 start = poseOf(upper, posture).position;
    const Vec3 along = normalised(end - start), aside = normalised(projectOnPlane(bend, along));
    if (along == Vec3(0) || aside == Vec3(0)) return;

    // The law of cosines gives the middle joint's place along the line to the end, and off it.
    const float fullStretch = upperLength + lowerLength;
    // Kept above zero for the division below, and just short of straight so that a bend remains.
    const float span = clamp(distance(start, end), 0.15f * fullStretch, 0.999f * fullStretch);
    const float down = (square(upperLength) - square(lowerLength) + square(span)) / (2 * span);
    // With lengths 0.3 and 0.3 and a span of 0.5, the joint lies 0.25 along and about 0.17 aside.
    // Unequal bones can't fold to a very short span; the root is then held at zero.
    const Vec3 middle = along * down + aside * std::sqrt(std::max(square(upperLength) - square(down), 0.f));

    // Elbows fold backwards and knees forwards. The sign makes a hanging limb's hinge +x in both
    // cases.
    const Vec3 hinge = cross(along, isArm(limb) ? aside : -aside);
    orient(posture, upper, hanging(normalised(middle), hinge));
    orient(posture, lower, hanging(normalised(along * span - middle), hinge));
}

Pose Skeleton::endFor(Limb limb, const Pose& grip) const {
    if (!isArm(limb)) return grip * Pose{{0, joints[boneOf(limb, 2)].y, -palm}, {}};
    return grip * Pose{{0, 0, -palm}, euler(-90, 0, 0)};  // at rest the fingers point down
}

}  // namespace kerb
