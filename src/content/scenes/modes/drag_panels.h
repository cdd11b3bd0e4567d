#pragma once

#include "content/scenes/race/race_scene.h"

namespace kerb {

class DrageRace_Manager;

/// The two cars side by side, with "Start" between them, and their top speeds for the countdown's first shot.
void addComparisonPanel(const RaceScene& scene, DrageRace_Manager& comparison, float playerSpeed, float rivalSpeed);
/// The position, the clock and the level.
void addDragReadouts(const RaceScene& scene);
/// The results, with the way on to the next level, and the two gifts from the showroom.
void addDragResults(const RaceScene& scene);

}  // namespace kerb
