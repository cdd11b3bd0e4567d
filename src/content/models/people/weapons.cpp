/*
 * Builds the guns' meshes, skins and pictures from a table with one row for each slot. Lookups go
 * through designOf, which throws for a slot outside the table. A mesh is the shared grip plus
 * whatever the row's own function adds, all in one builder whose origin is the grip. Meshes, skins
 * and pictures are made on first request and kept in the resource cache, and a picture draws on
 * the other two.
 */
#include "content/models/people/weapons.h"

#include "content/models/mesh_builder.h"
#include "engine/render/picture.h"
#include "engine/scene/resources.h"

namespace kerb::weapons {
namespace {

// A skin colours what is `dressed`; the rest stays as it is.
constexpr Finish dressed{colours::white, 0.25f}, dressedDark{rgb(0xb4b4b4), 0.25f};
constexpr Finish steel{rgb(0x4a4f58), 0.6f, 0, false}, plastic{rgb(0x24262b), 0.2f, 0, false};
constexpr Finish lens{rgb(0x58b8f0), 1, 0.4f, false};
constexpr float bore = 0.075f, tubeHeight = 0.135f;  // of a barrel and of the launcher, above the grip

/// A plate cut to a side view, whose x runs towards the muzzle.
void addPlate(MeshBuilder& mesh, const Finish& finish, float thickness, std::vector<Vec2> outline) {
    // The outline is drawn flat and turned by a yaw of -90, so its point (0.1, 0.025) lands at z =
    // 0.1 and height 0.025, with the thickness centred on x = 0. The frame needs its name: it has
    // to last until the extrusion is done.
    const MeshBuilder::Frame sideOn = mesh.at({}, euler(0, -90, 0));
    mesh.paint(finish).extrude(std::move(outline), -thickness / 2, thickness / 2);
}

// Runs along z at a fixed height. The paint stays set afterwards, and callers rely on that when
// they go on adding boxes without painting again.
void addBarrel(MeshBuilder& mesh, const Finish& finish, float from, float to, float radius, float height = bore) {
    mesh.paint(finish).cylinder({0, height, from}, {0, height, to}, radius, 8);
}

void addGrip(MeshBuilder& mesh) {
    addPlate(mesh, plastic, 0.032f, {{-0.045f, -0.06f}, {-0.005f, -0.065f}, {0.03f, 0.045f}, {-0.02f, 0.045f}});
    mesh.paint(steel)
        .box({0, 0.005f, 0.05f}, {0.012f, 0.006f, 0.075f})
        .box({0, 0.022f, 0.085f}, {0.012f, 0.04f, 0.006f});
}

void addLongStock(MeshBuilder& mesh) {
    addPlate(
        mesh, dressed, 0.042f,
        {{-0.29f, -0.045f}, {-0.1f, 0.025f}, {-0.03f, 0.035f}, {-0.03f, 0.09f}, {-0.12f, 0.075f}, {-0.29f, 0.085f}});
    // The pad's front face is at z = -0.289, 1 mm inside the end of the stock, so no gap shows.
    mesh.paint(plastic).box({0, 0.02f, -0.298f}, {0.046f, 0.135f, 0.018f});
}

void addRifle(MeshBuilder& mesh) {
    addPlate(mesh, dressed, 0.046f,
             {{-0.07f, 0.04f}, {0.1f, 0.035f}, {0.1f, 0.015f}, {0.18f, 0.015f}, {0.18f, 0.108f}, {-0.05f, 0.108f}});
    addPlate(mesh, dressed, 0.04f,
             {{-0.28f, -0.02f}, {-0.24f, -0.02f}, {-0.13f, 0.05f}, {-0.13f, 0.1f}, {-0.28f, 0.1f}});
    addPlate(
        mesh, plastic, 0.03f,
        {{0.105f, 0.02f}, {0.115f, -0.06f}, {0.145f, -0.135f}, {0.205f, -0.11f}, {0.18f, -0.05f}, {0.172f, 0.02f}});
    mesh.paint(dressedDark).bevelledBox({0, bore - 0.004f, 0.29f}, {0.052f, 0.064f, 0.22f}, 0.012f);
    // Starts at -0.14 to bridge the space between the body, which ends at -0.07, and the stock,
    // which begins at -0.13.
    addBarrel(mesh, steel, -0.14f, 0.54f, 0.013f);
    addBarrel(mesh, plastic, 0.52f, 0.58f, 0.018f);
    mesh.box({0, 0.113f, 0.16f}, {0.022f, 0.012f, 0.42f}).box({0, 0.135f, 0.05f}, {0.034f, 0.036f, 0.07f});
    // The panel lies at z = 0.014, 1 mm behind the sight's back face at 0.05 - 0.035 = 0.015, so
    // that the two surfaces do not flicker through each other.
    mesh.box({0, 0.11f, 0.45f}, {0.01f, 0.06f, 0.016f}).paint(lens).panel({0, 0.137f, 0.014f}, Vec2(0.022f));
}

void addSniper(MeshBuilder& mesh) {
    addLongStock(mesh);
    addPlate(mesh, dressed, 0.048f,
             {{-0.04f, 0.032f}, {0.2f, 0.025f}, {0.42f, 0.045f}, {0.42f, 0.08f}, {-0.04f, 0.085f}});
    addBarrel(mesh, steel, -0.04f, 0.2f, 0.02f, 0.085f);
    addBarrel(mesh, steel, 0.2f, 0.78f, 0.012f, 0.085f);
    addBarrel(mesh, plastic, 0.74f, 0.83f, 0.02f, 0.085f);
    addBarrel(mesh, plastic, -0.05f, 0.18f, 0.019f, 0.145f);
    mesh.cone({0, 0.145f, 0.16f}, {0, 0.145f, 0.26f}, 0.019f, 0.031f).box({0, 0.115f, 0.07f}, {0.018f, 0.04f, 0.12f});
    mesh.box({0, 0, 0.135f}, {0.03f, 0.06f, 0.07f}).paint(steel).cylinder({0, 0.09f, 0}, {0.055f, 0.07f, 0}, 0.007f, 5);
    // Both lenses sit 1 mm beyond the ends of the sight, which are at 0.26 and -0.05.
    mesh.paint(lens)
        .disc({0, 0.145f, 0.261f}, axis::forward, 0.026f, 8)
        .disc({0, 0.145f, -0.051f}, axis::back, 0.015f, 8);
}

void addShotgun(MeshBuilder& mesh) {
    addLongStock(mesh);
    mesh.paint(steel).bevelledBox({0, 0.066f, 0.07f}, {0.046f, 0.072f, 0.22f}, 0.01f);
    addBarrel(mesh, steel, 0.16f, 0.6f, 0.017f, 0.085f);
    addBarrel(mesh, plastic, 0.16f, 0.53f, 0.014f, 0.05f);
    addBarrel(mesh, dressed, 0.21f, 0.39f, 0.029f, 0.05f);
    mesh.paint({rgb(0xc8342a), 0.3f, 0, false});
    // The body is 0.023 wide to either side, so shells centred at x = 0.028 with a radius of 0.009
    // are partly sunk into it.
    for (const float z : {0.03f, 0.055f, 0.08f, 0.105f})
        mesh.cylinder({0.028f, 0.04f, z}, {0.028f, 0.095f, z}, 0.009f, 5);
}

void addLauncher(MeshBuilder& mesh) {
    addBarrel(mesh, dressed, -0.42f, 0.42f, 0.046f, tubeHeight);
    addBarrel(mesh, dressedDark, -0.26f, -0.04f, 0.056f, tubeHeight);
    mesh.paint(plastic).cone({0, tubeHeight, -0.4f}, {0, tubeHeight, -0.55f}, 0.046f, 0.078f);
    // The front handle takes its z from foreEnd, so it stays under the left palm if that point is
    // moved.
    mesh.box({0, 0.07f, 0.02f}, {0.034f, 0.06f, 0.14f}).box({0, 0.04f, foreEnd.z}, {0.03f, 0.13f, 0.04f});
    mesh.box({-0.06f, 0.185f, 0.1f}, {0.036f, 0.044f, 0.1f});
    // A lathe profile stands along y; the pitch of 90 lays it along +z, so the warhead reaches
    // from z = 0.42 to 0.72.
    const MeshBuilder::Frame warhead = mesh.at({0, tubeHeight, 0.42f}, euler(90, 0, 0));
    mesh.paint({rgb(0xb8482c), 0.4f, 0, false}).lathe({{0.03f, 0}, {0.066f, 0.09f}, {0.066f, 0.14f}, {0, 0.3f}}, 8);
}

struct Design {
    std::string_view name;
    void (*add)(MeshBuilder&);
    Vec3 muzzle;
    std::string_view issueName;  // of its first skin
    Colour issueColour;
};

// The index is the slot, so the order matters. For the first three guns the muzzle repeats the
// height and far end of the last barrel piece, and must be changed along with it.
constexpr Design designs[count] = {
    {"Rifle", addRifle, {0, bore, 0.58f}, "Gunmetal", rgb(0x646b76)},
    {"Sniper", addSniper, {0, 0.085f, 0.83f}, "Woodland", rgb(0x5f7048)},
    {"Shotgun", addShotgun, {0, 0.085f, 0.6f}, "Walnut", rgb(0x8e5630)},
    {"Launcher", addLauncher, {0, tubeHeight, 0.6f}, "Olive", rgb(0x6a7340)},
};

const Design& designOf(int slot) { return slot >= 0 && slot < count ? designs[slot] : throw Fault("no such gun"); }

}  // namespace

std::string nameOf(int slot) { return std::string(designOf(slot).name); }
Vec3 muzzle(int slot) { return designOf(slot).muzzle; }

// The key is built from the name, so two designs may not share one.
MeshPtr mesh(int slot) {
    return resources::cached("Weapons/" + nameOf(slot), [slot] {
        MeshBuilder gun;
        addGrip(gun);
        designOf(slot).add(gun);
        return gun.build();
    });
}

// The first skin comes from the design and the other three are alike for all guns, so skin numbers
// run from 0 to 3. The span owns nothing; the vector belongs to the cache.
std::span<const Skin> skins(int slot) {
    return resources::cached("Weapon skins/" + nameOf(slot), [slot] {
        const Design& design = designOf(slot);
        return std::vector<Skin>{{std::string(design.issueName), makeMaterial({.colour = design.issueColour})},
                                 {"Arctic", makeMaterial({.colour = rgb(0xe4f0f8)})},
                                 {"Crimson", makeMaterial({.colour = rgb(0xd42a32), .gloss = 0.3f})},
                                 {"Gold", makeMaterial({.colour = rgb(0xffc338), .gloss = 0.6f})}};
    });
}

TexturePtr picture(int slot, int skin) {
    // Both numbers are in the key, so every pairing of gun and skin has a picture of its own.
    return resources::cached(fmt::format("Weapon pictures/{} {}", slot, skin), [=] {
        return photograph([=](Object& root) { root.add<MeshRenderer>(mesh(slot), skins(slot)[skin].material); },
                          {.height = 256, .angles = {6, 262, 0}});
    });
}

}  // namespace kerb::weapons
