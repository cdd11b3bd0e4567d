#include "engine/anim/ragdoll.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"

namespace kerb {
namespace {

using enum Bone;

constexpr float leastSeconds = 1.5f, mostSeconds = 6;  // of tumbling
constexpr float flailShare = 0.35f;                    // of the body's speed, given to each piece at random
constexpr float stillSpeed = 0.12f;                    // m/s

/// A capsule from a bone's joint, upwards when `length` is positive, tied to the piece listed at `parent`.
struct Segment {
    Bone bone;
    int parent;
    float length, radius, mass;
    Freedom pitch, yaw, roll;
};

constexpr Freedom stiff = Freedom::locked();
constexpr Segment segments[] = {
    {Hips, 0, 0.1f, 0.12f, 14},
    {Spine, 0, 0.42f, 0.125f, 18, {-20, 45}, {-25, 25}, {-20, 20}},
    {Head, 1, 0.26f, 0.1f, 5, {-35, 40}, {-50, 50}, {-25, 25}},
    {LeftUpperArm, 1, -0.29f, 0.055f, 4, {-130, 45}, {-40, 40}, {-80, 5}},
    {LeftForearm, 3, -0.36f, 0.045f, 3, {-130, 0}, stiff, stiff},
    {RightUpperArm, 1, -0.29f, 0.055f, 4, {-130, 45}, {-40, 40}, {-5, 80}},
    {RightForearm, 5, -0.36f, 0.045f, 3, {-130, 0}, stiff, stiff},
    {LeftThigh, 0, -0.42f, 0.08f, 7, {-85, 20}, {-25, 25}, {-35, 5}},
    {LeftShin, 7, -0.5f, 0.065f, 5, {0, 120}, stiff, stiff},
    {RightThigh, 0, -0.42f, 0.08f, 7, {-85, 20}, {-25, 25}, {-5, 35}},
    {RightShin, 9, -0.5f, 0.065f, 5, {0, 120}, stiff, stiff},
};

}  // namespace

void Ragdoll::goLimp(Vec3 velocity) {
    if (std::exchange(limp_, true)) return;
    Animator& animator = *get<Animator>();
    animator.setEnabled(false);
    if (!object().active()) return;

    // Joints measure their limits from where they wake, so the pieces wake at rest and only then take the pose.
    {
        const Construction construction;
        for (const Segment& segment : segments) {
            Object& piece = Object::create("Limp " + std::string(nameOf(segment.bone)),
                                           object().pointToWorld(animator.skeleton().joints[segment.bone]), rotation());
            piece.setLayer(layer);
            piece.add<CapsuleCollider>(segment.radius, std::max(std::abs(segment.length), 2 * segment.radius),
                                       Vec3(0, segment.length / 2, 0));
            auto& body = piece.add<RigidBody>(segment.mass);
            body.setInertia(Vec3(segment.mass * 0.025f));  // heavier to turn than life, which keeps thin limbs calm
            body.drag = 0.15f, body.angularDrag = 1.6f, body.maxAngularSpeed = 14;
            if (segment.bone != Hips) {
                auto& joint = piece.add<Joint>();
                joint.connectedBody = pieces_[segment.parent].body;
                joint.turning = {segment.pitch, segment.yaw, segment.roll};
            }
            pieces_.push_back({segment.bone, body});
        }
    }
    for (const Piece& piece : pieces_) {
        piece.body->object().setPose(animator.bone(piece.bone).pose());
        // The higher the faster, so that the body topples instead of sliding off upright.
        const float height = piece.body->position().y - position().y;
        const Vec3 flail = dice().insideSphere() * (flailShare * length(velocity));
        piece.body->setVelocity(velocity * lerp(0.55f, 1.2f, height / 1.5f) + flail);
    }
    tumbling_ = run(tumble());
}

Routine Ragdoll::tumble() {
    const auto moving = [](const Piece& piece) { return piece.body->speed() > stillSpeed; };
    for (float elapsed = 0; elapsed < mostSeconds; elapsed += time::delta()) {
        co_await nextFrame();
        followBodies();
        if (elapsed > leastSeconds && std::ranges::none_of(pieces_, moving)) break;
    }
    tumbling_ = {};
    removeBodies();
}

void Ragdoll::followBodies() {
    const Animator& animator = *get<Animator>();
    const Vec3 hips = pieces_.front().body->position();
    object().setPosition(withY(hips, std::min(position().y, hips.y)));  // for whatever follows the owner
    animator.bone(Hips).setPosition(hips);
    animator.bone(Chest).setLocalRotation({});
    for (const Piece& piece : pieces_) animator.bone(piece.bone).setRotation(piece.body->rotation());
}

void Ragdoll::removeBodies() {
    tumbling_.stop();
    for (const Piece& piece : std::exchange(pieces_, {})) {
        if (piece.body) piece.body->object().destroy();
    }
}

void Ragdoll::recover() {
    removeBodies();
    if (std::exchange(limp_, false)) get<Animator>()->setEnabled(true);
}

}  // namespace kerb
