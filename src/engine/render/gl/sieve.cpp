#include "engine/render/gl/sieve.h"

namespace kerb::gl {
namespace {

constexpr unsigned tooNear = 1;       // the first bit of a corner's `beyond`
constexpr float snapping = 1.f / 64;  // pixels that the rasteriser's rounding may move a corner, at the most

unsigned sidesBeyond(Vec4 clip) {
    return (clip.z < -clip.w) | (clip.z > clip.w) << 1 | (clip.x < -clip.w) << 2 | (clip.x > clip.w) << 3 |
           (clip.y < -clip.w) << 4 | (clip.y > clip.w) << 5;
}

/// Whether a whole number lies between the least and the greatest of three positive ones.
bool spansPixel(float a, float b, float c) {
    return int(std::min(a, std::min(b, c)) - snapping) != int(std::max(a, std::max(b, c)) + snapping);
}

}  // namespace

void Sieve::sift(const Mesh& mesh, const Mat4& meshToClip, Faces faces, const Picture& picture) {
    if (corners_.size() < mesh.vertices.size()) corners_.resize(mesh.vertices.size());
    const Mat4 toClip = meshToClip;  // a copy, which the compiler may keep in registers
    const Vec2 half = picture.size / 2.f;
    std::ranges::transform(mesh.vertices, corners_.begin(), [&](const Vertex& vertex) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        return Corner{Vec2(clip) / clip.w * half + half + 0.5f, sidesBeyond(clip), vertex.gloss > 0};
    });

    glossy.clear();
    matt.clear();
    const float backwards = faces == Faces::Both ? 0 : faces == Faces::Clockwise ? 1 : -1;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t* triangle = &mesh.indices[i];
        const Corner &a = corners_[triangle[0]], &b = corners_[triangle[1]], &c = corners_[triangle[2]];
        if (a.beyond & b.beyond & c.beyond) continue;

        const unsigned crossed = a.beyond | b.beyond | c.beyond;
        const Vec2 ab = b.at - a.at, ac = c.at - a.at;
        if (!(crossed & tooNear) && backwards * (ab.x * ac.y - ab.y * ac.x) > 0) continue;
        if (!crossed && !picture.multisampled &&
            !(spansPixel(a.at.x, b.at.x, c.at.x) && spansPixel(a.at.y, b.at.y, c.at.y)))
            continue;

        auto& kept = a.glossy || b.glossy || c.glossy ? glossy : matt;
        for (int corner = 0; corner < 3; ++corner) kept.push_back(triangle[corner]);
    }
}

}  // namespace kerb::gl
