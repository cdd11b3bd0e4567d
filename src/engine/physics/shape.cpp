/*
 * Builds the geometry that colliders share: boxes, capsules, hulls and triangle meshes. Each
 * convex shape holds points and a radius, planes where it has flat faces, and two Bullet solids,
 * the full one and a core that is smaller by the skin. Shapes made from meshes are looked up in a
 * cache that lasts for the run and keeps none of them alive. The functions at the end carry bounds
 * from one frame to another, always as boxes that enclose the turned original.
 */
#include "engine/physics/shape.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/run_state.h"
#include "engine/physics/bullet_maths.h"
#include "engine/render/mesh.h"

namespace kerb::physics {
namespace {

constexpr float smallestExtent = 0.001f;  // metres; a collider may be scaled to nothing
constexpr float thickestSkin = 0.08f;
// Bullet adds this margin around a hull's points, so the hull's `radius` and bounds have to
// include it.
constexpr float hullMargin = 0.01f;

// The skin comes off both sides, so a quarter of the thinnest side leaves the core at least half
// of it. A board 0.1 thick gets a skin of 0.025; a cube of 1 gets the full 0.08.
float skinFor(Vec3 size) { return std::min({thickestSkin, size.x / 4, size.y / 4, size.z / 4}); }

std::unique_ptr<btConvexShape> hullOf(const std::vector<Vec3>& points) {
    // Bullet copies the points, so the vector may be a temporary one.
    auto hull = std::make_unique<btConvexHullShape>(&points[0].x, int(points.size()), int(sizeof(Vec3)));
    hull->setMargin(hullMargin);
    return hull;
}

std::vector<Plane> facesOf(const btConvexHullComputer& hull) {
    std::vector<Plane> faces;
    for (int i = 0; i < hull.faces.size(); ++i) {
        const auto* first = &hull.edges[hull.faces[i]];
        const Vec3 start = fromBullet(hull.vertices[first->getSourceVertex()]);
        Vec3 area;
        for (const auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
            // The fan of triangles from the first corner adds up to a normal as long as twice the
            // face's area, so thin triangles weigh little in its direction.
            area += cross(fromBullet(hull.vertices[edge->getSourceVertex()]) - start,
                          fromBullet(hull.vertices[edge->getTargetVertex()]) - start);
        }
        // A sliver has no direction to normalise.
        if (lengthSquared(area) < 1e-12f) continue;
        const Vec3 normal = glm::normalize(area);
        faces.push_back({normal, dot(normal, start)});
    }
    return faces;
}

void addFacesOfBounds(Shape& shape) {
    for (const Vec3 side : {axis::right, axis::up, axis::forward}) {
        shape.faces.push_back({side, dot(side, shape.bounds.max)});
        shape.faces.push_back({-side, -dot(side, shape.bounds.min)});
    }
}

ShapePtr hullShape(const std::vector<Vec3>& cloud, const Bounds& bounds) {
    btConvexHullComputer hull;
    // The cloud must not be empty, which `meshShape` has checked. Only the corners of the hull
    // come back, so points inside it are dropped.
    hull.compute(&cloud[0].x, sizeof(Vec3), int(cloud.size()), 0, 0);

    auto shape = std::make_shared<Shape>(Shape::Kind::Hull, grown(bounds, hullMargin));
    for (int i = 0; i < hull.vertices.size(); ++i) shape->points.push_back(fromBullet(hull.vertices[i]));
    shape->radius = hullMargin;
    shape->faces = facesOf(hull);
    addFacesOfBounds(*shape);  // these close a flat hull
    shape->solid = hullOf(shape->points);

    const Vec3 size = shape->bounds.size(), centre = bounds.centre();
    shape->skin = skinFor(size);
    std::vector<Vec3> shrunk;
    // Each axis shrinks by its own share. At a size of 1 and a skin of 0.08 the factor is 0.84,
    // and a point 0.49 from the centre moves to 0.4116. The grown bounds are at least 0.02 across,
    // so a flat mesh does not divide by zero.
    for (const Vec3 point : shape->points) shrunk.push_back(centre + (point - centre) * (1.f - 2 * shape->skin / size));
    shape->core = hullOf(shrunk);
    return shape;
}

ShapePtr triangleShape(std::vector<Vec3> points, const Bounds& bounds, const Mesh& mesh, bool mirrored) {
    auto shape = std::make_shared<Shape>(Shape::Kind::Triangles, bounds);
    shape->points = std::move(points);
    shape->indices.assign(mesh.indices.begin(), mesh.indices.end());
    // Mirroring turns triangles inside out, and rays hit only their fronts. Reversing the whole
    // list turns 0 1 2 3 4 5 into 5 4 3 2 1 0, which flips the winding of each triangle.
    if (mirrored) std::ranges::reverse(shape->indices);
    // Bullet keeps pointers into `points` and `indices` rather than copies, so neither vector may
    // change from here on.
    shape->triangles =
        std::make_unique<btTriangleIndexVertexArray>(mesh.triangleCount(), shape->indices.data(), int(3 * sizeof(int)),
                                                     int(shape->points.size()), &shape->points[0].x, int(sizeof(Vec3)));
    shape->triangleTree = std::make_unique<btBvhTriangleMeshShape>(shape->triangles.get(), true);
    return shape;
}

struct MeshShapes {
    struct Entry {
        std::weak_ptr<const Mesh> mesh;  // another mesh may since have taken its address
        std::weak_ptr<const Shape> shape;
    };
    std::map<std::tuple<const Mesh*, unsigned, float, float, float, bool>, Entry> entries;
    std::size_t pruneAt = 64;

    void prune() {
        if (entries.size() < pruneAt) return;
        std::erase_if(entries, [](const auto& entry) { return entry.second.shape.expired(); });
        // The limit grows with what survives, so that pruning stays rare: if 20 entries remain,
        // the next one comes at 104.
        pruneAt = 2 * entries.size() + 64;
    }
};

}  // namespace

bool Triangle::covers(Vec3 point) const {
    for (int i = 0; i < 3; ++i) {
        // The cross product below measures how far the point lies inside this edge, times the
        // edge's length. Scaling the slack by that length makes it 0.2 millimetres for every edge.
        // Height above the triangle plays no part.
        const Vec3 edge = corners[(i + 1) % 3] - corners[i];
        // A little slack, so that nothing slips between two neighbours.
        if (dot(cross(edge, point - corners[i]), normal) < -2e-4f * length(edge)) return false;
    }
    return true;
}

Shape::Shape(Kind kind, const Bounds& bounds) : kind(kind), bounds(bounds) {}
// Defined here because destroying the Bullet members needs their full types, which the header only
// declares.
Shape::~Shape() = default;

ShapePtr boxShape(Vec3 size) {
    const Vec3 half = glm::max(glm::abs(size) / 2.f, smallestExtent);
    auto shape = std::make_shared<Shape>(Shape::Kind::Box, Bounds{-half, half});
    // The bits of `i` choose the signs: 5, binary 101, gives +x, -y, +z.
    for (int i = 0; i < 8; ++i) shape->points.push_back(half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    addFacesOfBounds(*shape);
    shape->skin = skinFor(2.f * half);
    shape->solid = std::make_unique<btBoxShape>(toBullet(half));
    shape->core = std::make_unique<btBoxShape>(toBullet(half - shape->skin));
    return shape;
}

ShapePtr capsuleShape(float radius, float height) {
    radius = std::max(radius, smallestExtent);
    // The height includes both round ends: radius 0.5 and height 2 leave a shaft of 1.
    const float shaft = std::max(height - 2 * radius, 0.f);
    const Vec3 size(2 * radius, 2 * radius + shaft, 2 * radius);
    auto shape = std::make_shared<Shape>(Shape::Kind::Round, Bounds::around({}, size));
    // The lower end goes first, since `castAtCapsule` takes the last point as the top. A sphere
    // has just this one, at zero.
    shape->points = {axis::down * (shaft / 2)};
    if (shaft > 0) shape->points.push_back(axis::up * (shaft / 2));
    shape->radius = radius;
    shape->skin = skinFor(size);
    shape->solid = std::make_unique<btCapsuleShape>(radius, shaft);
    shape->core = std::make_unique<btCapsuleShape>(radius - shape->skin, shaft);
    return shape;
}

ShapePtr meshShape(const std::shared_ptr<const Mesh>& mesh, Vec3 scale, bool convex) {
    if (!mesh || (convex ? mesh->vertices.empty() : mesh->indices.empty())) return nullptr;
    auto& shapes = runState<MeshShapes>();
    // Pruning comes before the lookup, which may add an entry whose shape has yet to be set and
    // would count as expired.
    shapes.prune();
    // The revision is part of the key, so a mesh whose revision has changed gets a new shape.
    auto& entry = shapes.entries[{mesh.get(), mesh->revision, scale.x, scale.y, scale.z, convex}];
    if (ShapePtr known = entry.shape.lock(); known && !entry.mesh.expired()) return known;

    std::vector<Vec3> points;
    Bounds bounds;
    for (const Vertex& vertex : mesh->vertices) bounds.include(points.emplace_back(vertex.position * scale));
    // Only an odd number of negative scales mirrors; two of them amount to a half turn.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    const ShapePtr shape =
        convex ? hullShape(points, bounds) : triangleShape(std::move(points), bounds, *mesh, mirrored);
    entry = {mesh, shape};
    return shape;
}

Bounds Placed::bounds() const { return boundsInWorld(shape.bounds, pose); }

Bounds boundsInWorld(const Bounds& local, const Pose& pose) {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 size = local.size();
    return Bounds::around(pose.position + axes * local.centre(),
                          glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y + glm::abs(axes[2]) * size.z);
}

Bounds boundsInFrame(const Bounds& world, const Pose& frame) {
    return boundsInWorld({world.min - frame.position, world.max - frame.position},
                         {{}, glm::conjugate(frame.rotation)});
}

}  // namespace kerb::physics
