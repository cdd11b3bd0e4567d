/*
 * Turns a list of nodes into a smooth curve that is addressed by metres from the first node. The
 * first query caches the positions and running distances, so nodes moved later do not change the
 * route. Distances are measured straight from node to node, not along the curve.
 */
#include "race/framework/standings/waypoint_circuit.h"

namespace kerb::Pelto {

// The curve runs from p1 at 0 to p2 at 1; the outer two points only shape it.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
    return 0.5f * (2.f * p1 + (p2 - p0) * i + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * (i * i) +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * (i * i * i));
}

void WaypointCircuit::CachePositionsAndDistances() {
    if (Waypoints.size() < 2) throw Fault("a route needs at least two nodes");
    for (const Ref<Object>& node : Waypoints) points.push_back(node->position());
    distances = {0};
    // A closed route also gets the stretch back to its first node: four nodes in a 10-metre square
    // give 0, 10, 20, 30, 40, an open route stops at 30.
    for (std::size_t i = 0; i < points.size() - (open ? 1 : 0); ++i) {
        distances.push_back(distances.back() + distance(points[i], points[(i + 1) % points.size()]));
    }
}

float WaypointCircuit::Length() {
    if (distances.empty()) CachePositionsAndDistances();
    return distances.back();
}

Vec3 WaypointCircuit::GetRoutePosition(float dist) {
    const float length = Length();
    const int count = int(points.size());
    if (!open) dist = wrap(dist, length);
    // Beyond either end an open route carries on in a straight line.
    if (dist < 0) return points.front() + normalised(points[1] - points.front()) * dist;
    if (dist > length) return points.back() + normalised(points.back() - points[count - 2]) * (dist - length);

    // Leaving out both end entries keeps the index from 1 to the last, so the one before it
    // exists. In that square, 25 metres gives 3, between nodes 2 and 3.
    const int next = int(std::lower_bound(distances.begin() + 1, distances.end() - 1, dist) - distances.begin());
    const auto node = [&](int offset) {
        return points[open ? std::clamp(next + offset, 0, count - 1) : (next + count + offset) % count];
    };
    return CatmullRom(node(-2), node(-1), node(0), node(1), inverseLerp(distances[next - 1], distances[next], dist));
}

RoutePoint WaypointCircuit::GetRoutePoint(float dist) {
    const Vec3 position = GetRoutePosition(dist);
    return {position, normalised(GetRoutePosition(dist + 0.1f) - position)};
}

}  // namespace kerb::Pelto
