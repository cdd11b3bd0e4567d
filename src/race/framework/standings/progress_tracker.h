#pragma once

#include "race/framework/standings/waypoint_circuit.h"

namespace kerb::Pelto {

class Statistics;

/// Follows its racer along the route, and keeps a point ahead of it for a driver to aim at.
class ProgressTracker : public Component {
public:
    // Metres ahead, plus so many seconds of travel: where the point stands, and where it takes its direction from.
    float lookAheadForTargetOffset = 20, lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 20, lookAheadForSpeedFactor = 0.5f;

    Ref<Object> target;
    float progressDistance = 0;  // metres from the first node, over all laps
    float raceCompletion = 0;    // percent
    RoutePoint progressPoint;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void aimTarget();
    void followRacer();

    Ref<WaypointCircuit> circuit;
    Ref<Statistics> _statistics;
    Vec3 lastPosition;
    float speed = 0;  // smoothed, m/s
};

}  // namespace kerb::Pelto
