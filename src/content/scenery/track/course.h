// What the rules of a race need along a track. Each adds one child to `parent`.
#pragma once

#include "content/scenery/track/track_line.h"
#include "engine/scene/object.h"

namespace kerb::course {

/// The route's nodes under its `WaypointCircuit`. The first lies a little beyond `startLine`, where a racer on the
/// grid has yet to look; an open route runs on past the track's end, so that drivers keep straight to the finish.
Object& addRoute(Object& parent, const TrackLine& line, float startLine = 0);

/// Where the grid's slot stands, from 0 for the pole: staggered in two files behind the line.
struct GridSlot {
    float distance, across;
};
GridSlot gridSlot(const TrackLine& line, int slot, float startLine = 0);
Object& addGrid(Object& parent, const TrackLine& line, int slots, float startLine = 0);

/// A trigger volume across the track and its verges, `depth` metres along it.
Object& addGate(Object& parent, std::string name, const TrackLine& line, float distance, float depth = 3);

/// Brake zones that bring AI drivers down, in time, to what each bend allows at `grip` m/s² sideways.
Object& addBrakeZones(Object& parent, const TrackLine& line, float grip);
/// The distances at which the longest straights begin, longest first.
std::vector<float> straights(const TrackLine& line, int count);
/// Volumes at the head of the straights, where AI drivers may fire their nitro.
Object& addNitroVolumes(Object& parent, const TrackLine& line);
/// Places for the replay's camera, on the outside of the bends.
Object& addCameraPositions(Object& parent, const TrackLine& line);
/// The track as the minimap sees it, drawn broad enough to read on a map that shows `reach` metres either way.
Object& addMap(Object& parent, const TrackLine& line, float reach);

}  // namespace kerb::course
