#include "engine/scene/component.h"

namespace kerb {

void Object::markMoved() {
    if (std::exchange(world_.stale, true)) return;  // below a stale object all are stale
    for (const auto& child : children_) child->markMoved();
    for (const auto& component : components_) {
        if (component->hasHook(Hook::Move) && component->live()) component->onMove();
    }
}

const Object::WorldTransform& Object::refreshWorld() const {
    if (parent_) {
        const WorldTransform& above = parent_->world();
        world_.pose = above.pose * Pose{local_.position * above.scale, local_.rotation};
        world_.scale = above.scale * localScale_;
    } else {
        world_.pose = local_;
        world_.scale = localScale_;
    }
    ++world_.version;
    world_.stale = false;
    return world_;
}

void Object::setLocalPose(const Pose& pose) {
    if (!isFinite(pose.position) || !isFinite(pose.rotation)) return reportFault(path(), "a pose that is not finite");
    if (pose.position == local_.position && pose.rotation == local_.rotation) return;
    local_ = pose;
    // Rotations drift from unit length as they are multiplied; exact ones are kept exact for comparing.
    if (std::abs(dot(pose.rotation, pose.rotation) - 1) > 1e-6f) local_.rotation = glm::normalize(pose.rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (!isFinite(scale)) return reportFault(path(), "a scale that is not finite");
    if (std::exchange(localScale_, scale) != scale) markMoved();
}

void Object::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->pointToLocal(position) : position); }

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::setPose(const Pose& pose) {
    setLocalPose(parent_
                     ? Pose{parent_->pointToLocal(pose.position), glm::conjugate(parent_->rotation()) * pose.rotation}
                     : pose);
}

Vec3 Object::pointToLocal(Vec3 world) const {
    const Vec3 scaled = directionToLocal(world - position()), by = scale();
    const auto unscaled = [&](int i) { return by[i] != 0 ? scaled[i] / by[i] : 0; };
    return {unscaled(0), unscaled(1), unscaled(2)};
}

void Object::rotateAround(Vec3 point, Vec3 about, float angle) {
    const Quat turn = angleAxis(angle, about);
    setPose({point + turn * (position() - point), turn * rotation()});
}

}  // namespace kerb
