#pragma once

#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace kerb {

/// Loads a scene behind a shut gate, and opens the gate once the scene is ready.
Routine loadWhenReady(std::string scene);
/// Shows a loading panel, if there is one, waits, and then loads the scene.
Routine leaveBehind(Ref<Object> loadingPanel, Wait wait, std::string scene);

}  // namespace kerb
