#pragma once

namespace kerb {

/// Adds the scene's `SoundManagerSk`, with the city's voices and its music.
void addCitySounds();

}  // namespace kerb
