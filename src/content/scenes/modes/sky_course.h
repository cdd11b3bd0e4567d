#pragma once

#include "content/scenes/modes/sky_levels.h"

namespace kerb {

class NitroCustom;

/// The objects of one level of the stunt race.
struct SkyCourse {
    Object& level;  // the track, the route, the cameras and the rival
    Object& props;
    Object &start, &finishCamera;
};

/// Both `level` and `props` start hidden.
SkyCourse buildSkyCourse(int level, NitroCustom& nitro);
/// Only what is seen of the track and its sky.
void addSkyScenery(Object& root, int level);

}  // namespace kerb
