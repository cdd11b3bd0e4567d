#pragma once

#include "engine/scene/object.h"

namespace kerb {

/// The object whose collider the main camera shows under a finger that landed this frame, clear of the interface
/// unless `throughInterface`.
Ref<Object> tappedObject(bool throughInterface = false);

}  // namespace kerb
