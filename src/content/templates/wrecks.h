// What lets a vehicle be shot to pieces.
#pragma once

#include "content/models/fleet.h"
#include "engine/scene/template.h"

namespace kerb {

class OnCarDestroy;

/// The burnt-out shell of a vehicle, which explodes as it appears.
Template wreckOf(const fleet::Vehicle& vehicle);

/// Gives a vehicle that is still being built a `Health`, smoke and a wreck of its own shape.
OnCarDestroy& makeDestructible(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model);

}  // namespace kerb
