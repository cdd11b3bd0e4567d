#pragma once

#include "engine/core/maths.h"

/// Trades looks for speed.
namespace kerb::quality {

enum class Level { Low, Medium, High };

/// Medium until set.
Level level();
void setLevel(Level level);
/// Caps the lamps that light a view, whatever the level allows.
void setLampLimit(int count);

/// What a level asks of the renderer.
struct Settings {
    float resolution;                // of the cameras' picture, as a share of the screen's
    int samples;                     // a pixel, where more than one smooths edges
    bool edgeFilter;                 // smooths them afterwards instead
    int shadowMapSize;               // 0: no shadows
    float shadowRadius;              // metres
    float largestCaster = infinity;  // metres corner to corner; beyond it, a mesh casts no shadow

    float faintestShadowing;  // brightness of the sun or moon below which shadows give way to the cost of lamps
    int lamps;
    float smallestDrawn;  // pixels across, below which a mesh is left out
};

Settings settings();

}  // namespace kerb::quality
