#pragma once

#include "engine/audio/audio_source.h"

namespace kerb {

/// A helicopter in flight: a loop.
ClipPtr rotorSound();

}  // namespace kerb
