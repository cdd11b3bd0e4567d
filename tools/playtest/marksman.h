#pragma once

#include "playtest/fingers.h"

namespace kerb {

/// Drags the view towards the nearest enemy in plain sight, with the fire key down once it is near the middle.
/// False when there is none.
bool shootAtNearest(Fingers& fingers);
void ceaseFire();

}  // namespace kerb
