#pragma once

#include "engine/core/maths.h"

namespace kerb {

class HeadlessRun;

/// What went well and badly on the roads.
struct TrafficRecord {
    int cars = 0, offRoad = 0, tippedOver = 0;
    int crossings = 0, turns = 0, redLightsRun = 0, collisions = 0;
    int wrongSide = 0;       // cars that strayed over the centre line between junctions
    float longestStand = 0;  // seconds
};

/// Loads the city with nothing but its traffic, and watches it from beside a junction.
TrafficRecord watchTraffic(HeadlessRun& game, Vec3 junction, float seconds);

}  // namespace kerb
