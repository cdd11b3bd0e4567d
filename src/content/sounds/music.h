#pragma once

#include "engine/audio/audio_source.h"

namespace kerb::sounds {

enum class Music { Menu, City, Race, Stunt, Highway, Action };

/// A short loop for each mode.
ClipPtr music(Music piece);

}  // namespace kerb::sounds
