#pragma once

#include "engine/render/texture.h"

namespace kerb {

void buildDragRace();
/// Two cars on the line. It is 16:10.
TexturePtr dragRacePicture();

}  // namespace kerb
