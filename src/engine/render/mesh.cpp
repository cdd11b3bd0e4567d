/*
 * Packs directions into normals and works out what a mesh derives from its triangles.
 * `recalculateNormals` leaves the revision alone, so `changed` belongs after it.
 */
#include "engine/render/mesh.h"

namespace kerb {
namespace {

constexpr float steps = 511;  // each way from nought, in a signed ten-bit number

std::uint32_t packed(float share) { return std::uint32_t(int(std::round(clamp(share, -1, 1) * steps))) & 0x3ff; }
// Shifting up by 22 drops the other axes and brings the sign bit to the top, so shifting back
// restores negatives: -1 is stored as 513 and read as -511 steps.
float unpacked(std::uint32_t bits) { return std::max(float(int(bits << 22) >> 22) / steps, -1.f); }

}  // namespace

Normal::Normal(Vec3 direction) {
    const float size = length(direction);
    // Also turns away NaN, which compares false; the bits then stay 0.
    if (!(size > 0)) return;
    direction /= size;
    bits_ = packed(direction.x) | packed(direction.y) << 10 | packed(direction.z) << 20;
}

Normal::operator Vec3() const { return {unpacked(bits_), unpacked(bits_ >> 10), unpacked(bits_ >> 20)}; }

void Mesh::changed() {
    bounds = {};
    for (const Vertex& vertex : vertices) bounds.include(vertex.position);
    static unsigned latest = 0;  // shared, so that a mesh overwritten with another never repeats a revision
    revision = ++latest;
}

void Mesh::recalculateNormals() {
    std::vector<Vec3> sums(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vec3 weighted = cross(vertices[b].position - vertices[a].position,
                                    vertices[c].position - vertices[a].position);  // by area
        for (const std::uint32_t corner : {a, b, c}) sums[corner] += weighted;
    }
    // A vertex without triangles, or whose faces cancel out, faces up.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].normal = length(sums[i]) > 0 ? Normal(sums[i]) : Normal(axis::up);
}

}  // namespace kerb
