// The four guns, by their slots. Each has its origin in the middle of the grip and points along +z.
#pragma once

#include <span>

#include "engine/render/mesh_renderer.h"

namespace kerb::weapons {

inline constexpr int count = 4;
/// Where the left palm goes on every gun.
inline constexpr Vec3 foreEnd{-0.005f, 0.025f, 0.27f};

struct Skin {
    std::string name;
    MaterialPtr material;
};

std::string nameOf(int slot);
MeshPtr mesh(int slot);
Vec3 muzzle(int slot);
/// The first is what the gun wears unless told otherwise.
std::span<const Skin> skins(int slot);
/// A side view on a transparent background.
TexturePtr picture(int slot, int skin = 0);

}  // namespace kerb::weapons
