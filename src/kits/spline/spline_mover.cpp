#include "kits/spline/spline_mover.h"

namespace kerb {

/// A Catmull-Rom curve, which passes through every point.
Vec3 SplineMover::pointAt(float progress) const {
    const int count = int(path.size()), span = int(std::floor(progress));
    const auto point = [&](int index) {
        return path[loops ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    const Vec3 a = point(span - 1), b = point(span), c = point(span + 1), d = point(span + 2);
    const float t = progress - span;
    return b + t * 0.5f * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

void SplineMover::onFrame() {
    constexpr float probe = 0.01f;  // spans
    const float end = float(path.size()) - (loops ? 0 : 1);
    if (path.size() < 2 || progress_ >= end) return;

    // Spans differ in length, so the step is scaled by how fast the curve runs here.
    const Vec3 tangent = (pointAt(progress_ + probe) - pointAt(progress_)) / probe;
    const float from = progress_, to = from + speed * time::delta() / std::max(length(tangent), 0.1f);
    progress_ = loops ? wrap(to, end) : clamp(to, 0, end);
    object().setPosition(pointAt(progress_));
    if (facesPath && tangent != Vec3()) object().setRotation(lookRotation(tangent));
    for (int point = int(from) + 1; float(point) <= std::min(to, end); ++point) reach(point % path.size());
}

void SplineMover::reach(std::size_t point) {
    if (point < events.size()) events[point]();
}

}  // namespace kerb
