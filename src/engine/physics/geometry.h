// Questions about pairs of shapes. Normals point from the second shape towards the first.
#pragma once

#include <optional>

#include "engine/physics/shape.h"

namespace kerb::physics {

/// Where two surfaces come closest.
struct Gap {
    Vec3 point;  // on the second shape
    Vec3 normal;
    float width = 0;  // negative where they overlap
};

/// Where something that moves first meets a shape.
struct Impact {
    Vec3 point;
    Vec3 normal;
    float distance = 0;  // travelled
};

/// A convex part of a shape, of a size that single precision copes with.
struct Piece {
    const btConvexShape& solid;
    Pose pose;
    const Triangle* triangle = nullptr;  // in the world, when it is one
};

/// Visits the pieces of a shape that matter within `region`: mesh triangles, or the near part of a vast box.
void forEachPiece(const Placed& placed, const Bounds& region, const std::function<void(const Piece&)>& visit);

/// Empty when they are further apart than `reach`.
std::optional<Gap> gapBetween(const Piece& first, const Piece& second, float reach);
/// The point of a piece that lies furthest along `direction`.
Vec3 furthestPoint(const Piece& piece, Vec3 direction);
/// The triangle's plane, facing `viewpoint`.
Plane planeFacing(const Triangle& triangle, Vec3 viewpoint);

/// At least one of the two is convex, or they never overlap.
bool overlap(const Placed& first, const Placed& second);
/// Finds nothing from inside a solid or behind a triangle.
std::optional<Impact> castRay(const Ray& ray, float reach, const Placed& target);
/// Visits each piece of `target` that `mover` meets on its way; the distance is 0 for those it starts in.
void sweep(const Piece& mover, Vec3 motion, const Placed& target,
           const std::function<void(const Impact&, const Piece&)>& visit);

}  // namespace kerb::physics
