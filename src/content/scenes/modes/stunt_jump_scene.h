#pragma once

#include "engine/render/texture.h"

namespace kerb {

void buildStuntJump();
/// The leap of one of the three courses. It is 16:10.
TexturePtr jumpCoursePicture(int course);

}  // namespace kerb
