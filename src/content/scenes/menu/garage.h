// What the garage's shell and its furniture agree on. Lengths in metres.
#pragma once

#include "content/models/mesh_builder.h"

namespace kerb::menu::garage {

inline constexpr float halfWidth = 12, height = 7.5f;
inline constexpr float back = 8;  // z of the far wall

inline constexpr Colour steel = rgb(0x39414f), sheeting = rgb(0x27405a);
inline constexpr Finish neon{rgb(0xffb020), 0, 1};

}  // namespace kerb::menu::garage
