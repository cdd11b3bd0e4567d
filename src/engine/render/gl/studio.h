#pragma once

#include "engine/render/gl/view_pass.h"
#include "engine/render/picture.h"

namespace kerb::gl {

/// Builds a sitting's model, asleep, and returns the pixels of its photograph.
std::vector<Pixel> takePhotograph(const Sitting& sitting, ViewPass& pass);

}  // namespace kerb::gl
