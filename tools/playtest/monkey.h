#pragma once

#include "playtest/headless_run.h"

namespace kerb {

/// Taps, holds, drags, presses keys and leaves for the background at random. Stops early at a fault,
/// and throws when the `Watchdog` does.
void playLikeAMonkey(HeadlessRun& run, float seconds);

}  // namespace kerb
