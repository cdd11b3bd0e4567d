/*
 * Connects colliders in the scene to their proxies in the physics space. Enabling a collider
 * obtains its proxy, later moves and tree changes are noted on that proxy, and disabling gives it
 * back. The box, sphere, capsule and mesh types differ in how they measure themselves and in the
 * shape they ask for at a given scale.
 */
#include "engine/physics/body.h"
#include "engine/physics/space.h"
#include "engine/render/mesh.h"

namespace kerb {

using physics::ShapePtr;
using physics::space;

// Clears the proxy's shape and then reports a change, as a tree change would. A collider that is
// not enabled has no proxy, so the call does nothing.
void Collider::reshape() {
    if (!proxy_) return;
    proxy_->shape = nullptr;
    onTreeChange();
}

Ref<RigidBody> Collider::body() const { return body_.of(object()); }

Bounds Collider::bounds() const { return localBounds().transformed(object().matrix()); }

void Collider::onEnable() {
    proxy_ = space().add(*this);
    if (physics::Body* own = physics::Body::of(body())) own->noteNewShape();
}

void Collider::onDisable() {
    space().remove(*proxy_);
    proxy_ = nullptr;
}

void Collider::onTreeChange() { space().noteChange(*proxy_); }

void Collider::onMove() { space().noteMove(*proxy_); }

BoxCollider::BoxCollider(Vec3 size, Vec3 centre) : size(size) { this->centre = centre; }

Bounds BoxCollider::localBounds() const { return Bounds::around(centre, glm::abs(size)); }

ShapePtr BoxCollider::makeShape(Vec3 scale) const { return physics::boxShape(size * scale); }

SphereCollider::SphereCollider(float radius, Vec3 centre) : radius(radius) { this->centre = centre; }

Bounds SphereCollider::localBounds() const { return Bounds::around(centre, Vec3(2 * radius)); }

ShapePtr SphereCollider::makeShape(Vec3 scale) const {
    // A sphere cannot be squashed, so the largest axis wins, whatever its sign: radius 0.5 at
    // scale (1, -3, 2) becomes 1.5.
    scale = glm::abs(scale);
    return physics::capsuleShape(radius * std::max({scale.x, scale.y, scale.z}), 0);
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 centre) : radius(radius), height(height) {
    this->centre = centre;
}

Bounds CapsuleCollider::localBounds() const {
    return Bounds::around(centre, {2 * radius, std::max(height, 2 * radius), 2 * radius});
}

ShapePtr CapsuleCollider::makeShape(Vec3 scale) const {
    scale = glm::abs(scale);
    // The radius follows the wider of the two level axes, the height the upright one.
    return physics::capsuleShape(radius * std::max(scale.x, scale.z), height * scale.y);
}

MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh, bool convex) : mesh(std::move(mesh)), convex(convex) {}

Bounds MeshCollider::localBounds() const {
    if (!mesh || mesh->bounds.empty()) return {centre, centre};
    return {mesh->bounds.min + centre, mesh->bounds.max + centre};
}

ShapePtr MeshCollider::makeShape(Vec3 scale) const {
    return physics::meshShape(mesh, scale, convex || physics::Proxy::of(*this)->hullOnly);
}

Object& Contact::otherObject() const {
    const Ref<RigidBody> body = other.body();
    return body ? body->object() : other.object();
}

}  // namespace kerb
