/*
 * Finds where two solids touch and keeps that list steady between steps. A GapFinder does its
 * whole search in its constructor, treating boxes, other convex solids and triangles each in their
 * own way. Manifold::update then merges near-identical gaps, passes on the impulses of matching
 * old points, keeps old points that still hold, and trims the list to the deepest twelve.
 */
#include "engine/physics/manifold.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/bullet_maths.h"

namespace kerb::physics {
namespace {

constexpr std::size_t mostPoints = 12;
constexpr float samePointReach = 0.04f;  // metres
constexpr float sameDirection = 0.95f;   // cosine
constexpr float deepestCorner = 0.3f;    // metres; a corner further behind a face is beside it rather than in it
constexpr float seamDepthInSkins = 1.5f;

/// Collects the gaps between a convex shape and the pieces of another.
class GapFinder : btDiscreteCollisionDetectorInterface::Result {
public:
    std::vector<Gap> gaps;

    GapFinder(const Placed& first, const Placed& second)
        : first_(first), second_(second), whole_{*first.shape.solid, first.pose} {
        const bool boxes = first.shape.kind == Shape::Kind::Box && second.shape.kind == Shape::Kind::Box;
        forEachPiece(second, grown(first.bounds(), contactReach), [&](const Piece& piece) {
            piece.triangle ? meetTriangle(piece) : boxes ? meetBox(piece) : meetSolid(piece);
        });
    }

private:
    void meetBox(const Piece& box) {
        btBoxBoxDetector detector(static_cast<const btBoxShape*>(&whole_.solid),
                                  static_cast<const btBoxShape*>(&box.solid));
        btBoxBoxDetector::ClosestPointInput input;
        input.m_transformA = toBullet(whole_.pose);
        input.m_transformB = toBullet(box.pose);
        detector.getClosestPoints(input, *this, nullptr);
    }

    void meetSolid(const Piece& solid) {
        const auto gap = gapBetween(whole_, solid, contactReach);
        if (!gap) return;
        const std::size_t before = gaps.size();
        for (const Plane& face : second_.shape.faces) {
            const Vec3 normal = second_.pose.rotation * face.normal;
            // A cosine of 0.999 is about 2.6 degrees. Only a face this square to the gap gives a
            // flat footing; otherwise the single closest point has to do.
            if (dot(normal, gap->normal) < 0.999f) continue;
            // The face's offset is in the second shape's frame, so its position along the normal
            // is added: an upward face at 0.5 with no radius, on a shape at height 2, gives a
            // plane at 2.5.
            const Plane plane{normal, face.offset + second_.shape.radius + dot(normal, second_.pose.position)};
            addCorners(plane, [&](Vec3 point) {
                const Vec3 local = second_.pose.toLocal(point);
                return std::ranges::all_of(second_.shape.faces,
                                           [&](const Plane& side) { return side.heightOf(local) < contactReach; });
            });
            break;
        }
        // The closest point is added only if no corner comes within 5 mm of its depth. Counting
        // from `before` leaves out gaps found on other pieces.
        const auto asDeep = [&](const Gap& corner) { return corner.width < gap->width + 0.005f; };
        if (std::none_of(gaps.begin() + before, gaps.end(), asDeep)) gaps.push_back(*gap);
    }

    void meetTriangle(const Piece& piece) {
        const Triangle& triangle = *piece.triangle;
        const Plane plane = planeFacing(triangle, first_.pose.toWorld(first_.shape.bounds.centre()));
        const Vec3 lowest = furthestPoint(whole_, -plane.normal);
        const float depth = -plane.heightOf(lowest);
        if (depth < -contactReach) return;

        addCorners(plane, [&](Vec3 point) { return triangle.covers(point); });
        // A lowest point over the triangle and less than 0.3 m down is left to the corner pass,
        // which spares the exact search.
        if (depth < deepestCorner && triangle.covers(lowest)) return;

        auto gap = gapBetween(whole_, piece, contactReach);
        if (!gap) return;
        // An edge that the shape barely dips below is a seam in a surface, and must only push it out of that surface.
        if (depth < seamDepthInSkins * first_.shape.skin) {
            const Vec3 onFirst = gap->point + gap->normal * gap->width;
            const float height = plane.heightOf(onFirst);
            gap = Gap{onFirst - plane.normal * height, plane.normal, height};
        }
        gaps.push_back(*gap);
    }

    /// Adds each corner that rests on a face, which gives a steady footing in a single step.
    void addCorners(const Plane& plane, const auto& withinFace) {
        for (const Vec3 local : first_.shape.points) {
            const Vec3 corner = first_.pose.toWorld(local);
            // The shape's surface lies a radius beyond its points, so a point 0.52 above the face
            // with radius 0.5 has a width of 0.02 and is near enough to count.
            const float height = plane.heightOf(corner), width = height - first_.shape.radius;
            const Vec3 foot = corner - plane.normal * height;
            if (width < contactReach && width > -deepestCorner && withinFace(foot))
                gaps.push_back({foot, plane.normal, width});
        }
    }

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar width) override {
        gaps.push_back({fromBullet(point), fromBullet(normal), width});
    }
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}

    const Placed &first_, &second_;
    const Piece whole_;
};

}  // namespace

void Manifold::update(const Placed& first, const Placed& second) {
    const std::vector<Point> old = std::exchange(points, {});
    const auto twinOf = [&](const Point& point) {
        return std::ranges::find_if(points, [&](const Point& other) {
            return distance(point.onFirst, other.onFirst) < samePointReach &&
                   dot(point.normal, other.normal) > sameDirection;
        });
    };

    // The loop's reference to a member keeps the whole temporary GapFinder alive until the loop
    // ends.
    for (const Gap& gap : GapFinder(first, second).gaps) {
        const Point point{gap, first.pose.toLocal(gap.point + gap.normal * gap.width), second.pose.toLocal(gap.point)};
        if (twinOf(point) == points.end()) points.push_back(point);
    }

    for (Point point : old) {
        if (const auto twin = twinOf(point); twin != points.end()) {
            // Added rather than assigned, because several old points may merge into one new one
            // and their total push has to survive.
            twin->impulse += point.impulse;
            continue;
        }
        point.point = second.pose.toWorld(point.onSecond);
        // The separation is split into the part along the old normal, which is the new width, and
        // the sideways slip. Sliding 4 cm exceeds contactReach, so such a point is dropped.
        const Vec3 across = first.pose.toWorld(point.onFirst) - point.point;
        point.width = dot(across, point.normal);
        const bool holds =
            std::abs(point.width) < contactReach && length(across - point.normal * point.width) < contactReach;
        if (holds) points.push_back(point);
    }

    if (points.size() <= mostPoints) return;
    // Overlap is negative, so ascending widths put the deepest first for the resize to keep.
    std::ranges::stable_sort(points, {}, &Point::width);
    points.resize(mostPoints);
}

}  // namespace kerb::physics
