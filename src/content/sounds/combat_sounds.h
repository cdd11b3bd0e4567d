// The sounds of people on foot, and of their fights.
#pragma once

#include "engine/audio/audio_source.h"

namespace kerb::sounds {

/// A few variants, 0 upwards.
ClipPtr footstep(int variant = 0);
ClipPtr swing();
ClipPtr punch();
ClipPtr grunt(bool male);
/// Loops.
ClipPtr zombieMoan();
/// By the gun's slot.
ClipPtr gunshot(int slot);
ClipPtr reload();

}  // namespace kerb::sounds
