/*
 * Turns stances into postures and wraps them as animations. The trunk is oriented first, then the
 * arms reach from where it leaves the shoulders and the legs reach for the feet. Keyframes are
 * mixed as stances and solved afterwards, so a foot with the same target in two keys stays planted
 * between them.
 */
#include "content/models/people/stance.h"

namespace kerb::moves {
namespace {

constexpr float ballOfFoot = 0.13f, heel = -0.06f;  // metres ahead of the ankle

Vec3 mirroredPoint(Vec3 point) { return {-point.x, point.y, point.z}; }
Vec3 mirroredAngles(Vec3 angles) { return {angles.x, -angles.y, -angles.z}; }

// The pivot keeps its place on the ground, turned by the yaw alone, while the ankle swings about
// it by the full angles. With no pitch or roll, either pivot puts the ankle 0.08 above the sole.
void placeFoot(const Skeleton& skeleton, Posture& posture, Limb limb, Vec3 sole, Vec3 toes) {
    const Bone foot = boneOf(limb, 2);
    const Vec3 pivot(0, 0, toes.x > 0 ? ballOfFoot : heel), ankle(0, skeleton.joints[foot].y, 0);
    const Quat heading = euler(0, toes.y, 0);
    skeleton.reach(posture, limb, sole + heading * pivot + euler(toes) * (ankle - pivot), heading * Vec3(0, 0.3f, 1));
    skeleton.orient(posture, foot, euler(toes));
}

// The offset is added in the root's axes, not the chest's. The shoulder is read from the posture,
// so the trunk must be oriented before this.
void placeHand(const Skeleton& skeleton, Posture& posture, Limb limb, Vec3 fromShoulder, Vec3 elbow) {
    skeleton.reach(posture, limb, skeleton.poseOf(boneOf(limb, 0), posture).position + fromShoulder, elbow);
}

}  // namespace

const Skeleton& humanSkeleton() {
    static const Skeleton skeleton = [] {
        Skeleton human;
        human.joints[Bone::Hips] = human.joints[Bone::Tail] = {0, 0.97f, 0};
        human.joints[Bone::Spine] = {0, 1.07f, 0};
        human.joints[Bone::Chest] = {0, 1.23f, 0};
        human.joints[Bone::Head] = {0, 1.54f, 0};
        const float armHeights[] = {1.44f, 1.155f, 0.895f}, legHeights[] = {0.93f, 0.51f, 0.08f};
        for (int i = 0; i < limbCount; ++i) {
            const auto limb = Limb(i);
            const float x = (isArm(limb) ? 0.195f : 0.092f) * (isLeft(limb) ? -1.f : 1.f);
            for (int joint = 0; joint < 3; ++joint) {
                human.joints[boneOf(limb, joint)] = {x, (isArm(limb) ? armHeights : legHeights)[joint], 0};
            }
        }
        return human;
    }();
    return skeleton;
}

// Filled by position, so the order must follow the fields of Stance, with right-hand values in the
// left-hand places: a right foot at x = 0.5 becomes a left foot at -0.5.
Stance Stance::mirrored() const {
    return {mirroredPoint(hips),      mirroredAngles(pelvis),  mirroredAngles(trunk),     mirroredAngles(head),
            mirroredPoint(rightHand), mirroredPoint(leftHand), mirroredPoint(rightElbow), mirroredPoint(leftElbow),
            mirroredPoint(rightFoot), mirroredPoint(leftFoot), mirroredAngles(rightToes), mirroredAngles(leftToes)};
}

Stance Stance::towards(const Stance& other, float share) const {
    using S = Stance;
    Stance mixed;
    // A field missing from this list would keep the default stance's value.
    for (Vec3 S::* part : {&S::hips, &S::pelvis, &S::trunk, &S::head, &S::leftHand, &S::rightHand, &S::leftElbow,
                           &S::rightElbow, &S::leftFoot, &S::rightFoot, &S::leftToes, &S::rightToes}) {
        mixed.*part = lerp(this->*part, other.*part, share);
    }
    return mixed;
}

Posture Stance::solve(const Skeleton& skeleton) const {
    Posture posture{.hips = hips};
    skeleton.orient(posture, Bone::Hips, euler(pelvis));
    skeleton.orient(posture, Bone::Spine, euler(lerp(pelvis, trunk, 0.6f)));
    skeleton.orient(posture, Bone::Chest, euler(trunk));
    skeleton.orient(posture, Bone::Head, euler(head));
    placeHand(skeleton, posture, Limb::LeftHand, leftHand, leftElbow);
    placeHand(skeleton, posture, Limb::RightHand, rightHand, rightElbow);
    placeFoot(skeleton, posture, Limb::LeftFoot, leftFoot, leftToes);
    placeFoot(skeleton, posture, Limb::RightFoot, rightFoot, rightToes);
    return posture;
}

// Needs at least two keys, in rising phase. With keys at 0, 0.45 and 1, phase 0.6 falls in the
// second pair, at a share of 0.27 before easing.
Stance stanceAt(const std::vector<Keyframe>& keys, float phase) {
    std::size_t next = 1;
    while (next + 1 < keys.size() && keys[next].phase < phase) ++next;
    const Keyframe &from = keys[next - 1], &to = keys[next];
    return from.stance.towards(to.stance, smoothStep(0, 1, inverseLerp(from.phase, to.phase, phase)));
}

AnimationPtr once(float seconds, std::vector<Keyframe> keys, Vec3 velocity) {
    const auto author = [keys = std::move(keys)](float phase) { return stanceAt(keys, phase).solve(); };
    return std::make_shared<Animation>(seconds, Animation::Ending::Holds, author, velocity);
}

AnimationPtr looping(float seconds, std::function<Stance(float)> stance, Vec3 velocity) {
    const auto author = [stance = std::move(stance)](float phase) { return stance(phase).solve(); };
    return std::make_shared<Animation>(seconds, Animation::Ending::Loops, author, velocity);
}

// The feet keep their targets, so the legs take up the 3 mm rise. The wave ends where it began, so
// the loop closes without a jump.
AnimationPtr holding(const Stance& stance, float seconds) {
    return looping(seconds, [stance](float phase) {
        Stance breathing = stance;
        breathing.hips.y += 0.003f * wave(phase);
        breathing.trunk.x -= 1.2f * wave(phase);
        return breathing;
    });
}

}  // namespace kerb::moves
