#pragma once

#include "engine/audio/audio_source.h"

namespace kerb::raceSounds {

ClipPtr countdown();
ClipPtr go();
ClipPtr checkpoint();
ClipPtr shutter();
/// A loop.
ClipPtr crowd();

}  // namespace kerb::raceSounds
