#pragma once

#include "engine/physics/collider.h"

/// What the ground is made of. Give one to a collider as its `material`, and tyres grip, smoke and sound to match.
/// A collider without one counts as asphalt.
namespace kerb::ground {

using Surface = std::shared_ptr<const PhysicsMaterial>;

Surface asphalt();
Surface grass();
Surface sand();
Surface snow();

/// For a collider with a `Terrain` beside it, whose layers are the four above, in that order.
Surface terrain();
enum TerrainLayer { asphaltLayer, grassLayer, sandLayer, snowLayer };
std::vector<std::string> terrainLayers();

}  // namespace kerb::ground
