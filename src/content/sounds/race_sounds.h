/*
 * Gives out the race's clips, each shared by name across calls.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace kerb::raceSounds {

ClipPtr countdown();
ClipPtr go();
ClipPtr checkpoint();
ClipPtr shutter();
// Loops
ClipPtr crowd();
ClipPtr rain();

}  // namespace kerb::raceSounds
