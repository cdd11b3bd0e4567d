/*
 * Keeps a line of points along the road route between this object and its destination. Each late
 * frame plans anew if there are no points or either end has strayed too far, then trims the near
 * end to follow the object. Planning finds the corners, lifts them and rounds them off.
 */
#include "kits/minimap/route_line.h"

#include "engine/nav/nav_mesh.h"
#include "engine/render/lines.h"

namespace kerb {
namespace {

constexpr float replanDistance = 8;  // metres that either end may move
constexpr float cornerCut = 2.5f;

std::vector<Vec3> rounded(const std::vector<Vec3>& corners) {
    if (corners.size() < 3) return corners;
    std::vector<Vec3> points{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Steps at most 2.5 m from the corner, and under half of the leg so that neighbouring
        // curves never overlap: a 4 m leg loses 1.8 m at each end.
        const auto towards = [&](Vec3 neighbour) {
            return corners[i] + clampLength((neighbour - corners[i]) * 0.45f, cornerCut);
        };
        const Vec3 in = towards(corners[i - 1]), out = towards(corners[i + 1]);
        // Samples a quadratic curve that starts at `in`, bends towards the corner and ends at
        // `out`.
        for (const float t : {0.f, 0.33f, 0.67f, 1.f})
            points.push_back(lerp(lerp(in, corners[i], t), lerp(corners[i], out, t), t));
    }
    points.push_back(corners.back());
    return points;
}

}  // namespace

void RouteLine::onCreate() { line_ = get<LineRenderer>(); }

void RouteLine::onLateFrame() {
    std::vector<Vec3>& points = line_->points;
    // Empty points also force a new plan once a destination is set again.
    if (!destination) return points.clear();
    if (points.empty() || distance(position(), plannedFrom_) > replanDistance ||
        distance(destination->position(), plannedTo_) > replanDistance) {
        plan();
    }
    // The points run from the destination, so that the texture stays put as the near end is used up.
    const auto gap = [&](Vec3 point) { return length(flattened(point - position())); };
    while (points.size() > 2 && gap(points.end()[-2]) < cornerCut) points.erase(points.end() - 2);
    // A plan leaves at least two points, and trimming stops at two, so there is a last one to
    // move.
    points.back() = withY(position(), points.back().y);
    if (flowSpeed != 0) {
        Material& material = *line_->material;
        material.uvOffset.x = wrap(time::now() * flowSpeed * material.uvScale.x, 1);
    }
}

void RouteLine::plan() {
    plannedFrom_ = position();
    plannedTo_ = destination->position();
    // Level, so that the way is found from the air too.
    std::vector<Vec3> corners =
        nav::findPath(flattened(plannedTo_), flattened(plannedFrom_), NavPreference::Roads).corners;
    // Without a usable path, the line runs straight between the ends.
    if (corners.size() < 2) corners = {flattened(plannedTo_), flattened(plannedFrom_)};
    for (Vec3& corner : corners) corner.y += height;
    line_->points = rounded(corners);
}

}  // namespace kerb
