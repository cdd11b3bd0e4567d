#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/maths.h"

class btBvhTriangleMeshShape;
class btConvexShape;
class btTriangleIndexVertexArray;

namespace kerb {
struct Mesh;
}

namespace kerb::physics {

struct Plane {
    Vec3 normal;
    float offset = 0;

    float heightOf(Vec3 point) const { return dot(normal, point) - offset; }
};

struct Triangle {
    std::array<Vec3, 3> corners;
    Vec3 normal;

    /// Whether the point lies straight above or below it.
    bool covers(Vec3 point) const;
};

/// A collider's geometry in its own frame, scale included: a convex solid or a mesh of triangles.
struct Shape {
    enum class Kind { Box, Round, Hull, Triangles };

    Kind kind;
    Bounds bounds;

    // A convex solid is everything within `radius` of the hull of `points`.
    std::vector<Vec3> points;
    float radius = 0;
    std::vector<Plane> faces;  // of a box or a hull
    std::unique_ptr<btConvexShape> solid;
    /// The solid less its `skin`. This is what is swept, so that a body which is stopped is left touching.
    std::unique_ptr<btConvexShape> core;
    float skin = 0;

    // A mesh's triangles are each three `points`.
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> triangleTree;

    Shape(Kind kind, const Bounds& bounds);
    ~Shape();

    bool convex() const { return kind != Kind::Triangles; }
};

using ShapePtr = std::shared_ptr<const Shape>;

ShapePtr boxShape(Vec3 size);
/// A sphere when `height` is no more than its diameter.
ShapePtr capsuleShape(float radius, float height);
/// Shared between all colliders of one mesh and scale. Null for a mesh without triangles.
ShapePtr meshShape(const std::shared_ptr<const Mesh>& mesh, Vec3 scale, bool convex);

/// A shape somewhere in the world.
struct Placed {
    const Shape& shape;
    Pose pose;

    Bounds bounds() const;
};

inline Bounds grown(const Bounds& bounds, float by) { return {bounds.min - by, bounds.max + by}; }
Bounds boundsInWorld(const Bounds& local, const Pose& pose);
Bounds boundsInFrame(const Bounds& world, const Pose& frame);

}  // namespace kerb::physics
