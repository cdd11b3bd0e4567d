#pragma once

#include "engine/render/texture.h"

namespace kerb {

void buildStuntRace();
/// A car on its way into a loop. It is 16:10.
TexturePtr stuntRacePicture();

}  // namespace kerb
