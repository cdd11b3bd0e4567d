#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// Whether that is the player's car or bike, going fast enough to knock someone down.
bool knocksDown(const Collider& other);
/// Counts a civilian towards the achievement, and calls the police.
void reportHitAndRun();

}  // namespace kerb
