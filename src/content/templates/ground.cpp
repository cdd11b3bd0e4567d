/*
 * Hands out one read-only PhysicsMaterial for each kind of ground, cached by name so that
 * colliders of the same ground share it.
 */
#include "content/templates/ground.h"

#include "engine/scene/resources.h"

namespace kerb::ground {
namespace {

Surface surface(const std::string& name) {
    return resources::cached("Ground/" + name, [=] { return std::make_shared<const PhysicsMaterial>(name); });
}

}  // namespace

Surface asphalt() { return surface("Asphalt"); }
Surface grass() { return surface("Grass"); }
Surface sand() { return surface("Sand"); }
Surface snow() { return surface("Snow"); }
Surface terrain() { return surface("Terrain"); }

// The order must match `TerrainLayer`: `sandLayer` is 2, and the sand's name stands at index 2.
std::vector<std::string> terrainLayers() { return {asphalt()->name, grass()->name, sand()->name, snow()->name}; }

}  // namespace kerb::ground
