#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace kerb::city {

/// Adds "City" to the scene: its sky, everything that stands still, and its navigation mesh.
Object& buildScenery();

/// The city from above in flat colours, lying at height 0.
MeshPtr mapMesh();

}  // namespace kerb::city
