#pragma once

#include "engine/render/texture.h"

/// The pictures on particles. All are white or grey, for the particles to colour.
namespace kerb::effects::sprites {

/// A lumpy ball of smoke.
TexturePtr billow();
/// A bright point in a wide haze.
TexturePtr flare();
/// A four-pointed twinkle.
TexturePtr star();
TexturePtr ring();
/// A hard-edged slip of paper or wood.
TexturePtr chip();

}  // namespace kerb::effects::sprites
