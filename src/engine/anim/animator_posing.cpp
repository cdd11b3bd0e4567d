// From the animator's states to its bones: layers, fades, aim, look and goals.
#include "engine/anim/animator.h"
#include "engine/core/run_state.h"
#include "engine/render/camera.h"

namespace kerb {
namespace {

constexpr float everyFrameWithin = 22, everyOtherFrameWithin = 55;  // metres from the camera
constexpr float alwaysSeenWithin = 7;                               // a shadow may show where its body does not
constexpr int farInterval = 4, unseenInterval = 12;                 // frames
constexpr float maxHeadTurn = 70;                                   // degrees from the chest

/// The main camera, looked up once a frame for all animators.
Ref<Camera> viewer() {
    struct Viewer {
        long frame = -1;
        Ref<Camera> camera;
    };
    Viewer& known = runState<Viewer>();
    if (known.frame != time::frameCount()) known = {time::frameCount(), Camera::main()};
    return known.camera;
}

}  // namespace

std::vector<Ref<Object>> Animator::rig(const Skeleton& skeleton) {
    skeleton_ = skeleton;
    for (int i = 0; i < boneCount; ++i) {
        const auto which = Bone(i);
        // Parents must come before their children in `Bone`, with the hips first, because each
        // parent is looked up among the bones already added.
        Object& parent = which == Bone::Hips ? object() : bone(parentOf(which));
        bones_[which] = parent.addChild(std::string(nameOf(which)), skeleton.offset(which));
    }
    return {bones_.begin(), bones_.end()};
}

void Animator::poseNow() {
    // Enabling calls this too, possibly before the rig or the controller is there.
    if (!controller_ || !bones_[Bone::Hips]) return;
    chooseStates();
    base_.fadeLeft = upperBody_.fadeLeft = 0;
    pose();
    posed_ = false;  // what is set before its first frame shows at once too
}

bool Animator::dueForPose() {
    int interval = 1;
    if (const Ref<Camera> camera = viewer()) {
        const Vec3 away = position() - camera->position();
        const float range = length(away);
        // Seen means within about 66 degrees of the camera's forward axis, whose cosine is 0.4.
        // Nothing tests for walls in between.
        const bool seen = range < alwaysSeenWithin || dot(away, camera->object().forward()) > 0.4f * range;
        interval = !seen                           ? unseenInterval
                   : range < everyFrameWithin      ? 1
                   : range < everyOtherFrameWithin ? 2
                                                   : farInterval;
    }
    // The count runs on while the interval changes: a body 7 frames into an unseen wait that comes
    // near and into view has an interval of 1 and is posed at once. Without a camera, every frame
    // is due.
    if (++framesSincePose_ < interval && posed_) return false;
    framesSincePose_ = 0;
    return true;
}

Posture Animator::sample(const Track& track) const {
    const Mix mix = mixOf(*track.state);
    Posture posture = mix.first->sample(track.time);
    if (mix.share > 0) posture.blend(mix.second->sample(track.time), mix.share);
    return posture;
}

void Animator::pose() {
    Posture posture = sample(base_);
    posture.blend(base_.fadingFrom, base_.fadeShare());
    // Kept before the upper body, aim, look and goals are added, or a later fade would start from
    // a posture that already holds them and apply them twice.
    base_.shown = posture;
    layUpperBody(posture);
    if (aim != Vec2(0) || legTurn != 0) turnTrunk(posture);
    if (lookTarget && lookWeight > 0) turnHead(posture);
    // Goals come last, because turning the trunk moves the shoulders from which the arms reach.
    for (int limb = 0; limb < limbCount; ++limb) holdGoal(posture, Limb(limb));

    // The hips alone take a position; the other bones keep the offsets they were rigged with and
    // only turn.
    bone(Bone::Hips).setLocalPose({posture.hips, posture.rotations[Bone::Hips]});
    for (int i = 1; i < boneCount; ++i) bones_[i]->setLocalRotation(posture.rotations[i]);
    posed_ = true;
}

void Animator::layUpperBody(Posture& posture) {
    // The loops need every bone of the trunk, head and arms to lie between these two in `Bone`,
    // and no leg bone among them.
    constexpr int first = int(Bone::Spine), last = int(Bone::RightHand);
    if (upperBody_.state) {
        // The trunk keeps its bearing to the root, so that a gun stays steady over swinging hips.
        Posture layer = sample(upperBody_);
        // Taken from the layer's own hips. The copied rotations are relative to their parents, so
        // without restoring this the spine would swing with the base's hips.
        const Quat spine = skeleton_.poseOf(Bone::Spine, layer).rotation;
        for (int i = first; i <= last; ++i) posture.rotations[i] = layer.rotations[i];
        skeleton_.orient(posture, Bone::Spine, spine);
    }
    // Runs without a state too: after `enter` with null, the old arms melt into the base over the
    // fade.
    if (const float share = upperBody_.fadeShare(); share > 0) {
        for (int i = first; i <= last; ++i) {
            posture.rotations[i] = blended(posture.rotations[i], upperBody_.fadingFrom.rotations[i], share);
        }
    }
    // Stored even while the layer is idle, so that a state coming in fades from the arms the base
    // was showing.
    upperBody_.shown = posture;
}

void Animator::turnTrunk(Posture& posture) const {
    // Both bearings are read before the hips turn, so the trunk does not inherit `legTurn`. With
    // an aim yaw of 40 and a `legTurn` of 20, the hips turn by 20, the spine by 30 and the chest
    // by 40.
    const Quat spine = skeleton_.poseOf(Bone::Spine, posture).rotation;
    const Quat chest = skeleton_.poseOf(Bone::Chest, posture).rotation;
    posture.rotations[Bone::Hips] = euler(0, legTurn, 0) * posture.rotations[Bone::Hips];
    skeleton_.orient(posture, Bone::Spine, euler(aim.x / 2, (aim.y + legTurn) / 2, 0) * spine);
    skeleton_.orient(posture, Bone::Chest, euler(aim.x, aim.y, 0) * chest);
}

void Animator::turnHead(Posture& posture) const {
    const Pose head = skeleton_.poseOf(Bone::Head, posture);
    const Quat looking = lookRotation(object().pointToLocal(lookTarget->position()) - head.position);
    // The limit is measured from the chest after aiming. A target 100 degrees away turns the head
    // 70 and no further.
    const Quat possible = rotateTowards(skeleton_.poseOf(Bone::Chest, posture).rotation, looking, maxHeadTurn);
    skeleton_.orient(posture, Bone::Head, slerp(head.rotation, possible, lookWeight));
}

void Animator::holdGoal(Posture& posture, Limb limb) const {
    const Goal& goal = goals_[int(limb)];
    // A `positionWeight` of 0 switches the whole goal off, including its rotation.
    if (!goal.target || goal.positionWeight <= 0) return;
    const Bone end = boneOf(limb, 2);
    // Brought into the object's space, in which the skeleton's poses are given. The conjugate
    // serves as the inverse because rotations are unit quaternions.
    const Pose grip{object().pointToLocal(goal.target->position()),
                    glm::conjugate(rotation()) * goal.target->rotation()};
    const Pose free = skeleton_.poseOf(end, posture), held = skeleton_.endFor(limb, grip);
    const Vec3 splay(isLeft(limb) ? -0.3f : 0.3f, 0, 0);  // clears the ribs, or a fuel tank
    skeleton_.reach(posture, limb, lerp(free.position, held.position, goal.positionWeight), naturalBend(limb) + splay);
    // Bending the limb also turns its end, so the rotation is read again after `reach` and set
    // last.
    skeleton_.orient(posture, end, slerp(skeleton_.poseOf(end, posture).rotation, held.rotation, goal.rotationWeight));
}

}  // namespace kerb
