// Plain things to drop, drive and crash into.
#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/fixtures.h"

namespace kerb {

inline Object& block(Vec3 position, Vec3 size, Quat rotation = {}) {
    Object& object = Object::create("Block", position, rotation);
    object.add<BoxCollider>(size);
    return object;
}

/// Four kilometres across, with its top at zero.
inline Object& vastGround() { return block({0, -1, 0}, {4000, 2, 4000}); }

/// A mesh road 20 m wide through the given points, each quad with vertices of its own.
inline Object& ribbon(const std::vector<Vec3>& spine, float halfWidth = 10) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 side = axis::right * halfWidth;
    for (std::size_t i = 1; i < spine.size(); ++i) {
        const Vec3 a = spine[i - 1], b = spine[i];
        for (const Vec3 corner : {a - side, b - side, b + side, a - side, b + side, a + side}) {
            mesh->indices.push_back(std::uint32_t(mesh->vertices.size()));
            mesh->vertices.push_back({corner});
        }
    }
    mesh->changed();
    Object& object = Object::create("Ribbon");
    object.add<MeshCollider>(mesh);
    return object;
}

inline RigidBody& crate(Vec3 position, float mass = 10) { return block(position, Vec3(1)).add<RigidBody>(mass); }

}  // namespace kerb
