#pragma once

#include "engine/scene/component.h"

namespace kerb::Pelto {

struct RoutePoint {
    Vec3 position;
    Vec3 direction;
};

/// The route of a race: a closed spline through its nodes, measured along the straight lines between them.
class WaypointCircuit : public Component {
public:
    std::vector<Ref<Object>> Waypoints;  // in route order; at least two
    bool open = false;  // a strip or a stunt track: it runs straight on beyond either end, and never joins up

    void AddWaypointsFromChildren() { Waypoints = object().children(); }
    float Length();
    /// Any distance will do: it wraps round the loop.
    Vec3 GetRoutePosition(float dist);
    RoutePoint GetRoutePoint(float dist);

private:
    void CachePositionsAndDistances();

    std::vector<Vec3> points;
    std::vector<float> distances;  // from the first node to each, and last back to the first
};

/// The point a share `i` of the way from `p1` to `p2`.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i);

}  // namespace kerb::Pelto
