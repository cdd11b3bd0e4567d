#pragma once

#include "engine/physics/collider.h"
#include "kits/tags.h"

namespace kerb::tags {

inline constexpr char finishLine[] = "FinishLine";
inline constexpr char nitroTrigger[] = "NitroTrigger";  // where opponents may fire their nitro

inline bool isFinishLine(const Collider& volume) { return volume.hasTag(finishLine) || volume.hasTag(finish); }

}  // namespace kerb::tags
