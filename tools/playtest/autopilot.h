#pragma once

#include "playtest/words.h"

namespace kerb {

class HeadlessRun;

/// The `go` command: works W, A, S and D to bring the player to a place, on foot or in whatever vehicle.
void goTo(HeadlessRun& run, Words& words);
/// `follow "COURSE" KMH [SECONDS]`: drives a side mission that has begun, until it ends.
void followCourse(HeadlessRun& run, Words& words);

}  // namespace kerb
