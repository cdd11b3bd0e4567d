#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace kerb {

/// How a tyre behaves on one kind of ground.
struct GroundMaterialFrictions {
    std::shared_ptr<const PhysicsMaterial> groundMaterial;
    float forwardStiffness = 1, sidewaysStiffness = 1;
    float slip = 0.25f;  // above it the particles rise
    float damp = 1;      // the wheel's damping rate
    Template groundParticles;
    ClipPtr groundSound;
};

struct GroundMaterials {
    std::vector<GroundMaterialFrictions> frictions;  // the first also stands in for unknown ground
    bool useTerrainSplatMapForGroundFrictions = false;
    std::shared_ptr<const PhysicsMaterial> terrainPhysicMaterial;
    std::vector<int> terrainSplatMapIndex;  // for each layer of the terrain, its row of `frictions`

    /// The row for a collider's material at a place, if one is listed.
    std::optional<int> rowFor(const PhysicsMaterial* material, Vec3 position) const;
};

/// The ground of the highway's cars.
struct Zavik_GroundMaterials_Mivo : GroundMaterials {
    static constexpr char path[] = "ZavikAssets/Zavik_GroundMaterials_Mivo";
    static std::shared_ptr<Zavik_GroundMaterials_Mivo> Instance();
};

/// The layers of the active terrain.
struct TerrainSurface {
    /// One weight a layer; none without a terrain, or off its edge.
    static std::vector<float> GetTextureMix(Vec3 position);
    /// The first of the heaviest layers; 0 where there is none.
    static int GetMainTexture(Vec3 position);
};

}  // namespace kerb
