#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace kerb {

/// Draws a mesh at its object. Renderers with the same mesh and material are drawn as instances in one call.
/// Any field may change at any time.
class MeshRenderer : public EngineComponent {
public:
    MeshPtr mesh;
    MaterialPtr material;  // none: the default material
    Colour tint;           // this renderer's own, without breaking the batch
    float glow = 1;        // likewise, on top of the material's
    bool castsShadow = true;
    float minDistance = 0, maxDistance = infinity;  // from the camera to the bounds; pair them for levels of detail

    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});

    /// The mesh, first copied if anyone else uses it, so that denting one car spares the rest.
    Mesh& ownMesh();
    Bounds bounds() const;
};

/// A mesh that bends with a skeleton of objects.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int maxBones = 32;

    using MeshRenderer::MeshRenderer;

    /// Takes the bones, in the order of the mesh's skin weights, and their present pose as the one it was modelled in.
    void bind(std::vector<Ref<Object>> bones);
};

}  // namespace kerb
