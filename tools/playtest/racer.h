#pragma once

#include "playtest/headless_run.h"

namespace kerb {

/// Follows a race's route with nothing but the driving keys, until `done` or `seconds` are up.
/// It brakes so as to take bends at `grip` m/s² sideways, and boosts on the straights.
void raceByKeys(HeadlessRun& run, float grip, float seconds, const std::function<bool()>& done);
/// The same for a drag strip or a stunt track: flat out, round whatever is parked in the way and through the refills.
/// It holds the nitro from `nitroFrom` metres along the route.
void sprintByKeys(HeadlessRun& run, float nitroFrom, float seconds, const std::function<bool()>& done);

}  // namespace kerb
