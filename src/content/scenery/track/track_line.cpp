/*
 * Turns control points into a line that can be queried by the metre. A B-spline is traced finely
 * from them, then resampled into evenly spaced stations that hold a pose and a width. Queries by
 * distance go through stationAt, which blends two neighbours; queries by position search the
 * stations and give back a distance. addLoop only extends a list of points, so it has to run
 * before a TrackLine is made from them.
 */
#include "content/scenery/track/track_line.h"

namespace kerb {
namespace {

constexpr float stationSpacing = 1;  // metres, roughly
constexpr int stepsPerSpan = 48;
constexpr float curvatureSpan = 8;  // metres either way that a bend is measured over
constexpr int searchStride = 6;     // stations

TrackPoint mix(std::initializer_list<std::pair<TrackPoint, float>> shares) {
    // The defaults of TrackPoint, a width of 15 and an upright `up`, would leak into the sum, so
    // all four start from zero.
    TrackPoint sum{{}, 0, 0, {}};
    for (const auto& [point, share] : shares) {
        sum = {sum.position + point.position * share, sum.width + point.width * share, sum.bank + point.bank * share,
               sum.up + point.up * share};
    }
    return sum;
}

/// Many close points along the cubic B-spline of `points`.
std::vector<TrackPoint> trace(const std::vector<TrackPoint>& points, bool joined) {
    const int count = int(points.size());
    const auto control = [&](int i) {
        if (joined) return points[(i + count) % count];
        // Mirroring the neighbour of an end pins the curve to that end.
        const int end = std::clamp(i, 0, count - 1);
        // Inside the range `end` equals `i` and this is the point itself; at -1 it is twice the
        // first point less the second. An open line therefore needs at least two points.
        return mix({{points[end], 2}, {points[2 * end - i], -1}});
    };
    const int spans = joined ? count : count - 1;
    std::vector<TrackPoint> curve;
    for (int step = 0; step <= spans * stepsPerSpan; ++step) {
        // The final step stays in the last span with t at 1. On a joined track that lands on the
        // starting place again.
        const int span = std::min(step / stepsPerSpan, spans - 1);
        const float t = float(step) / stepsPerSpan - float(span), u = 1 - t;
        // The weights add up to 1. At t = 0 they are 1/6, 4/6, 1/6 and 0, so a point pulls the
        // curve without holding it.
        curve.push_back(mix({{control(span - 1), u * u * u / 6},
                             {control(span), (3 * t * t * t - 6 * t * t + 4) / 6},
                             {control(span + 1), (3 * u * u * u - 6 * u * u + 4) / 6},
                             {control(span + 2), t * t * t / 6}}));
    }
    return curve;
}

}  // namespace

TrackLine::TrackLine(const std::vector<TrackPoint>& points, Ends ends) : joined_(ends == Ends::Joined) {
    const std::vector<TrackPoint> curve = trace(points, joined_);
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < curve.size(); ++i) {
        distances.push_back(distances.back() + distance(curve[i - 1].position, curve[i].position));
    }
    length_ = distances.back();

    const auto pointAt = [&](float along) {
        along = joined_ ? wrap(along, length_) : clamp(along, 0, length_);
        // Leaving the first and last entries out of the search keeps both `next - 1` and `next`
        // valid.
        const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, along) - distances.begin();
        const float share = inverseLerp(distances[next - 1], distances[next], along);
        return mix({{curve[next - 1], 1 - share}, {curve[next], share}});
    };
    const int count = int(std::ceil(length_ / stationSpacing));
    for (int i = 0; i <= count; ++i) {
        const float along = length_ * float(i) / float(count);
        const TrackPoint point = pointAt(along);
        const Vec3 heading = pointAt(along + stationSpacing).position - pointAt(along - stationSpacing).position;
        stations_.push_back(
            {{point.position, lookRotation(heading, point.up) * euler(0, 0, -point.bank)}, point.width});
        bounds_.include(point.position);
    }
}

TrackLine::Station TrackLine::stationAt(float distance) const {
    const float within = joined_ ? wrap(distance, length_) : clamp(distance, 0, length_);
    const float place = within / length_ * float(stations_.size() - 1);
    // A line of 100.4 m has 102 stations, so distance 50.2 gives place 50.5, halfway between
    // stations 50 and 51. The limit keeps the very end on the last pair, with a share of 1.
    const std::size_t index = std::min(std::size_t(place), stations_.size() - 2);
    const Station &from = stations_[index], &to = stations_[index + 1];
    const float share = place - float(index);
    Pose pose{lerp(from.pose.position, to.pose.position, share), slerp(from.pose.rotation, to.pose.rotation, share)};
    // The excess is negative before the start, so the line runs backwards from there.
    if (!joined_) pose.position = pose.toWorld(axis::forward * (distance - within));
    return {pose, lerp(from.width, to.width, share)};
}

Pose TrackLine::at(float distance, float across, float above) const {
    return stationAt(distance).pose * Pose{{across, above, 0}};
}

Vec3 TrackLine::edge(float distance, float side, float beyond, float above) const {
    const Station station = stationAt(distance);
    return station.pose.toWorld({side * (station.width / 2 + beyond), above, 0});
}

float TrackLine::widthAt(float distance) const { return stationAt(distance).width; }

// Compares the headings 8 m either side. On a radius of 80 m they differ by 0.2 radians over 16 m,
// which gives about 1/80.
float TrackLine::curvatureAt(float distance) const {
    const auto heading = [&](float offset) { return at(distance + offset).rotation * axis::forward; };
    const Vec3 turn = (heading(curvatureSpan) - heading(-curvatureSpan)) / (2 * curvatureSpan);
    return dot(turn, at(distance).rotation * axis::right);
}

// Looks at one station in six and returns that station's own distance, unblended. Height plays no
// part, even where one stretch passes over another.
float TrackLine::nearestTo(Vec3 point) const {
    std::size_t nearest = 0;
    float least = infinity;
    for (std::size_t i = 0; i < stations_.size(); i += searchStride) {
        const float gap = lengthSquared(flattened(stations_[i].pose.position - point));
        if (gap < least) least = gap, nearest = i;
    }
    return length_ * float(nearest) / float(stations_.size() - 1);
}

float TrackLine::clearanceOf(Vec3 point) const {
    const Station station = stationAt(nearestTo(point));
    return glm::length(flattened(station.pose.position - point)) - station.width / 2;
}

// The last two points set the direction, so the list needs at least two. Their difference in
// height is dropped, which keeps the loop upright.
void addLoop(std::vector<TrackPoint>& points, float radius, float shift) {
    constexpr int steps = 16;
    const TrackPoint foot = points.back();
    const Pose entry{foot.position, lookRotation(flattened(foot.position - points.at(points.size() - 2).position))};
    for (int i = 1; i <= steps; ++i) {
        const float share = float(i) / steps;
        // Points from the road to the loop's centre and doubles as the road's `up`. Halfway round
        // it points down, which puts the road at twice the radius.
        const Vec3 inwards = euler(-360 * share, 0, 0) * axis::up;
        const Vec3 local = Vec3(smoothStep(0, shift, share), radius, 0) - inwards * radius;
        points.push_back({entry.toWorld(local), foot.width, 0, entry.rotation * inwards});
    }
}

}  // namespace kerb
