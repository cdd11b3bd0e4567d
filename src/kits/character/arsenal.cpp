/*
 * Keeps one gun in hand and turns the trunk to its aim. Aiming renews a short timer; while it
 * runs, onFrame raises lift_ to 1, and only then does fireAt shoot, which is why it has to be
 * called repeatedly. Changing slots starts all of this from zero.
 */
#include "kits/character/arsenal.h"

#include "engine/anim/animator.h"

namespace kerb {
namespace {

constexpr float raiseSeconds = 0.14f, lingerSeconds = 0.7f;
constexpr float shoulderAboveHips = 0.48f;
constexpr float maxPitch = 55, maxTwist = 135;  // degrees of the trunk
constexpr float kickPerSecondOfInterval = 14;   // degrees: slow guns kick hardest

}  // namespace

void Arsenal::onCreate() {
    animator_ = get<Animator>();
    hold(slot_);
}

Ref<Gun> Arsenal::gun() const { return slot_ >= 0 && slot_ < std::ssize(guns) ? guns[slot_] : Ref<Gun>(); }

void Arsenal::hold(int slot) {
    slot_ = slot;
    for (const Ref<Gun>& carried : guns) {
        if (carried) carried->object().setActive(carried == gun());
    }
    raisedFor_ = lift_ = recoil_ = 0;
    // onFrame does nothing without a gun, so this call is what clears "Armed" when the hands
    // become empty. The first hold may come before onCreate has found the animator.
    if (animator_) animate();
}

void Arsenal::equip(int slot) {
    hold(slot);
    equipped(slot);
}

void Arsenal::changeWeapon(int slot) {
    equip(slot);
    slotSelected(slot);
}

void Arsenal::aimAt(Vec3 point) {
    aimPoint_ = point;
    if (gun()) raisedFor_ = lingerSeconds;
}

bool Arsenal::fireAt(Vec3 point) {
    aimAt(point);
    // With empty hands lift_ stays at the 0 that hold gave it, so this returns before gun() is
    // used.
    if (lift_ < 1 || !gun()->fireAt(point)) return false;
    // An interval of 0.1 s kicks by 2.9 degrees; one of 1 s would give 15.5 and is held to 12.
    recoil_ = std::min(1.5f + gun()->interval * kickPerSecondOfInterval, 12.f);
    return true;
}

void Arsenal::onFrame() {
    if (!gun()) return;
    raisedFor_ -= time::delta();
    lift_ = moveTowards(lift_, raised() && !gun()->reloading(), time::delta() / raiseSeconds);
    recoil_ *= 1 - easeRate(12, time::delta());
    animate();
}

void Arsenal::onDisable() { animator_->aim = {}; }

void Arsenal::animate() {
    animator_->setBool("Armed", bool(gun()));
    animator_->setBool("Aiming", raised());
    animator_->setBool("Reloading", gun() && gun()->reloading());

    const float height = animator_->bone(Bone::Hips).localPosition().y + shoulderAboveHips;
    const Vec3 line = object().pointToLocal(aimPoint_) - Vec3(0, height, 0);
    const float pitch = clamp(-degrees(std::atan2(line.y, length(flattened(line)))), -maxPitch, maxPitch);
    // Upward pitch is negative, so subtracting the recoil lifts the muzzle. Scaling by lift_
    // blends the trunk in and out as the gun rises and falls.
    animator_->aim = Vec2(pitch - recoil_, clamp(deltaAngle(0, headingOf(line)), -maxTwist, maxTwist)) * lift_;
}

}  // namespace kerb
