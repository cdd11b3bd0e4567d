// Rays are solved exactly: Bullet's iterative casts are centimetres out on large shapes, which wheels would feel.
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include "engine/physics/bullet_maths.h"
#include "engine/physics/geometry.h"

namespace kerb::physics {
namespace {

// A convex solid is the space behind all its faces, so the ray is inside between its last entry
// and its first exit. For a box reaching 1 from its centre and a ray from x = -3 along +x, the
// near face gives height 2, closing 1 and entry at 2; the far face gives -4 / -1, an exit at 4, so
// the hit is at 2. A ray that starts inside is in front of no face, gets no entry and misses.
std::optional<Impact> castAtFaces(const Ray& ray, float reach, const std::vector<Plane>& faces) {
    std::optional<Impact> entry;
    for (const Plane& face : faces) {
        const float height = face.heightOf(ray.origin), closing = -dot(face.normal, ray.direction);
        if (height >= 0 && closing > 0) {
            const float distance = height / closing;
            if (!entry || distance > entry->distance) entry = Impact{{}, face.normal, distance};
        } else if (height > 0) {
            // In front of this face and not coming closer, the ray can never get behind it.
            return {};
        } else if (closing < 0) {
            reach = std::min(reach, height / closing);  // where it comes out again
        }
    }
    return entry && entry->distance <= reach ? entry : std::nullopt;
}

/// In lengths of `direction`, to a sphere about zero; infinite for a miss.
float distanceToSphere(Vec3 origin, Vec3 direction, float radius) {
    // The direction need not have unit length, which lets `castAtCapsule` pass flattened rays.
    // From (-5, 0, 0) along (0.5, 0, 0) to radius 1, the nearest approach is at 10 and the surface
    // at 8, which is 4 metres away. A start inside gives a negative distance and counts as a miss.
    const float speedSquared = lengthSquared(direction);
    if (speedSquared < 1e-12f) return infinity;
    const float nearest = -dot(origin, direction) / speedSquared;
    const float depthSquared = square(radius) - lengthSquared(origin + direction * nearest);
    const float distance = depthSquared < 0 ? -1 : nearest - std::sqrt(depthSquared / speedSquared);
    return distance < 0 ? infinity : distance;
}

std::optional<Impact> castAtCapsule(const Ray& ray, float reach, const Shape& capsule) {
    const float top = capsule.points.back().y;
    const auto fromShaft = [&](Vec3 point) { return withY(point, point.y - clamp(point.y, -top, top)); };
    if (length(fromShaft(ray.origin)) < capsule.radius) return {};

    float distance = distanceToSphere(flattened(ray.origin), flattened(ray.direction), capsule.radius);
    // The shaft was solved as an endless upright cylinder, so a hit above or below its real ends
    // does not count. The spheres at the ends cover what is left.
    if (distance < infinity && std::abs(ray.at(distance).y) > top) distance = infinity;
    for (const Vec3 end : capsule.points) {
        distance = std::min(distance, distanceToSphere(ray.origin - end, ray.direction, capsule.radius));
    }
    if (distance > reach) return {};
    return Impact{{}, normalised(fromShaft(ray.at(distance))), distance};
}

struct NearestTriangle : btTriangleCallback {
    Ray ray;
    float reach = 0;
    std::optional<Impact> impact;

    void processTriangle(btVector3* corners, int, int) override {
        const Vec3 a = fromBullet(corners[0]), b = fromBullet(corners[1]), c = fromBullet(corners[2]);
        // The normal is left at the length of twice the area; that length cancels in the division
        // below.
        const Vec3 area = cross(b - a, c - a);
        const float closing = -dot(area, ray.direction);
        // Only the front of a triangle can be hit. This also turns away triangles seen edge on or
        // without area, before anything is divided by nearly nothing.
        if (closing <= 1e-9f) return;
        const float distance = dot(area, ray.origin - a) / closing;
        if (distance < 0 || distance > reach) return;
        const Triangle triangle{{a, b, c}, glm::normalize(area)};
        if (!triangle.covers(ray.at(distance))) return;
        // Triangles come in no order of distance, so each hit shortens the reach for those that
        // follow.
        reach = distance;
        impact = Impact{{}, triangle.normal, distance};
    }
};

std::optional<Impact> castAtTriangles(const Ray& ray, float reach, const Shape& mesh) {
    NearestTriangle nearest;
    nearest.ray = ray;
    nearest.reach = reach;
    mesh.triangleTree->performRaycast(&nearest, toBullet(ray.origin), toBullet(ray.at(reach)));
    return nearest.impact;
}

}  // namespace

std::optional<Impact> castRay(const Ray& ray, float reach, const Placed& target) {
    const Shape& shape = target.shape;
    // Turning and moving the ray into the shape's frame keeps lengths, so the distance found there
    // holds in the world as well. Only the normal has to be turned back.
    const Quat toLocal = glm::conjugate(target.pose.rotation);
    const Ray local{toLocal * (ray.origin - target.pose.position), toLocal * ray.direction};
    const auto impact = !shape.convex()                    ? castAtTriangles(local, reach, shape)
                        : shape.kind == Shape::Kind::Round ? castAtCapsule(local, reach, shape)
                                                           : castAtFaces(local, reach, shape.faces);
    if (!impact) return {};
    return Impact{ray.at(impact->distance), target.pose.rotation * impact->normal, impact->distance};
}

}  // namespace kerb::physics
