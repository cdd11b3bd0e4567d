// Turns a track's line into what is seen of it and what wheels feel.
#pragma once

#include "content/scenery/scenery.h"
#include "content/scenery/track/track_line.h"
#include "content/templates/ground.h"

namespace kerb {

struct RoadStyle {
    Colour surface = rgb(0x4b4e57), lines = rgb(0xf2f0e8);
    Colour kerb = rgb(0xe0392d);  // in the bends, by turns with the lines' colour
    bool centreLine = false;

    float verge = 4;  // metres of loose ground either side
    Colour vergeColour = rgb(0xd9b878);

    float barrierHeight = 0.9f;  // 0 leaves the sides open
    float wallHeight = 5;        // of the unseen wall that stands on the barrier
    Finish barrier{rgb(0xeeeae0)}, barrierStripe{rgb(0xe0392d)};

    float deck = 0;   // the thickness of a track in the air; 0 banks it down into the ground
    float slice = 4;  // metres between cross-sections; a loop wants about 1
};

/// The unseen triangles of a track. Keep them with its scenery, in `resources::cached`.
struct RoadSolids {
    MeshPtr road, verges, walls;

    /// Adds a child "Road" with the colliders. The verges are terrain of one layer.
    Object& addTo(Object& parent, ground::TerrainLayer vergeLayer = ground::sandLayer) const;
};

/// A part of a line, in metres. Lay several to leave gaps to jump.
struct Stretch {
    float from = 0, to = infinity;
};

RoadSolids layRoad(SceneryBuilder& scenery, const TrackLine& line, const RoadStyle& style, Stretch stretch = {});

/// A patch of the current paint that lies on the road, `size.x` across and `size.y` along.
void markRoad(MeshBuilder& mesh, const TrackLine& line, float distance, float across, Vec2 size);
/// A chequered band from edge to edge.
void markChequers(SceneryBuilder& scenery, const TrackLine& line, float distance);

}  // namespace kerb
