#pragma once

#include "content/scenes/highway/road.h"

namespace kerb::highway {

/// Adds the level table to a scene. Returns the one in force: an earlier scene's, if there was one.
const Race_EnvSelection& addLevelTable();
/// Each level sets off from a different part of the road.
int firstPieceOf(int level);
/// A view down the road from one of its pieces.
Sprite roadPicture(int piece, Weather weather, bool twoWay = false);

}  // namespace kerb::highway
