#pragma once

#include "engine/audio/audio_source.h"

/// Sounds that every mode shares.
namespace kerb::sounds {

ClipPtr click();
ClipPtr coin();
ClipPtr pickup();
ClipPtr whoosh();
ClipPtr tick();
ClipPtr victory();
ClipPtr defeat();

}  // namespace kerb::sounds
