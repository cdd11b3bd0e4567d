// The drag race's straight, which is the same in every land.
#pragma once

#include "content/scenery/track/lands.h"

namespace kerb::dragStrip {

// Metres along the strip, and right of its middle.
inline constexpr float startLine = 70, finishLine = startLine + 805;
inline constexpr float playerLane = -4, rivalLane = 4;

/// Down the middle, or down a lane.
TrackLine line(float lane = 0);
/// Adds the strip and all round it, its sky included.
void add(Object& root, Land land);

}  // namespace kerb::dragStrip
