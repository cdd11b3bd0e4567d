/*
 * Lays skinned tubes for trunks and limbs, and puts a finished mesh on an object with its skeleton
 * and animator. A tube is built upwards from its sections, one ring of vertices at a time, with
 * triangles between neighbouring rings. Limbs are drawn once and repeated for the other side in a
 * mirrored frame.
 */
#include "content/models/people/body_parts.h"

#include "engine/render/mesh_renderer.h"

namespace kerb::people {
namespace {

constexpr float seenWithin = 140;  // metres

/// Returns the ring's first vertex. `taper` is how fast the tube narrows upwards there.
std::uint32_t addRing(MeshBuilder& mesh, const Section& section, float taper, int sides) {
    bind(mesh, section.binding);
    std::uint32_t last = 0;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * pi * (float(i) + 0.5f) / float(sides);
        const Vec2 out(-std::sin(angle), std::cos(angle)), point = out * section.radii;
        last = mesh.vertex({point.x, section.height, point.y + section.ahead}, {out.x, taper, out.y});
    }
    // Relies on vertices being numbered in sequence: with 8 sides and a last index of 15, the ring
    // starts at 8.
    return last + 1 - sides;
}

}  // namespace

void addTube(MeshBuilder& mesh, const std::vector<Section>& sections, int sides) {
    const int count = int(sections.size());
    const auto taperAt = [&](int i) {
        const Section &below = sections[std::max(i - 1, 0)], &above = sections[std::min(i + 1, count - 1)];
        const Vec2 narrowing = below.radii - above.radii;
        // Measured between the neighbours on both sides, or from the section itself at an end.
        // Narrowing by 0.05 in both radii over a height of 0.1 gives 0.5. The floor of 0.01 avoids
        // dividing by zero for sections at one height.
        return (narrowing.x + narrowing.y) / 2 / std::max(above.height - below.height, 0.01f);
    };
    std::uint32_t top = 0;
    for (int i = 0; i + 1 < count; ++i) {
        // Bands of one colour share their ring.
        const bool recoloured = i == 0 || sections[i].colour != sections[i - 1].colour;
        mesh.paint(sections[i].colour);
        // A change of colour needs a second ring in the same place, as the paint is set before the
        // vertices are laid.
        const std::uint32_t bottom = recoloured ? addRing(mesh, sections[i], taperAt(i), sides) : top;
        top = addRing(mesh, sections[i + 1], taperAt(i + 1), sides);
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            mesh.face(bottom + side, top + side, top + next);
            mesh.face(bottom + side, top + next, bottom + next);
        }
    }
}

void forBothLimbs(MeshBuilder& mesh, const Skeleton& skeleton, Limb left,
                  const std::function<void(Bone, Bone, Bone)>& draw) {
    for (const Limb limb : {left, Limb(int(left) + 1)}) {
        const Vec3 top = skeleton.joints[boneOf(limb, 0)];
        // The sign mirrors the limb, so its top joint must lie off the middle: an x of 0 would
        // flatten it.
        const MeshBuilder::Frame frame = mesh.at(flattened(top), {}, {sign(top.x), 1, 1});
        draw(boneOf(limb, 0), boneOf(limb, 1), boneOf(limb, 2));
    }
}

Animator& addSkinnedBody(Object& root, const Skeleton& skeleton, MeshPtr mesh, AnimatorControllerPtr controller) {
    auto& skin = root.addChild("Skin").add<SkinnedMeshRenderer>(std::move(mesh));
    skin.maxDistance = seenWithin;
    auto& animator = root.add<Animator>();
    // The bones must exist before the skin is bound to them, and the controller must be set before
    // the first pose is taken.
    skin.bind(animator.rig(skeleton));
    animator.setController(std::move(controller));
    animator.poseNow();
    return animator;
}

}  // namespace kerb::people
