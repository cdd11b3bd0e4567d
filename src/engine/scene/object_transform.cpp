#include "engine/scene/component.h"

namespace kerb {

Object* Object::startOfBranch() const {
    return !parent_ || !parent_->parent_ ? const_cast<Object*>(this) : parent_->branch_;
}

void Object::markMoved() {
    branch_->branchMoves_ = ++moves_;
    if (!parent_) {  // a top object moves every branch below it
        for (const auto& child : children_) child->branchMoves_ = moves_;
    }
    moved_ = true;
    if (watched_) tellMoved();
}

// What is unread below an unread object is unread too, so the walk stops there.
void Object::tellMoved() {
    if (std::exchange(unread_, true)) return;
    for (const auto& child : children_) {
        if (child->watched_) child->tellMoved();
    }
    for (Component* hearer : hearers_) {
        if (hearer->live()) hearer->onMove();
    }
}

const Object::WorldTransform& Object::checkWorld() const {
    if (parent_) {
        const WorldTransform& above = parent_->world();
        if (moved_ || above.version != basis_) {
            world_.pose = above.pose * Pose{local_.position * above.scale, local_.rotation};
            world_.scale = above.scale * localScale_;
            basis_ = above.version;
            ++world_.version;
        }
    } else if (moved_) {
        world_.pose = local_;
        world_.scale = localScale_;
        ++world_.version;
    }
    moved_ = unread_ = false;
    checkedAt_ = branch_->branchMoves_;
    return world_;
}

// Whether a read would make the world transform anew. It changes nothing.
bool Object::outdated() const {
    if (checkedAt_ == branch_->branchMoves_) return false;
    if (moved_ || !parent_) return moved_;
    return parent_->outdated() || parent_->world_.version != basis_;
}

// An object that starts to be watched takes up the unread flag as the walks would have kept it.
void Object::watch() {
    for (Object* object = this; object && !object->watched_; object = object->parent_) {
        object->watched_ = true;
        object->unread_ = object->outdated();
    }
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
