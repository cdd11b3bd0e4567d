#pragma once

#include "engine/scene/component.h"

namespace kerb {

class RigidBody;
struct Mesh;

namespace physics {
struct Proxy;
struct Shape;

/// The rigid body at or above an object, remembered until the tree or its components change.
class BodyAbove {
public:
    Ref<RigidBody> of(const Object& object) const;

private:
    mutable Ref<RigidBody> body_;
    mutable unsigned revision_ = 0;  // of the tree when last looked up; it never starts at 0
};
}  // namespace physics

/// How a surface slides and bounces. Surfaces are told apart by which one they are, not by their numbers.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.6f;  // a pair's frictions multiply
    float bounce = 0;
};

/// A shape that belongs to the nearest rigid body at or above its object, or else is part of the scenery.
/// It follows its object, scale included. Set its fields before it wakes, or call `reshape` afterwards.
class Collider : public EngineComponent {
public:
    Vec3 centre;  // in the object's frame
    std::shared_ptr<const PhysicsMaterial> material;
    /// A trigger blocks nothing and reports overlaps with any collider, provided that one of the two has a body.
    /// Disabling either of them ends the overlap without a leave event.
    bool isTrigger = false;

    Collider& asTrigger() {
        isTrigger = true;
        return *this;
    }
    void reshape();
    Ref<RigidBody> body() const;
    Bounds bounds() const;
    /// In the object's frame, before scaling.
    virtual Bounds localBounds() const = 0;

private:
    friend struct physics::Proxy;

    void onEnable() override;
    void onDisable() override;
    void onTreeChange() override;
    void onMove() override;
    virtual std::shared_ptr<const physics::Shape> makeShape(Vec3 scale) const = 0;

    std::shared_ptr<physics::Proxy> proxy_;  // while live
    physics::BodyAbove body_;
};

class BoxCollider : public Collider {
public:
    Vec3 size;

    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {});
    Bounds localBounds() const override;

private:
    std::shared_ptr<const physics::Shape> makeShape(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    float radius;

    explicit SphereCollider(float radius = 0.5f, Vec3 centre = {});
    Bounds localBounds() const override;

private:
    std::shared_ptr<const physics::Shape> makeShape(Vec3 scale) const override;
};

/// Upright in its object's frame.
class CapsuleCollider : public Collider {
public:
    float radius;
    float height;  // end to end

    CapsuleCollider(float radius, float height, Vec3 centre = {});
    Bounds localBounds() const override;

private:
    std::shared_ptr<const physics::Shape> makeShape(Vec3 scale) const override;
};

/// Triangles for scenery and kinematic bodies; a convex hull for anything that physics moves, and for triggers.
/// Rays find only the front of a triangle.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> mesh;
    bool convex;

    explicit MeshCollider(std::shared_ptr<const Mesh> mesh, bool convex = false);
    Bounds localBounds() const override;

private:
    std::shared_ptr<const physics::Shape> makeShape(Vec3 scale) const override;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  // pushes the receiver away from the other collider
};

/// A touch between two solid colliders, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 relativeVelocity;             // the other's less the receiver's, before the impact
    Vec3 impulse;                      // on the receiver
    std::vector<ContactPoint> points;  // none on leaving

    /// The other body's object, or the other collider's when it has no body.
    Object& otherObject() const;
};

}  // namespace kerb
