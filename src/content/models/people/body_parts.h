// The pieces that bodies are modelled from.
#pragma once

#include "content/models/mesh_builder.h"
#include "content/models/people/people.h"

namespace kerb::people {

/// The bone that moves a section, or the two that share it.
struct Binding {
    Bone bone;
    Bone other = Bone::Hips;
    float share = 0;
};

/// A level, oval cut through a trunk or a limb.
struct Section {
    float height;
    Vec2 radii;  // across and from front to back
    Binding binding;
    Colour colour;    // from here up to the next section
    float ahead = 0;  // of its middle
};

inline MeshBuilder& bind(MeshBuilder& mesh, Binding binding) {
    return mesh.bone(int(binding.bone), int(binding.other), binding.share);
}

/// Skins sections, listed from the bottom up. With an even number of sides it has a flat face at the front and the
/// back.
void addTube(MeshBuilder& mesh, const std::vector<Section>& sections, int sides);
/// Calls `draw` for the left and right of a pair of limbs, in a frame below the limb's top joint in which +x is
/// outward.
void forBothLimbs(MeshBuilder& mesh, const Skeleton& skeleton, Limb left,
                  const std::function<void(Bone upper, Bone lower, Bone end)>& draw);
/// With its face, hair and hat.
void addHead(MeshBuilder& mesh, const Look& look);
MeshPtr personMesh(const Look& look);

/// Gives `root` the animator, its bones and the child "Skin".
Animator& addSkinnedBody(Object& root, const Skeleton& skeleton, MeshPtr mesh, AnimatorControllerPtr controller);

}  // namespace kerb::people
