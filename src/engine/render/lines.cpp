/*
 * Builds a ribbon as two vertices across each point, joined to the pair before, with width and
 * colour taken from `progressAt`. A trail lays and drops its points once a frame; `points` and
 * `laidAt_` run side by side, oldest first, and have to be cut and grown together.
 */
#include "engine/render/lines.h"

namespace kerb {
namespace {

constexpr float trailSpacing = 0.25f;  // metres between a trail's points, at least
constexpr float longestMitre = 2;      // times the width, at a sharp corner

}  // namespace

Bounds LineRenderer::bounds() const {
    if (points.size() < 2) return {};
    Bounds bounds;
    for (const Vec3& point : points) bounds.include(point);
    return Bounds::around(bounds.centre(), bounds.size() + std::max(startWidth, endWidth));
}

Material LineRenderer::look() const { return material ? *material : Material{.blend = Blend::Alpha, .lit = false}; }

void LineRenderer::addTriangles(Mesh& mesh, const Pose& eye) const {
    float whole = 0, covered = 0;
    for (std::size_t i = 1; i < points.size(); ++i) whole += distance(points[i - 1], points[i]);
    // No points, or all in one place: there is no direction to follow, and `whole` is a divisor
    // below.
    if (whole <= 0) return;

    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = points[i], previous = points[i > 0 ? i - 1 : i],
                   next = points[std::min(i + 1, points.size() - 1)];
        covered += distance(previous, point);
        const Vec3 in = normalised(point - previous), out = normalised(next - point), along = normalised(in + out);
        // The dot is the cosine of half the turn: 0.71 at a right angle, which widens the rung
        // 1.41 times. Beyond a turn of 120 degrees the cap of 2 holds.
        const float mitre = 1 / std::max({dot(along, in), dot(along, out), 1 / longestMitre});
        const float progress = progressAt(i, covered / whole);
        const Vec3 facing = liesFlat ? axis::up : normalised(eye.position - point);
        const Vec3 side = normalised(cross(facing, along)) * (lerp(startWidth, endWidth, progress) * mitre / 2);
        const Pixel colour = lerp(startColour, endColour, progress);

        mesh.vertices.push_back({point + side, facing, {covered, 0}, colour});
        mesh.vertices.push_back({point - side, facing, {covered, 1}, colour});
        if (i > 0) joinRungs(mesh, mesh.vertices.size() - 4);
    }
}

void TrailRenderer::clear() {
    points.clear();
    laidAt_.clear();
}

void TrailRenderer::onLateFrame() {
    if (!emitting && points.empty()) return;
    const float now = time::now();
    laidAt_.resize(points.size(), now);
    // The times ascend, so a binary search finds the first point still young enough.
    const auto faded = std::ranges::lower_bound(laidAt_, now - lifetime) - laidAt_.begin();
    points.erase(points.begin(), points.begin() + faded);
    laidAt_.erase(laidAt_.begin(), laidAt_.begin() + faded);
    if (!emitting) return;

    // The newest point rides with the object until it is far enough from the one before to be left.
    if (points.size() >= 2 && distance(points.end()[-1], points.end()[-2]) < trailSpacing) {
        points.pop_back();
        laidAt_.pop_back();
    }
    points.push_back(position());
    laidAt_.push_back(now);
}

float TrailRenderer::progressAt(std::size_t index, float share) const {
    // A point 0.1 s old with a lifetime of 0.5 is 0.2 of the way to the end's look. Without a time
    // the share is turned round, as the newest point comes last.
    return index < laidAt_.size() ? inverseLerp(0, lifetime, time::now() - laidAt_[index]) : 1 - share;
}

}  // namespace kerb
