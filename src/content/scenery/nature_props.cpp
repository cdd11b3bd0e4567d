/*
 * Draws trees, plants and rocks in code. A call picks a colour by its variant, and the first call
 * for that colour runs a lambda that fills a Draft; later calls get the cached prop. The draft's
 * near mesh is the detailed model, while a far mesh, a solid box and a camera box exist just where
 * the lambda sets them. Irregular shapes take their numbers from the draft's own random source,
 * which is seeded from the name and variant.
 */
#include "content/scenery/prop_workshop.h"

namespace kerb::props {
namespace {

constexpr Colour bark = rgb(0x6e4f37);
constexpr Colour leaves[] = {rgb(0x5da344), rgb(0x4a9447), rgb(0x7cb342), rgb(0x3f8a4e)};

/// A lumpy ball of twenty faces, lighter on top.
void clump(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Colour colour, Random& random) {
    // The ring repeats after one high and one low point, or 72°, so a wider range of turns would
    // give nothing new.
    const float turn = random.range(0, 72);
    std::array<Vec3, 10> belt;  // zigzags above and below the middle
    for (int i = 0; i < 10; ++i) {
        // The points lie 36° apart and tilt to either side of the middle in turn. Their distances
        // are drawn once and kept, so that faces which share a corner meet without gaps.
        belt[i] = centre + euler(i % 2 ? 27 : -27, turn + 36.f * float(i), 0) * axis::forward * radii *
                               random.range(0.88f, 1.12f);
    }
    const Vec3 pole = axis::up * radii.y * 0.95f;
    // Four faces for each of five high points make the twenty. The remainders close the ring: at i
    // = 8 the next points are belt[0] and belt[1].
    for (int i = 0; i < 10; i += 2) {
        const Vec3 high = belt[i], low = belt[i + 1], nextHigh = belt[(i + 2) % 10], nextLow = belt[(i + 3) % 10];
        mesh.paint(colour.shaded(1.08f)).triangle(centre + pole, high, nextHigh);
        mesh.paint(colour).triangle(high, low, nextHigh).triangle(low, nextLow, nextHigh);
        mesh.paint(colour.shaded(0.9f)).triangle(centre - pole, nextLow, low);
    }
}

void broadleaf(Draft& tree, Colour colour, float height) {
    // At a height of 7 the crown radius is 2.24, so the main clump is centred at 4.76 m and the
    // 4.2 m trunk ends inside it.
    const float crown = height * 0.32f;
    post(tree.near.paint(bark), {}, height * 0.6f, 0.27f, 0.15f, 5);
    clump(tree.near, {0, height - crown, 0}, Vec3(crown), colour, tree.random);
    for (const float side : {-1.f, 1.f}) {
        const Vec3 centre(side * crown * 0.68f, height * tree.random.range(0.5f, 0.6f),
                          crown * tree.random.range(-0.4f, 0.4f));
        clump(tree.near, centre, Vec3(crown * 0.66f), colour.shaded(1 + side * 0.07f), tree.random);
    }
    post(tree.far.paint(bark), {}, height * 0.5f, 0.3f, 0.2f, 3);
    tree.far.paint(colour).lathe(
        {{crown * 0.2f, height * 0.36f}, {crown * 1.25f, height * 0.56f}, {crown * 0.8f, height * 0.88f}, {0, height}},
        4);
    tree.blocks({0.45f, 3, 0.45f});
    // Counts from 0.5, the lowest share of the height that a side clump can draw, so the camera
    // box suits whatever the random source gives: 3.5 - 1.48 = 2.02 m for a 7 m tree.
    const float lowestLeaf = height * 0.5f - crown * 0.66f;
    tree.overhangs(axis::up * lowestLeaf, {crown * 2.6f, height - lowestLeaf, crown * 2});
}

void frond(MeshBuilder& mesh, Vec3 top, float yaw, float pitch) {
    // The frame moves the mesh for as long as this variable lives, so it has to be kept although
    // nothing reads it.
    const auto frame = mesh.at(top, euler(pitch, yaw, 0));
    const Vec3 rib(0, 0.65f, 1.6f), tip(0, -0.5f, 3.4f);
    // Both halves share the raised line from stem over rib to tip, which gives the leaf its fold.
    for (const float side : {-0.6f, 0.6f}) sheet(mesh, {}, {side, 0.3f, 1.6f}, tip, rib);
}

}  // namespace

const Prop& tree(int variant) {
    // The lambda may capture nothing, because this form of made() takes a plain function pointer;
    // that is why the height stands in its body. Variant 5 gives 5 % 4 = 1, the same prop as
    // variant 1.
    return made("Tree", variant, leaves, [](Draft& tree, Colour colour) { broadleaf(tree, colour, 7); });
}

const Prop& blossomTree(int variant) {
    constexpr Colour blossom[] = {rgb(0xf2a7c3), rgb(0xe8a23c), rgb(0xb99be0)};
    // made() copies the chosen colour before it returns, so the palette can be a local array.
    return made("BlossomTree", variant, blossom, [](Draft& tree, Colour colour) { broadleaf(tree, colour, 5.8f); });
}

const Prop& pine(int variant) {
    constexpr Colour needles[] = {rgb(0x2f7048), rgb(0x3b7d4a), rgb(0x2b6650)};
    return made("Pine", variant, needles, [](Draft& pine, Colour colour) {
        post(pine.near.paint(bark), {}, 2.4f, 0.28f, 0.22f);
        for (const float tier : {0.f, 1.f, 2.f}) {
            // The tiers start at 1.7, 3.9 and 6.1 m and are 3.9 m tall, so each reaches 1.7 m into
            // the next and the last ends at 10 m.
            const auto frame = pine.near.at({0, 1.7f + tier * 2.2f, 0}, euler(0, tier * 30, 0));
            pine.near.paint(colour.shaded(1 + tier * 0.08f))
                .cone({}, {0, 3.9f, 0}, 2.5f - tier * 0.55f, 0, 6, Shading::Flat);
        }
        pine.far.paint(colour).lathe({{2.5f, 0.8f}, {0, 10}}, 5, Shading::Flat);
        pine.blocks({0.5f, 3, 0.5f});
        pine.overhangs({0, 1.7f, 0}, {4, 8, 4});
    });
}

const Prop& palm(int variant) {
    return made("Palm", variant, leaves, [](Draft& palm, Colour colour) {
        const float lean = palm.random.range(0.5f, 1.2f);
        // The square makes the trunk leave the ground upright and bend more towards the top: with
        // a lean of 1, t = 0.65 lies 0.42 m out and 4.94 m up.
        const auto along = [&](float t) { return Vec3(lean * t * t, 7.6f * t, 0); };
        std::vector<MeshBuilder::Ring> trunk;
        for (const float t : {0.f, 0.3f, 0.65f, 1.f}) {
            auto& ring = trunk.emplace_back();
            // The rings must list their corners in the same order, as loft joins them corner to
            // corner.
            for (const Vec3 spoke : {axis::right, axis::forward, axis::left, axis::back})
                ring.push_back(along(t) + spoke * lerp(0.3f, 0.16f, t));
        }
        palm.near.paint(rgb(0x9a7b55)).loft(trunk);
        palm.far.paint(rgb(0x9a7b55)).loft({trunk.front(), trunk.back()});
        for (int i = 0; i < 8; ++i) {
            // Shade and tilt alternate together, so the fronds form two layers that can be told
            // apart.
            frond(palm.near.paint(colour.shaded(i % 2 ? 1.1f : 0.92f)), along(1), 45.f * float(i), i % 2 ? -22 : 14);
        }
        for (const float yaw : {0.f, 72.f, 144.f, 216.f, 288.f}) {
            const auto frame = palm.far.at(along(1), euler(0, yaw, 0));
            sheet(palm.far.paint(colour), {}, {-0.7f, 0.6f, 1.6f}, {0, -0.7f, 3.3f}, {0.7f, 0.4f, 1.6f});
        }
        palm.blocks({0.45f, 3, 0.45f});
        palm.overhangs({0, 6.6f, 0}, {6, 2, 6});
    });
}

const Prop& bush(int variant) {
    return made("Bush", variant, leaves, [](Draft& bush, Colour colour) {
        // The lower pole lies at 0.45 - 0.71 = -0.26 m, so the bush is sunk a little and shows no
        // gap on uneven ground.
        clump(bush.near, {0, 0.45f, 0}, {0.95f, 0.75f, 0.85f}, colour.shaded(0.9f), bush.random);
    });
}

const Prop& flowers(int variant) {
    constexpr Colour petals[] = {rgb(0xf05a6e), rgb(0xffd23f), rgb(0xf7f2ea), rgb(0xb57be0)};
    return made("Flowers", variant, petals, [](Draft& bed, Colour colour) {
        bed.near.paint(leaves[1]).lathe({{0.8f, 0}, {0.55f, 0.26f}, {0, 0.32f}}, 5);
        for (int i = 0; i < 6; ++i) {
            // The first five flowers stand in a ring 72° apart; the sixth has no offset and fills
            // the middle.
            const auto frame = bed.near.at(euler(0, 72.f * float(i), 0) * Vec3(0, 0.28f, i < 5 ? 0.45f : 0));
            bed.near.paint(colour).lathe({{0.19f, 0}, {0, 0.16f}}, 4);
        }
    });
}

const Prop& rock(int variant) {
    constexpr Colour stone[] = {rgb(0x8f9296), rgb(0x9c958a), rgb(0x7f858c)};
    return made("Rock", variant, stone, [](Draft& rock, Colour colour) {
        clump(rock.near, {0, 0.35f, 0}, {1.15f, 0.85f, 0.95f}, colour, rock.random);
        rock.far.paint(colour).lathe({{1.2f, 0}, {0, 1.2f}}, 4, Shading::Flat);
        // Square and narrower than 1.5 m, so Site::place() leaves this box unturned at scale 1.
        rock.blocks({1.4f, 1, 1.4f});
    });
}

}  // namespace kerb::props
