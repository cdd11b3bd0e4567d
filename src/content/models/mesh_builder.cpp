// The builder's state and its flat faces. Solids are in mesh_solids.cpp.
#include "content/models/mesh_builder.h"

#include <numeric>
#include <utility>

namespace kerb {
namespace {

// Clamps before converting, as a float outside the byte's range has no defined result. The half
// rounds to nearest: 0.5 gives 128.
std::uint8_t toByte(float share) { return std::uint8_t(clamp01(share) * 255 + 0.5f); }

/// Sums the fan of triangles, which stands concave corners and slight warps.
Vec3 normalOf(std::span<const Vec3> corners) {
    // Each cross product is as long as twice its triangle's area, so the reversed triangles at a
    // concave corner are outweighed by the rest. Corners that enclose no area give zero.
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) sum += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return length(sum) > 0 ? glm::normalize(sum) : Vec3(0);
}

}  // namespace

// Keeps the old frame before setting the new one, so nested frames must end in the reverse order
// of their making.
MeshBuilder::Frame::Frame(MeshBuilder& builder, const Mat4& local) : builder_(builder), outer_(builder.frame_) {
    builder.setFrame(outer_ * local);
}

void MeshBuilder::setFrame(const Mat4& frame) {
    frame_ = frame;
    const Vec3 x = frame[0], y = frame[1], z = frame[2];
    // A negative determinant means that the frame mirrors, which would turn triangles inside out;
    // face() swaps two corners to make up for it.
    mirrored_ = dot(cross(x, y), z) < 0;
    // The cofactors turn normals like the inverse transpose, and exist for a flattened frame too.
    normalFrame_ = glm::mat3(cross(y, z), cross(z, x), cross(x, y)) * (mirrored_ ? -1.f : 1.f);
}

MeshBuilder& MeshBuilder::paint(const Finish& finish) {
    style_ = {.colour = finish.colour,
              .gloss = toByte(finish.gloss),
              .glow = toByte(finish.glow),
              .tinted = toByte(finish.tinted)};
    return *this;
}

MeshBuilder& MeshBuilder::bone(int first, int second, float secondShare) {
    weight_ = {{std::uint8_t(first), std::uint8_t(second)}, toByte(secondShare)};
    skinned_ = true;
    // Vertices placed before the first bone get default weights, which keeps the skin parallel to
    // the vertices.
    mesh_.skin.resize(mesh_.vertices.size());
    return *this;
}

MeshBuilder& MeshBuilder::bothSides(const std::function<void()>& draw) {
    draw();
    // The frame needs a name to last through the second drawing; a temporary would be undone at
    // once.
    const Frame mirror = at({}, {}, {-1, 1, 1});
    draw();
    return *this;
}

// Takes the vertex's own finish, which lets add() keep another mesh's colours, while vertex()
// fills in the current one. A normal that the frame flattens to nothing becomes straight up.
std::uint32_t MeshBuilder::place(Vertex vertex) {
    const Vec3 normal = normalFrame_ * vertex.normal;
    vertex.position = frame_ * Vec4(vertex.position, 1);
    vertex.normal = length(normal) > 0 ? glm::normalize(normal) : axis::up;
    mesh_.vertices.push_back(vertex);
    if (skinned_) mesh_.skin.push_back(weight_);
    return std::uint32_t(mesh_.vertices.size() - 1);
}

std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    Vertex vertex = style_;
    vertex.position = position, vertex.normal = normal, vertex.uv = uv;
    return place(vertex);
}

void MeshBuilder::face(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (mirrored_) std::swap(b, c);
    const auto& at = mesh_.vertices;
    // Positions are compared after the frame is applied, so triangles that a flattened frame
    // collapses onto shared points are dropped too. Their vertices stay.
    if (at[a].position == at[b].position || at[b].position == at[c].position || at[c].position == at[a].position)
        return;
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
    const Vec3 normal = normalOf(std::array{a, b, c, d});
    const std::uint32_t first = vertex(a, normal, uv.min);
    vertex(b, normal, {uv.min.x, uv.max.y});
    vertex(c, normal, uv.max);
    vertex(d, normal, {uv.max.x, uv.min.y});
    face(first, first + 1, first + 2);
    face(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::polygon(std::span<const Vec3> corners) {
    const Vec3 normal = normalOf(corners);
    const auto first = std::uint32_t(mesh_.vertices.size());
    for (const Vec3 corner : corners) vertex(corner, normal);

    // Clip ears: convex corners whose triangle holds no other corner.
    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    // Twice the signed area of a triangle seen along the normal: positive where the corner turns
    // the same way as the outline.
    const auto turn = [&](int a, int b, int c) {
        return dot(cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    // Each clip removes one corner, so a hexagon ends as four triangles. `tries` counts the
    // corners passed over since the last clip.
    for (std::size_t i = 0, tries = 0; left.size() >= 3; ++tries) {
        i %= left.size();
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        // Points on an edge count as inside, so an ear that merely touches another corner is put
        // off.
        const auto inside = [&](std::uint32_t p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        const bool stuck = tries > left.size();  // a degenerate outline has no ear
        // When a full round finds no ear, the current corner is clipped regardless, or the loop
        // would never end.
        if (stuck || (turn(a, b, c) > 0 && std::ranges::none_of(left, inside))) {
            face(first + a, first + b, first + c);
            left.erase(left.begin() + std::ptrdiff_t(i));
            tries = 0;
        } else {
            ++i;
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::floor(Vec3 centre, Vec2 size) {
    const Vec3 x(size.x / 2, 0, 0), z(0, 0, size.y / 2);
    return quad(centre - x - z, centre - x + z, centre + x + z, centre + x - z);
}

MeshBuilder& MeshBuilder::panel(Vec3 centre, Vec2 size, Rect uv) {
    const Vec3 x(size.x / 2, 0, 0), y(0, size.y / 2, 0);
    return quad(centre - x - y, centre - x + y, centre + x + y, centre + x - y, uv);
}

// A fan from the first rim vertex, with no centre: 12 sides make 10 triangles. The negated x winds
// the rim so that it faces along the normal.
MeshBuilder& MeshBuilder::disc(Vec3 centre, Vec3 normal, float radius, int sides) {
    const Quat facing = lookRotation(normal);
    const auto first = std::uint32_t(mesh_.vertices.size());
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * float(i) / float(sides);
        const Vec2 spoke(std::sin(angle), std::cos(angle));
        vertex(centre + facing * Vec3(-spoke.x, spoke.y, 0) * radius, normal, spoke / 2.f + 0.5f);
        if (i >= 2) face(first, first + i - 1, first + i);
    }
    return *this;
}

// The other mesh's skin is not read: its vertices take the current bone, if one was set.
MeshBuilder& MeshBuilder::add(const Mesh& other) {
    const auto first = std::uint32_t(mesh_.vertices.size());
    for (const Vertex& vertex : other.vertices) place(vertex);
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        face(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    }
    return *this;
}

// Only the mesh is emptied; finish, frame and bone carry over to the next one.
MeshPtr MeshBuilder::build() {
    auto mesh = std::make_shared<Mesh>(std::exchange(mesh_, {}));
    mesh->vertices.shrink_to_fit();
    mesh->indices.shrink_to_fit();
    mesh->changed();
    return mesh;
}

}  // namespace kerb
