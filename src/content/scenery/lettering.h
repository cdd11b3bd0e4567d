#pragma once

#include <string_view>

#include "content/models/mesh_builder.h"

namespace kerb {

/// Sign-writer's capitals, digits and - . ' & < >, in the builder's current paint, about ten triangles each.
/// They face -z like a panel, and are as large as fits in `size`.
void lettering(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec2 size);

/// A painted board with lettering just in front of it.
void signBoard(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec2 size, Colour board,
               Colour ink = colours::white);

}  // namespace kerb
