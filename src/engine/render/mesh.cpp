#include "engine/render/mesh.h"

namespace kerb {

void Mesh::changed() {
    bounds = {};
    for (const Vertex& vertex : vertices) bounds.include(vertex.position);
    static unsigned latest = 0;  // shared, so that a mesh overwritten with another never repeats a revision
    revision = ++latest;
}

void Mesh::recalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec3 weighted = cross(b.position - a.position, c.position - a.position);  // by area
        for (Vertex* corner : {&a, &b, &c}) corner->normal += weighted;
    }
    for (Vertex& vertex : vertices) {
        const float size = length(vertex.normal);
        vertex.normal = size > 0 ? vertex.normal / size : axis::up;
    }
}

}  // namespace kerb
