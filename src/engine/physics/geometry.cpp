/*
 * Answers distance, overlap and sweep questions by breaking one shape into convex pieces and
 * running Bullet's closest-point search on them. The pieces come from forEachPiece, which hands
 * those near a region to a visitor; `overlap` and `sweep` both work this way. A piece refers to a
 * solid and a triangle that may live only during the visit, so a visitor must not keep it.
 */
#include "engine/physics/geometry.h"

#include <numeric>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_maths.h"

namespace kerb::physics {
namespace {

using PieceVisitor = std::function<void(const Piece&)>;

constexpr float longestPiece = 24;     // metres; beyond this, distances come out centimetres wrong
constexpr float clippingRoom = 2;      // metres kept around the region, so that a cut is never taken for a face
constexpr float touchingGap = 0.002f;  // metres at which a sweep has arrived

/// Hands on the triangles near a region, halving the vast ones.
struct TriangleCutter : btTriangleCallback {
    const Pose& pose;
    const Bounds& region;
    const PieceVisitor& visit;

    TriangleCutter(const Pose& pose, const Bounds& region, const PieceVisitor& visit)
        : pose(pose), region(region), visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        Triangle triangle;
        for (int i = 0; i < 3; ++i) triangle.corners[i] = pose.toWorld(fromBullet(corners[i]));
        const auto& [a, b, c] = triangle.corners;
        const Vec3 area = cross(b - a, c - a);
        // The cross product is twice the area, so this drops slivers under half a square
        // millimetre, whose normal would be noise or a division by zero.
        if (lengthSquared(area) < 1e-12f) return;
        triangle.normal = glm::normalize(area);
        cut(triangle);
    }

    // Passes a triangle on if its longest edge is within 24 m, or else splits that edge at its
    // midpoint and tries both halves. Halves that miss the region end there, so a huge triangle
    // yields pieces only near it. An edge of 60 m is cut to 30, then 15.
    void cut(const Triangle& triangle) const {
        const auto& [a, b, c] = triangle.corners;
        if (!region.overlaps({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))})) return;

        const std::array edges{lengthSquared(b - a), lengthSquared(c - b), lengthSquared(a - c)};
        const auto longest = std::ranges::max_element(edges) - edges.begin();
        if (edges[longest] <= square(longestPiece)) {
            btTriangleShape solid({0, 0, 0}, toBullet(b - a), toBullet(c - a));
            solid.setMargin(0);
            return visit({solid, {a}, &triangle});
        }
        // Edge i runs from corner i to the next one, so edge 2 joins corners 2 and 0. Each half
        // replaces one end of it with the midpoint and keeps the parent's normal.
        const auto next = (longest + 1) % 3;
        for (const auto moved : {longest, next}) {
            Triangle half = triangle;
            half.corners[moved] = (triangle.corners[longest] + triangle.corners[next]) / 2.f;
            cut(half);
        }
    }
};

void visitNearPartOfBox(const Placed& box, const Bounds& region, const PieceVisitor& visit) {
    const Bounds near = grown(boundsInFrame(region, box.pose), clippingRoom);
    if (!near.overlaps(box.shape.bounds)) return;
    const Bounds part{glm::max(near.min, box.shape.bounds.min), glm::min(near.max, box.shape.bounds.max)};
    const btBoxShape solid(toBullet(part.size() / 2.f));
    visit({solid, {box.pose.toWorld(part.centre()), box.pose.rotation}});
}

/// Steps forward by as much as the gap allows, until it closes.
std::optional<Impact> advance(const Piece& mover, Vec3 direction, float reach, const Piece& target) {
    float travelled = 0;
    if (target.triangle) {  // most triangles are settled by their plane
        const Plane plane = planeFacing(*target.triangle, mover.pose.position);
        const Vec3 lowest = furthestPoint(mover, -plane.normal);
        if (const float height = plane.heightOf(lowest); height > 0) {
            // Falling straight down from 3 m above a floor, closing is 1: a reach of 2 ends short
            // of the plane, while a reach of 5 lands after 3. Since height is positive, getting
            // past the next test also means that closing is positive and can be divided by.
            const float closing = -dot(direction, plane.normal);
            if (closing * reach <= height) return {};
            travelled = height / closing;
            const Vec3 landing = lowest + direction * travelled;
            if (target.triangle->covers(landing)) return Impact{landing, plane.normal, travelled};
        }
    }
    // Moving by width over closing cannot overshoot, because the gap's normal separates two convex
    // solids by that width. A gap of 0.5 m with a closing of 0.25 allows 2 m. Starting overlapped
    // gives distance 0, and a mover that has not arrived after 16 steps counts as a miss.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const Piece moved{mover.solid, {mover.pose.position + direction * travelled, mover.pose.rotation}};
        const auto gap = gapBetween(moved, target, reach - travelled);
        if (!gap) return {};
        if (gap->width < touchingGap) return Impact{gap->point, gap->normal, travelled};
        const float closing = -dot(direction, gap->normal);
        if (closing * (reach - travelled) <= gap->width) return {};
        travelled += gap->width / closing;
    }
    return {};
}

/// Whether a point of one solid lies well inside another that has faces. The mean of a solid's points is in it.
bool holdsCentreOf(const Placed& holder, const Placed& held) {
    constexpr float depth = 0.01f;  // metres, far more than the rounding of the exact answer
    // False only means undecided: the caller then measures the gap.
    if (holder.shape.faces.empty() || held.shape.points.empty()) return false;
    const Vec3 mean = std::reduce(held.shape.points.begin(), held.shape.points.end()) / float(held.shape.points.size());
    const Vec3 centre = holder.pose.toLocal(held.pose.toWorld(mean));
    return std::ranges::all_of(holder.shape.faces, [&](const Plane& face) { return face.heightOf(centre) < -depth; });
}

}  // namespace

void forEachPiece(const Placed& placed, const Bounds& region, const PieceVisitor& visit) {
    const Shape& shape = placed.shape;
    if (!shape.convex()) {
        const Bounds local = boundsInFrame(region, placed.pose);
        TriangleCutter cutter(placed.pose, region, visit);
        shape.triangleTree->processAllTriangles(&cutter, toBullet(local.min), toBullet(local.max));
    } else if (shape.kind == Shape::Kind::Box && length(shape.bounds.size()) > longestPiece) {
        visitNearPartOfBox(placed, region, visit);
    } else {
        visit({*shape.solid, placed.pose});
    }
}

std::optional<Gap> gapBetween(const Piece& first, const Piece& second, float reach) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(&first.solid, &second.solid, &simplex, &depthSolver);

    // At 5000 m from the origin, neighbouring floats are about half a millimetre apart, a quarter
    // of touchingGap. Both poses are therefore taken relative to the first, and origin is added
    // back to the resulting point.
    const Vec3 origin = first.pose.position;  // working near zero keeps the precision
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = toBullet(Pose{{}, first.pose.rotation});
    input.m_transformB = toBullet(Pose{second.pose.position - origin, second.pose.rotation});
    input.m_maximumDistanceSquared = square(first.solid.getMargin() + second.solid.getMargin() + reach + touchingGap);
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);

    if (!closest.m_hasResult || closest.m_distance > reach) return {};
    return Gap{origin + fromBullet(closest.m_pointInWorld), fromBullet(closest.m_normalOnBInWorld), closest.m_distance};
}

Vec3 furthestPoint(const Piece& piece, Vec3 direction) {
    const btVector3 local = toBullet(glm::conjugate(piece.pose.rotation) * direction);
    return piece.pose.toWorld(fromBullet(piece.solid.localGetSupportingVertex(local)));
}

Plane planeFacing(const Triangle& triangle, Vec3 viewpoint) {
    const Vec3 normal = triangle.normal * sign(dot(triangle.normal, viewpoint - triangle.corners[0]));
    return {normal, dot(normal, triangle.corners[0])};
}

bool overlap(const Placed& first, const Placed& second) {
    // Two meshes give false. A mesh given first changes places with a convex second, so from here
    // on the first is convex and its solid can be used whole.
    if (!first.shape.convex()) return second.shape.convex() && overlap(second, first);
    // Most overlaps last, one solid well inside the other: that settles them without measuring how deep.
    if (second.shape.convex() && (holdsCentreOf(first, second) || holdsCentreOf(second, first))) return true;
    bool found = false;
    // The visit cannot be stopped early, so once found is set the remaining pieces skip the gap
    // test.
    forEachPiece(second, first.bounds(),
                 [&](const Piece& piece) { found = found || gapBetween({*first.shape.solid, first.pose}, piece, 0); });
    return found;
}

void sweep(const Piece& mover, Vec3 motion, const Placed& target,
           const std::function<void(const Impact&, const Piece&)>& visit) {
    btVector3 low, high;
    mover.solid.getAabb(toBullet(mover.pose), low, high);
    // The box covers start and finish: a motion of (3, 0, -2) moves the high side by 3 in x and
    // the low side by -2 in z.
    const Bounds path{fromBullet(low) + glm::min(motion, 0.f), fromBullet(high) + glm::max(motion, 0.f)};
    const Vec3 direction = normalised(motion);
    forEachPiece(target, path, [&](const Piece& piece) {
        if (const auto impact = advance(mover, direction, length(motion), piece)) visit(*impact, piece);
    });
}

}  // namespace kerb::physics
