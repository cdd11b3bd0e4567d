/*
 * Keeps one entry for each mesh or texture, found by the original's address, and uploads again
 * when the entry's revision falls behind. An address can be reused after its owner dies, so an
 * expired original counts as changed too. Dead entries stay until freeOrphans() erases them.
 */
#include "engine/render/gl/store.h"

namespace kerb::gl {
namespace {

void upload(const Texture& texture) {
    // One that a camera has yet to draw into starts out clear.
    const std::size_t area = std::size_t(texture.width) * texture.height;
    const bool covers = texture.coverage.size() == area, painted = covers || texture.pixels.size() == area;
    const std::vector<Pixel> blank(painted ? 0 : area, colours::clear);
    // Coverage alone reads as white, as opaque as it covers.
    const auto channels =
        covers ? std::array{GL_ONE, GL_ONE, GL_ONE, GL_RED} : std::array{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    for (GLenum i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, channels[i]);
    if (covers) {
        // Rows of single bytes have no padding, but GL expects multiples of 4 unless told: a width
        // of 5 would be read as 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.coverage.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     (painted ? texture.pixels : blank).data());
    }

    // Drawing into a texture changes its first level alone, so one that starts blank gets no
    // mipmaps to fall out of date.
    const bool mipmaps = texture.mipmaps && painted;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    setSampling(mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

void MeshCopy::upload(const Mesh& mesh, GLenum usage) {
    fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
    glossy = std::ranges::any_of(mesh.vertices, &Vertex::gloss);
}

// The reference survives later insertions, but not the erasing of its entry by freeOrphans().
const MeshCopy& Store::copyOf(const MeshPtr& mesh) {
    const auto [at, fresh] = meshes_.try_emplace(mesh.get());
    auto& entry = at->second;
    if (entry.takeOn(mesh)) entry.copy.upload(*mesh, fresh ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    return entry.copy;
}

GLuint Store::bind(Unit unit, const TexturePtr& texture) {
    auto& entry = textures_[texture.get()];
    // Binding comes first, because upload() fills whichever texture is bound.
    gl::bind(unit, entry.copy);
    if (entry.takeOn(texture)) upload(*texture);
    return entry.copy;
}

int Store::freeOrphans() {
    const auto orphaned = [](const auto& pair) { return pair.second.original.expired(); };
    return int(std::erase_if(meshes_, orphaned) + std::erase_if(textures_, orphaned));
}

}  // namespace kerb::gl
