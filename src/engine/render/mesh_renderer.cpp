/*
 * Works out where meshes stand in the world and bends skinned ones on the processor. `bind` notes
 * the way from the mesh into each bone's space; `shape` goes from there into the world with the
 * bones' present matrices, writing to a copy of the mesh. Results are kept with the versions they
 * were made for. Without bones or a weight for each vertex, a skinned renderer acts as a rigid
 * one.
 */
#include "engine/render/mesh_renderer.h"

namespace kerb {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}

Mesh& MeshRenderer::ownMesh() {
    if (!mesh) mesh = std::make_shared<Mesh>();
    if (mesh.use_count() > 1) mesh = std::make_shared<Mesh>(*mesh);
    return *mesh;
}

Bounds MeshRenderer::bounds() const {
    if (!mesh || mesh->bounds.empty()) return {};
    const std::pair version(object().poseVersion(), mesh->revision);
    if (std::exchange(boundsVersion_, version) != version) bounds_ = mesh->bounds.transformed(object().matrix());
    return bounds_;
}

void SkinnedMeshRenderer::bind(std::vector<Ref<Object>> bones) {
    if (bones.size() > maxBones) throw Fault("a skeleton has too many bones");
    bones_.clear();
    // From the mesh to the world, then into the bone: for an unturned bone 2 m up, height 3
    // becomes 1.
    for (const Ref<Object>& bone : bones) bones_.push_back({bone, inverse(bone->matrix()) * object().matrix()});
    posedVersion_ = {};
    reachRevision_ = 0;
}

float SkinnedMeshRenderer::reach() const {
    if (std::exchange(reachRevision_, mesh->revision) == mesh->revision) return reach_;
    reach_ = 0;
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Bone& bone = bones_[mesh->skin[i].bones[0] % bones_.size()];
        reach_ = std::max(reach_, length(Vec3(bone.fromMesh * Vec4(mesh->vertices[i].position, 1))));
    }
    return reach_;
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!bends()) return MeshRenderer::bounds();
    // Round the bones, not the object: a thrown body leaves its object behind.
    Bounds bounds;
    const float span = 2 * reach();
    for (const Bone& bone : bones_) {
        if (!bone.object) continue;
        // A scale of 1 on each axis has the square root of 3 as its length, so the division makes
        // the factor 1.
        bounds.include(
            Bounds::around(bone.object->position(), Vec3(span * length(bone.object->scale()) / std::sqrt(3.f))));
    }
    return bounds;
}

// Bending the mesh here, once a pose, serves every pass and camera and spares the shaders a variant.
MeshRenderer::Shape SkinnedMeshRenderer::shape() const {
    if (!bends()) return MeshRenderer::shape();
    std::pair version(0u, mesh->revision);
    for (const Bone& bone : bones_) version.first += bone.object ? bone.object->poseVersion() : 0;
    const auto before = std::exchange(posedVersion_, version);
    if (before == version) return {posed_, Mat4()};
    // When only the pose has changed the copy is reused, since bending rewrites just positions and
    // normals.
    if (!posed_ || before.second != version.second) posed_ = std::make_shared<Mesh>(*mesh);

    std::array<Mat4, maxBones> matrices;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        // Vertices of a bone that is gone follow the renderer's object.
        matrices[i] = bones_[i].object ? bones_[i].object->matrix() * bones_[i].fromMesh : object().matrix();
    }
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const SkinWeight weight = mesh->skin[i];
        Mat4 matrix = matrices[weight.bones[0] % maxBones];
        // A second share of 51 is 0.2: a fifth of the second matrix and four fifths of the first.
        if (weight.secondShare > 0)
            matrix += (matrices[weight.bones[1] % maxBones] - matrix) * (weight.secondShare / 255.f);
        posed_->vertices[i].position = matrix * Vec4(mesh->vertices[i].position, 1);
        // The 0 keeps translation out of a direction.
        posed_->vertices[i].normal = Vec3(matrix * Vec4(Vec3(mesh->vertices[i].normal), 0));
    }
    posed_->changed();
    return {posed_, Mat4()};
}

}  // namespace kerb
