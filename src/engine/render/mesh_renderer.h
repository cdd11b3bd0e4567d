#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kerb {

/// Draws a mesh at its object. Renderers with the same mesh and material are drawn as instances in one call.
/// Any field may change at any time.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshPtr mesh;
    MaterialPtr material;  // none: the default material
    Colour tint;           // this renderer's own, without breaking the batch
    float glow = 1;        // likewise, on top of the material's
    bool castsShadow = true;
    bool onlyWhileGlowing = false;                  // a lamp's lit face, which costs no draw call while it is off
    float minDistance = 0, maxDistance = infinity;  // from the camera to the bounds; pair them for levels of detail

    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});

    /// The mesh, first copied if anyone else uses it, so that denting one car spares the rest.
    Mesh& ownMesh();
    /// In the world.
    virtual Bounds bounds() const;

    /// The triangles as they now stand, and the matrix that takes them into the world.
    struct Shape {
        const MeshPtr& mesh;
        Mat4 matrix;
    };
    virtual Shape shape() const { return {mesh, object().matrix()}; }

private:
    mutable Bounds bounds_;
    mutable std::pair<unsigned, unsigned> boundsVersion_;  // of the pose and the mesh that they were worked out for
};

/// A mesh that bends with a skeleton of objects.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int maxBones = 32;

    using MeshRenderer::MeshRenderer;

    /// Takes the bones, in the order of the mesh's skin weights, and their present pose as the one it was modelled in.
    void bind(std::vector<Ref<Object>> bones);

    /// Bends with the bones of another, whose mesh was modelled in the same pose and place.
    void bindLike(const SkinnedMeshRenderer& other) { bones_ = other.bones_; }

    Bounds bounds() const override;
    Shape shape() const override;

private:
    struct Bone {
        Ref<Object> object;
        Mat4 fromMesh;  // into the bone's own space, as modelled
    };

    bool bends() const { return mesh && !bones_.empty() && mesh->skin.size() == mesh->vertices.size(); }
    float reach() const;

    std::vector<Bone> bones_;
    mutable MeshPtr posed_;
    mutable std::pair<unsigned, unsigned> posedVersion_;  // of the bones and the mesh
    mutable float reach_ = 0;                             // of the vertex furthest from its bone
    mutable unsigned reachRevision_ = 0;
};

}  // namespace kerb
