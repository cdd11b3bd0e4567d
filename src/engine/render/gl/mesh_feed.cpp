/*
 * Draws batches of instanced meshes and sprites through one vertex layout. `begin` uploads a
 * list's instances and sprites and must come before `draw` for that list, since batches refer to
 * them by index. Usually a batch goes out in one instanced call; on the software rasteriser, large
 * meshes are instead sifted copy by copy, and only the triangles that survive are drawn.
 */
#include "engine/render/gl/mesh_feed.h"

namespace kerb::gl {
namespace {

constexpr GLuint firstInstanceInput = 5, instanceInputs = sizeof(Instance) / sizeof(Vec4);
constexpr int fewestSifted = 100;  // triangles in a mesh that make it worth drawing its copies one by one

// glm builds a matrix from columns, so the rows go in as columns and are then transposed.
Mat4 matrixOf(const Instance& instance) {
    return glm::transpose(Mat4(instance.rows[0], instance.rows[1], instance.rows[2], Vec4(0, 0, 0, 1)));
}

}  // namespace

void MeshFeed::begin(const DrawList& list) {
    glBindVertexArray(layout_);
    fill(GL_ARRAY_BUFFER, instances_, list.instances);
    if (!list.sprites.indices.empty()) sprites_.upload(list.sprites, GL_STREAM_DRAW);
    for (GLuint i = 0; i < instanceInputs; ++i) glVertexAttribDivisor(firstInstanceInput + i, 1);
}

void MeshFeed::draw(const DrawList& list, const Batch& batch, const Sight& sight, const Shade& shade) {
    glBindVertexArray(layout_);
    const MeshCopy& mesh = batch.mesh ? context_.store.copyOf(*batch.mesh) : sprites_;
    bindVertices(mesh);
    // A mirrored copy in a flipped view is turned over twice, which leaves its winding as it was.
    // Sprites have no mesh and are never culled.
    const bool oneSided = batch.mesh && !batch.material->doubleSided, turnedOver = batch.mirrored != sight.flipped;
    setEnabled(GL_CULL_FACE, oneSided);
    glFrontFace(turnedOver ? GL_CCW : GL_CW);
    context_.count(batch.indexCount * batch.instanceCount);

    if (!context_.onProcessor || !batch.mesh || sight.curved || batch.indexCount < 3 * fewestSifted) {
        shade(mesh.glossy);
        bindInstances(batch.firstInstance);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        return context_.drawTriangles(batch.firstIndex, batch.indexCount, batch.instanceCount);
    }

    using enum Sieve::Faces;
    // Must agree with the culling set above, or the sieve would drop the very triangles that are
    // meant to show.
    const Sieve::Faces faces = !oneSided ? Both : turnedOver ? Anticlockwise : Clockwise;
    for (int i = batch.firstInstance; i < batch.firstInstance + batch.instanceCount; ++i) {
        sieve_.sift(**batch.mesh, sight.worldToClip * matrixOf(list.instances[i]), faces, sight.picture);
        bindInstances(i);
        // The sieve's indices still point into the whole mesh's vertices, so the vertex inputs
        // stay as they are and only the index buffer changes.
        for (const bool glossy : {true, false}) {
            const std::vector<std::uint32_t>& indices = glossy ? sieve_.glossy : sieve_.matt;
            if (indices.empty()) continue;
            shade(glossy);
            fill(GL_ELEMENT_ARRAY_BUFFER, sifted_, indices);
            context_.drawTriangles(0, int(indices.size()));
        }
    }
}

void MeshFeed::bindVertices(const MeshCopy& mesh) {
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    setInput(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    setInput(1, 4, GL_INT_2_10_10_10_REV, sizeof(Vertex), offsetof(Vertex, normal));
    setInput(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    setInput(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));
    setInput(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, gloss));
}

void MeshFeed::bindInstances(int first) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // OpenGL ES 3.0 has no base instance, so the pointers move instead: with `first` 2, input 6
    // starts two instances and one Vec4 into the buffer.
    for (GLuint i = 0; i < instanceInputs; ++i)
        setInput(firstInstanceInput + i, 4, GL_FLOAT, sizeof(Instance), first * sizeof(Instance) + i * sizeof(Vec4));
}

}  // namespace kerb::gl
