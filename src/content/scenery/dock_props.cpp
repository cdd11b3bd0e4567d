/*
 * Defines the props of a dockside, each by a function that fills a `Draft` with a near mesh and,
 * for the larger ones, a far mesh and a blocking box. Paint stays set on a mesh until it is
 * changed, so the order of calls decides what colour a part gets. Container, barrel and boat come
 * in the shared liveries, and `made` hands their builders the colour. The crane and the boat set
 * no blocking box.
 */
#include "content/scenery/prop_workshop.h"

namespace kerb::props {
namespace {

constexpr Colour liveries[] = {rgb(0xc4482f), rgb(0x2b6cb0), rgb(0xe0a030), rgb(0x3d8b62), rgb(0xd9dcdf)};

}  // namespace

const Prop& container(int variant) {
    return made("Container", variant, liveries, [](Draft& container, Colour colour) {
        constexpr Vec3 size(12, 2.6f, 2.5f);
        container.far.paint(colour).block({}, size);
        // The trailing `paint` is for the ribs and end panels drawn in the loop below.
        container.near.paint(colour).block({}, size).paint(colour.shaded(0.8f));
        for (const float yaw : {0.f, 180.f}) {
            const auto side = container.near.at({}, euler(0, yaw, 0));
            // Eight ribs, from -5.25 to 5.25, each 3 cm proud of the side. These steps are exact
            // in binary, so no rounding can add or lose one.
            for (float x = -5.25f; x < 6; x += 1.5f) container.near.panel({x, 1.3f, -1.28f}, {0.55f, 2.25f});
            // Nested in `side`, so the quarter turn adds to its yaw: the two passes give 90 and
            // 270 degrees, one for each end.
            const auto end = container.near.at({}, euler(0, 90, 0));
            for (const float x : {-0.58f, 0.58f}) container.near.panel({x, 1.3f, -6.03f}, {1.05f, 2.25f});
        }
        container.blocks(size);
    });
}

const Prop& crates() {
    return made("Crates", 0, [](Draft& pile) {
        // Two crates side by side, and a third resting on them at their height of 1.2 m.
        for (const Vec3 base : {Vec3(-0.65f, 0, 0), Vec3(0.65f, 0, 0.05f), Vec3(-0.2f, 1.2f, 0)}) {
            const auto frame = pile.near.at(base, euler(0, pile.random.range(-8, 8), 0));
            pile.near.paint(timber.shaded(pile.random.range(1, 1.25f))).block({}, Vec3(1.2f));
            // Two crossed straps, larger than the crate by 2 cm on the faces they wrap, so that
            // they show through it.
            pile.near.paint(timber.shaded(0.75f)).block({}, {0.16f, 1.22f, 1.24f}).block({}, {1.24f, 1.22f, 0.16f});
        }
        pile.blocks({2.5f, 2, 1.3f});
    });
}

const Prop& barrel(int variant) {
    return made("Barrel", variant, liveries, [](Draft& barrel, Colour colour) {
        barrel.near.paint(colour).cylinder({}, {0, 0.95f, 0}, 0.33f, 7);
        // The band needs the barrel's own seven sides: the middles of its flats are only 0.315 m
        // from the axis, so corners at 0.33 m would poke through if they did not line up.
        barrel.near.paint(colour.shaded(0.65f)).lathe({{0.35f, 0.4f}, {0.35f, 0.55f}}, 7);
        barrel.blocks({0.6f, 0.95f, 0.6f});
    });
}

const Prop& tyreStack() {
    return made("TyreStack", 0, [](Draft& stack) {
        constexpr Colour rubber = rgb(0x2b2d31);
        for (const float y : {0.f, 0.3f, 0.6f}) {
            // The exact comparison is sound, because `y` is a copy of the same literal. Only the
            // middle tyre is pale.
            stack.near.paint(y == 0.3f ? rgb(0xe8e6e0) : rubber)
                .lathe({{0.42f, y}, {0.5f, y + 0.15f}, {0.42f, y + 0.3f}}, 6);
        }
        // Closes the top with a shallow funnel, 15 cm deep. It is in rubber because the last tyre
        // left that paint set.
        stack.near.lathe({{0.42f, 0.9f}, {0, 0.75f}}, 6);
        stack.blocks({0.9f, 0.9f, 0.9f});
    });
}

const Prop& skip() {
    return made("Skip", 0, [](Draft& skip) {
        // Scales above 1 widen the top, so 2.2 by 1.2 m at the foot opens out to about 2.46 by
        // 1.32 m under the rim.
        skip.near.paint(rgb(0x3d7a5a)).block({}, {2.2f, 1.2f, 1.2f}, {1.12f, 1.1f});
        skip.near.paint(ironwork).block({0, 1.2f, 0}, {2.55f, 0.2f, 1.4f}, {0.95f, 0.6f});
        skip.blocks({2.4f, 1.4f, 1.3f});
    });
}

const Prop& storageTank() {
    return made("StorageTank", 0, [](Draft& tank) {
        for (MeshBuilder* mesh : {&tank.near, &tank.far}) {
            // The far tank has the same profile with fewer sides.
            const int sides = mesh == &tank.near ? 16 : 9;
            // The wall leaves out 7 to 8.2 m, which the coloured band fills, so no two surfaces
            // share a place.
            mesh->paint(rgb(0xe4e2da))
                .lathe({{6, 0}, {6, 7}}, sides)
                .lathe({{6, 8.2f}, {6, 10}}, sides)
                .lathe({{6, 10}, {0, 11.4f}}, sides);
            mesh->paint(liveries[0]).lathe({{6, 7}, {6, 8.2f}}, sides);
        }
        tank.near.paint(ironwork).block({0, 0, -6.05f}, {0.6f, 10.6f, 0.2f});
        // A square stands in for the round wall: its sides lie 0.8 m inside the 6 m radius, and
        // its corners about 1.35 m outside.
        tank.blocks({10.4f, 10, 10.4f});
    });
}

const Prop& dockCrane() {
    return made("DockCrane", 0, [](Draft& crane) {
        for (MeshBuilder* mesh : {&crane.near, &crane.far}) {
            // `bothSides` repeats the parts in mirror image across x, so only the legs and braces
            // at x = 5 are listed.
            mesh->paint(rgb(0xe0532f)).bothSides([&] {
                for (const float z : {-5.f, 5.f}) mesh->block({5, 0, z}, {0.9f, 22, 0.9f});
                mesh->beam({5, 8, -5}, {5, 21, 5}, Vec2(0.5f)).beam({5, 8, -5}, {5, 8, 5}, Vec2(0.7f));
                // Leans in to x = 0, where it meets its mirror image at the peak that the two ties
                // below hang from.
                mesh->beam({5, 22, -5}, {0, 33, -2}, Vec2(0.6f));
            });
            for (const float z : {-5.f, 5.f}) mesh->box({0, 22, z}, {11, 1.2f, 1.2f});
            mesh->box({0, 23.2f, -9}, {2.6f, 1.3f, 46});
            mesh->paint(rgb(0xeeeae2)).box({0, 25.3f, 9}, {5, 3, 7}).box({0, 21.4f, -14}, {2.4f, 2.2f, 3});
            mesh->paint(ironwork)
                .beam({0, 33, -2}, {0, 24, -28}, Vec2(0.2f))
                .beam({0, 33, -2}, {0, 26, 10}, Vec2(0.2f));
        }
    });
}

const Prop& boat(int variant) {
    return made("Boat", variant, liveries, [](Draft& boat, Colour colour) {
        // The hull's plan seen from above, with its bow at z = 4.6. `scale` shrinks the plan only,
        // since the height is set afterwards.
        const auto outline = [](float y, float scale) {
            MeshBuilder::Ring ring{{1.3f, 0, -4}, {1.5f, 0, 1}, {0, 0, 4.6f}, {-1.5f, 0, 1}, {-1.3f, 0, -4}};
            for (Vec3& corner : ring) corner = withY(corner * scale, y);
            return ring;
        };
        MeshBuilder::Ring deck = outline(0.9f, 1);
        // The deck needs the opposite order to the hull's ring to face up, so it keeps a reversed
        // copy.
        std::ranges::reverse(deck);
        for (MeshBuilder* mesh : {&boat.near, &boat.far}) {
            // The hull flares from three quarters of its plan, 0.2 m below the origin, to full
            // size at the deck.
            mesh->paint(colour).loft({outline(-0.2f, 0.75f), outline(0.9f, 1)}, Shading::Flat);
            mesh->paint(rgb(0xd9c19a))
                .polygon(deck)
                .paint(rgb(0xf7f5f0))
                .block({0, 0.9f, -1}, {1.9f, 0.6f, 3}, {0.85f, 0.8f});
            sheet(*mesh, {0, 2, 0.6f}, {0, 10, 0.8f}, {0, 6, -1.8f}, {0, 2, -3.6f});
            sheet(*mesh, {0, 1.3f, 4.3f}, {0, 9, 1}, {0, 5, 1.1f}, {0, 1.8f, 1.2f});
            // Reaches 10.3 m, just above the sails' highest corner at 10 m.
            post(mesh->paint(galvanised), {0, 0.9f, 0.8f}, 9.4f, 0.08f, 0.05f, 3);
        }
    });
}

}  // namespace kerb::props
