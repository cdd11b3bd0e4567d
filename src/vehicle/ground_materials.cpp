/*
 * Turns the ground under a tyre into a row of `frictions`: a listed material matches directly, and
 * the terrain's own material, when the splat map is in use, goes by the layer weights of the
 * active terrain.
 */
#include "vehicle/ground_materials.h"

#include "engine/physics/terrain.h"
#include "vehicle/shared_asset.h"

namespace kerb {

std::optional<int> GroundMaterials::rowFor(const PhysicsMaterial* material, Vec3 position) const {
    if (!material) return {};
    // From the end: a later row overrides an earlier one.
    for (int row = int(frictions.size()) - 1; row >= 0; --row) {
        if (frictions[row].groundMaterial.get() == material) return row;
    }
    if (!useTerrainSplatMapForGroundFrictions || material != terrainPhysicMaterial.get()) return {};

    const std::vector<float> mix = TerrainSurface::GetTextureMix(position);
    // Only a layer with more than half the weight decides. Weights 0.3 and 0.7 with the map {2, 0}
    // give row 0, while an even split gives no row.
    for (std::size_t layer = 0; layer < std::min(mix.size(), terrainSplatMapIndex.size()); ++layer) {
        if (mix[layer] > 0.5f) return terrainSplatMapIndex[layer];
    }
    return {};
}

std::shared_ptr<Zavik_GroundMaterials_Mivo> Zavik_GroundMaterials_Mivo::Instance() {
    return sharedAsset<Zavik_GroundMaterials_Mivo>();
}

std::vector<float> TerrainSurface::GetTextureMix(Vec3 position) {
    const Ref<Terrain> terrain = Terrain::active();
    return terrain ? terrain->weightsAt(position) : std::vector<float>();
}

int TerrainSurface::GetMainTexture(Vec3 position) {
    const Ref<Terrain> terrain = Terrain::active();
    return terrain ? terrain->mainLayerAt(position) : 0;
}

}  // namespace kerb
