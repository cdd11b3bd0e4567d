// The country that a straight or a stunt track runs through.
#pragma once

#include <optional>

#include "content/scenery/scenery.h"
#include "content/scenery/track/track_line.h"

namespace kerb {

class Atmosphere;

enum class Land { City, Downtown, Green, Snow, Desert };

/// A river through a town, or a gorge through open country. It runs across its pose.
struct Chasm {
    Pose middle;
    float width;
};

/// Fills the ground either side of a line, out to the horizon. The ground is at height 0, however high the line is.
void layLand(SceneryBuilder& scenery, const TrackLine& line, Land land, std::optional<Chasm> chasm = {});
/// Adds a child "Sky". Downtown has night, and wants its scenery's windows lit.
Atmosphere& addSky(Object& parent, Land land);

}  // namespace kerb
