#pragma once

#include <unordered_map>

#include "engine/render/gl/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace kerb::gl {

/// A mesh on the graphics card.
struct MeshCopy {
    Buffer vertices, indices;
    bool glossy = false;  // anywhere

    void upload(const Mesh& mesh, GLenum usage);
};

/// The card's copies of meshes and textures: made when first drawn, renewed when their original changes,
/// and freed when it dies.
class Store {
public:
    const MeshCopy& copyOf(const MeshPtr& mesh);
    /// Leaves the texture bound to `unit`.
    GLuint bind(Unit unit, const TexturePtr& texture);
    /// How many copies it freed.
    int freeOrphans();
    int size() const { return int(meshes_.size() + textures_.size()); }

private:
    template <class Original, class Copy> struct Entry {
        std::weak_ptr<Original> original;
        unsigned revision = 0;
        Copy copy;

        /// True when the copy needs making afresh, which the caller then does.
        bool takeOn(const std::shared_ptr<Original>& current) {
            if (!original.expired() && revision == current->revision) return false;
            original = current;
            revision = current->revision;
            return true;
        }
    };

    std::unordered_map<const Mesh*, Entry<Mesh, MeshCopy>> meshes_;
    std::unordered_map<const Texture*, Entry<Texture, TextureName>> textures_;
};

}  // namespace kerb::gl
