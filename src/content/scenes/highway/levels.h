#pragma once

#include "content/scenes/highway/road.h"

namespace kerb::highway {

/// One of the mode menu's choices, all of which are played as the police chase.
struct Chase {
    const char *name, *promise;
    int traffic;
};

inline constexpr std::array chases{Chase{"Open Road", "Room to breathe", 9}, Chase{"Commute", "Keep weaving", 14},
                                   Chase{"Rush Hour", "Near misses all the way", 18}};

/// Adds the level table to a scene. Returns the one in force: an earlier scene's, if there was one.
const Race_EnvSelection& addLevelTable();
/// Each level sets off from a different part of the road.
int firstPieceOf(int level);
/// A view down the road from one of its pieces.
Sprite roadPicture(int piece, Weather weather, bool twoWay = false);

}  // namespace kerb::highway
