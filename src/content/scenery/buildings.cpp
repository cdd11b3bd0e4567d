#include "content/scenery/buildings.h"

#include "content/scenery/facade.h"
#include "content/scenery/lettering.h"

namespace kerb::buildings {
namespace {

using namespace facade;

constexpr float storeyHeight = 3.3f, groundFloorHeight = 4.4f;  // metres
constexpr Colour signColours[] = {rgb(0xc8402f), rgb(0x1f6f8b), rgb(0x2e7d55),
                                  rgb(0x2b3550), rgb(0xd9822b), rgb(0x8a3b6b)};

/// Calls `draw` with the middle of each of the bays, about `pitch` wide, that a wall divides into.
void eachBay(float width, float pitch, const std::function<void(float x)>& draw) {
    // Rounding down makes a bay at least `pitch` wide, and a wall narrower than `pitch` still gets
    // one bay. A width of 19 and a pitch of 3 give 6 bays of 3.17, with middles from -7.92 to
    // 7.92.
    const int count = std::max(1, int(width / pitch));
    for (int i = 0; i < count; ++i) draw(width * ((float(i) + 0.5f) / float(count) - 0.5f));
}

// Lengths are in metres. `ribPitch` is the least spacing of the ribs, because whole bays are
// stretched to fill the wall.
struct Cladding {
    Colour frame, glazing;
    float bandShare;  // of each storey that is glass
    float ribPitch, ribWidth;
};

/// Bands of glass behind upright ribs: a wall of windows for a few dozen triangles.
void towerShaft(Site& site, float foot, Vec3 size, const Cladding& cladding, Random& random) {
    const Vec3 base(0, foot, 0);
    site.block(cladding.frame, base, size);
    // Whole storeys of about 3.8 m are stretched to fit, less 0.8 m kept plain at the top: a shaft
    // of 39.4 m gets 10 storeys of 3.86 m.
    const int storeys = int(size.y / 3.8f);
    const float storey = (size.y - 0.8f) / float(storeys);
    eachWall(site, base, {size.x, size.z}, [&](Wall wall) {
        const float glazed = wall.width - 1.6f;
        // The wall must be at least `ribPitch` + 1.6 m wide, or there are no bays to divide by. A
        // wall of 18.5 m with a pitch of 3 has 16.9 m of glass in 5 bays of 3.38 m.
        const int bays = int(glazed / cladding.ribPitch);
        const float bay = glazed / float(bays);
        for (int i = 0; i < storeys; ++i) {
            // Centred at 0.55 of the storey, a band with a share of 0.88 runs from 0.11 to 0.99 of
            // it, so bands of neighbouring storeys stay apart.
            const float y = storey * (float(i) + 0.55f), height = storey * cladding.bandShare;
            // Glass pales with height above the ground, not above `foot`, so the shading carries
            // on smoothly from one tier to the next.
            const Colour sky = lerp(cladding.glazing, rgb(0xbfe0f2), (foot + y) / 260);
            const Finish band{.colour = sky.shaded(random.range(0.94f, 1.06f)),
                              .gloss = 0.8f,
                              .glow = random.chance(0.35f) ? 0.9f : 0};
            site.trim.paint(band).panel({0, y, -0.06f}, {glazed, height});
            // Shares its finish with the near band, so colour and glow hold when the far shape
            // takes over. It stands further off the wall because depth precision falls with
            // distance.
            site.far.paint(band).panel({0, y, -0.2f}, {glazed, height});
            // Lights one whole bay on this storey, whether or not the band itself glows.
            const float x = bay * (float(random.integer(0, bays)) + 0.5f) - glazed / 2;
            site.trim.paint({.colour = lerp(sky, stonework, 0.35f), .gloss = 0.8f, .glow = 1})
                .panel({x, y, -0.1f}, {bay, height});
        }
        // Ribs stand on the joints between bays, so 5 bays have 4 ribs. At 0.15 m out they cover
        // the joints of both the band and the lit bay.
        for (int i = 1; i < bays; ++i) {
            const Vec2 centre(bay * float(i) - glazed / 2, size.y / 2), rib(cladding.ribWidth, size.y);
            site.trim.paint(cladding.frame).panel({centre, -0.15f}, rib);
            // Thin ribs are left out of the far mesh; wide ones stand in front of its glass, which
            // is 0.2 m out.
            if (cladding.ribWidth > 0.5f) site.far.paint(cladding.frame).panel({centre, -0.4f}, rib);
        }
    });
    // Raised clear of the block's own top. Under another tier, what shows of it is the ledge round
    // that tier's foot.
    site.always.paint(roofFelt).floor({0, foot + size.y + 0.2f, 0}, {size.x - 1, size.z - 1});
}

void lobby(Site& site, Vec2 size, float height, Colour stone) {
    site.block(stone, {}, {size.x, height, size.y});
    eachWall(site, {}, size, [&](Wall wall) {
        const Finish glazing{.colour = glass.colour.shaded(0.85f), .gloss = 0.8f, .glow = 0.8f};
        site.far.paint(glazing).panel({0, 2.4f, -0.2f}, {wall.width - 2, 4});
        eachBay(wall.width - 1, 4, [&](float x) {
            site.trim.paint(glazing).panel({x, 2.4f, -0.05f}, {3.2f, 4});
            site.trim.paint(stone.shaded(0.5f))
                .panel({x, 3.2f, -0.09f}, {3.2f, 0.1f})
                .panel({x, 2.4f, -0.09f}, {0.1f, 4});
        });
        // Leaves this visit only; the other walls are still dressed. Just the front gets the
        // canopy.
        if (wall.index != 0) return;
        site.near.paint(rgb(0x39424c)).box({0, 3.6f, -1.1f}, {7, 0.3f, 2.2f});
        // `box` is placed by its middle and `overhang` by its underside, hence 3.45 here for the
        // canopy centred at 3.6 and 0.3 thick.
        overhang(site, wall, {0, 3.45f, -1.1f}, {7, 0.3f, 2.2f});
    });
    site.near.paint(stonework).box({0, height, 0}, {size.x + 0.6f, 0.5f, size.y + 0.6f});
}

/// Goods on a shelf, and a glint across the glass.
void shopWindow(MeshBuilder& mesh, float x, float width, Random& random) {
    // The glass runs from 0.6 to 2.7 m up, which the glint's corners match. The glint is 1.8 m
    // across, so `width` must not be less. Later layers stand a little further out to stay in
    // front.
    mesh.paint({.colour = rgb(0xa9cbd6), .gloss = 0.8f, .glow = 1}).panel({x, 1.65f, -0.07f}, {width, 2.1f});
    mesh.paint(rgb(0xcfe6ec))
        .quad({x - 0.9f, 0.6f, -0.08f}, {x + 0.3f, 2.7f, -0.08f}, {x + 0.9f, 2.7f, -0.08f}, {x - 0.3f, 0.6f, -0.08f});
    mesh.paint(stonework).panel({x, 0.75f, -0.1f}, {width, 0.3f});
    for (const float along : {-0.3f, 0.f, 0.3f}) {
        const Vec2 size(random.range(0.35f, 0.7f), random.range(0.3f, 1));
        // Half the height is added so that goods of any size rest on the shelf's top, at 0.9 m.
        mesh.paint(lerp(random.pick(signColours), stonework, 0.25f))
            .panel({x + along * width, 0.9f + size.y / 2, -0.1f}, size);
    }
}

void shopFront(Site& site, const Wall& wall, std::string_view name, Random& random) {
    const float width = wall.width;
    const Colour colour = random.pick(signColours);
    site.trim.paint(colour.shaded(0.55f)).panel({0, 1.6f, -0.04f}, {width - 0.8f, 3.2f});
    site.far.paint(colour).panel({0, 2.1f, -0.2f}, {width - 0.8f, 4.2f});
    const float display = width - 4;
    // Repeats the division that `eachBay` makes, less a gap of 0.16 m, so the two must change
    // together. The wall must be at least 7.2 m wide for one bay: at 17 m, 13 m of display makes 4
    // panes of 3.09 m.
    const float paneWidth = display / std::floor(display / 3.2f) - 0.16f;
    // Shifted left by 1.1 m to leave the right-hand end of the wall for the door.
    eachBay(display, 3.2f, [&](float x) { shopWindow(site.trim, x - 1.1f, paneWidth, random); });
    door(site.trim, width / 2 - 1.8f, {1.3f, 2.4f}, colour);
    signBoard(site.trim, name, {0, 3.8f, -0.12f}, {width - 0.8f, 1.05f}, colour);

    const bool striped = random.chance(0.65f);
    // An odd count puts the sign's colour at both ends: a wall of 17 m gets 9 * 2 + 1 = 19 stripes
    // of 0.84 m.
    const int stripes = striped ? int(width / 1.8f) * 2 + 1 : 1;
    const float stripe = (width - 1) / float(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float left = stripe * float(i) - (width - 1) / 2, right = left + stripe;
        site.trim.paint(i % 2 ? stonework : colour)
            .quad({left, 2.65f, -1.6f}, {left, 3.25f, 0}, {right, 3.25f, 0}, {right, 2.65f, -1.6f});
        // The hanging edge, in the paint just set for its stripe. Its top, 2.52 + 0.13, meets the
        // awning's lip at 2.65.
        site.trim.panel({left + stripe / 2, 2.52f, -1.6f}, {stripe, 0.26f});
    }
    const float half = (width - 1) / 2;  // the underside, which also casts the shadow
    // The corners run the opposite way round to the stripes', which turns this face downwards.
    site.near.paint(colour).quad({half, 2.6f, -1.58f}, {half, 3.2f, 0}, {-half, 3.2f, 0}, {-half, 2.6f, -1.58f});
    overhang(site, wall, {0, 2.5f, -0.8f}, {width - 1, 0.75f, 1.6f});
}

}  // namespace

// Stacks the lobby, one to three shrinking shafts, and a crown. `height` is where the last shaft
// ends; the crown and any mast rise above it.
void tower(SceneryBuilder& scenery, const Plot& plot, float height, Random& random) {
    constexpr Cladding claddings[] = {
        {rgb(0x8fa5b8), rgb(0x2f6fa8), 0.86f, 3, 0.14f},   {rgb(0xe9e4d8), rgb(0x3b6d93), 0.55f, 6, 0.2f},
        {rgb(0xd8c3a0), rgb(0x3d5d7a), 0.68f, 3.4f, 1.2f}, {rgb(0x47566a), rgb(0x3f9aa8), 0.84f, 3, 0.16f},
        {rgb(0xb9765a), rgb(0x44627d), 0.62f, 3.4f, 1.1f}, {rgb(0xf0f0ee), rgb(0x2a5c94), 0.88f, 4.2f, 0.8f},
    };
    constexpr float lobbyHeight = 5.6f;
    Site site(scenery, plot.centre, plot.yaw);
    const Cladding cladding = random.pick(claddings);
    lobby(site, plot.size, lobbyHeight, lerp(cladding.frame, stonework, 0.35f));

    float foot = lobbyHeight;
    Vec2 size = plot.size - 1.5f;
    for (int tiers = height < 45 ? 1 : random.integer(1, 4); tiers > 0; --tiers) {
        // Tiers below the last take 64% of what remains, and the last takes the rest. With a
        // height of 100 and three tiers, 94.4 m splits into 60.4, 21.8 and 12.2.
        const float tier = (height - foot) * (tiers > 1 ? 0.64f : 1);
        towerShaft(site, foot, {size.x, tier, size.y}, cladding, random);
        foot += tier;
        // Also shrinks after the last tier, so the crown is narrower than the shaft it stands on.
        size *= 0.78f;
    }
    // The draw is made only above 70 m, so height also affects how far `random` advances.
    const bool pointed = height > 70 && random.chance(0.5f);
    site.always.paint(cladding.frame.shaded(0.9f));
    // The last argument scales the top against the base: nearly to a point for a spire, slightly
    // in for the flat cap.
    site.always.block({0, foot, 0}, {size.x, pointed ? size.x * 0.7f : 3, size.y}, Vec2(pointed ? 0.05f : 0.9f));
    if (!pointed) site.solid({0, foot, 0}, {size.x, 3, size.y});
    // Starts at the crown's foot and runs up inside it, ending 9 m above a spire's tip or 12 m
    // above a flat cap.
    if (height > 60)
        site.always.paint(stonework).block({0, foot, 0}, {0.7f, pointed ? size.x * 0.7f + 9 : 15, 0.7f}, Vec2(0.2f));
}

void townBlock(SceneryBuilder& scenery, const Plot& plot, int storeys, Random& random, std::string_view shop) {
    constexpr Colour renders[] = {rgb(0xb5624a), rgb(0xe6d2a8), rgb(0xd9a066), rgb(0x9db8b0), rgb(0xe8e2d6),
                                  rgb(0xc98b78), rgb(0x8fa3bd), rgb(0x9c5a48), rgb(0xe3c06f)};
    Site site(scenery, plot.centre, plot.yaw);
    const Colour colour = random.pick(renders);
    // `storeys` counts the ground floor and must be at least 1. Three give 4.4 + 6.6 + 0.5 = 11.5
    // m.
    const float height = groundFloorHeight + storeyHeight * float(storeys - 1) + 0.5f;
    const Vec2 opening = random.chance(0.5f) ? Vec2(1.3f, 1.9f) : Vec2(1.9f, 1.6f);
    site.block(colour, {}, {plot.size.x, height, plot.size.y});
    flatRoof(site, {0, height, 0}, plot.size, stonework, random);
    eachWall(site, {}, plot.size, [&](Wall wall) {
        const bool front = wall.index == 0, shopHere = front && !shop.empty();
        if (shopHere) shopFront(site, wall, shop, random);
        if (front && !shopHere) door(site.trim, 0, {1.6f, 2.6f}, random.pick(signColours));
        site.trim.paint(stonework).panel({0, groundFloorHeight + 0.1f, -0.05f}, {wall.width, 0.25f});
        if (!shopHere) site.trim.paint(colour.shaded(0.72f)).panel({0, 0.4f, -0.03f}, {wall.width, 0.8f});
        // `shopHere` counts as 1 when true, so the windows start above the shop.
        for (int storey = shopHere; storey < storeys; ++storey) {
            // Upper windows are centred 0.55 of the way up their storey: 6.2 m for storey 1, 9.5 m
            // for storey 2.
            const float y = storey == 0 ? 2.3f : groundFloorHeight + storeyHeight * (float(storey) - 0.45f);
            site.far.paint(pane(random)).panel({0, y, -0.15f}, {wall.width - 2.4f, opening.y * 0.8f});
            eachBay(wall.width - 1, front ? 3 : 4.2f, [&](float x) {
                // Keeps the ground floor clear round the door. A window of 1.9 m is 2.14 m wide
                // with its frame, so from 2.2 m off it reaches to 1.13 m, beyond the door frame's
                // 0.95 m.
                if (front && (storey > 0 || std::abs(x) > 2.2f)) window(site.trim, {x, y}, opening, random);
                if (!front) site.trim.paint(pane(random)).panel({x, y, -0.05f}, opening);
            });
        }
        // Two strips of wall colour stand in front of the far glass and cut its rows into three.
        // They run from 4.25 m up, above the ground floor, to 0.25 m below the top.
        for (const float x : {-0.17f, 0.17f})
            site.far.paint(colour).panel({x * wall.width, height / 2 + 2, -0.3f}, {wall.width * 0.13f, height - 4.5f});
    });
}

void house(SceneryBuilder& scenery, const Plot& plot, Random& random) {
    constexpr Colour boards[] = {rgb(0xf3ead6), rgb(0xbcd6e0), rgb(0xf0d79a),
                                 rgb(0xe6b8a2), rgb(0xbfd4b0), rgb(0xfafaf5)};
    constexpr Colour roofs[] = {rgb(0xb5533c), rgb(0x55606e), rgb(0x8a5a44), rgb(0xc9704a)};
    Site site(scenery, plot.centre, plot.yaw);
    const Colour wallColour = random.pick(boards), tiles = random.pick(roofs);
    // The upper bound is left out, so this gives one or two storeys.
    const int storeys = random.integer(1, 3);
    const float height = 0.5f + 2.8f * float(storeys), rise = plot.size.y * 0.3f, front = -plot.size.y / 2;
    site.block(wallColour, {}, {plot.size.x, height, plot.size.y});
    pitchedRoof(site.near, {0, height, 0}, {plot.size.x, rise, plot.size.y}, tiles, wallColour);
    // Narrowing to 0 in depth makes the block's top a ridge. The extra metre each way stands in
    // for the near roof's eaves.
    site.far.paint(tiles).block({0, height, 0}, {plot.size.x + 1, rise, plot.size.y + 1}, {0.95f, 0});
    site.near.paint(rgb(0x9c5a48))
        .block({plot.size.x * random.range(-0.35f, 0.35f), height, 1}, {0.8f, rise + 0.7f, 0.8f});
    eachWall(site, {}, plot.size, [&](Wall wall) {
        site.trim.paint(rgb(0xa59c90)).panel({0, 0.2f, -0.02f}, {wall.width, 0.4f});
        if (wall.index == 0) door(site.trim, 0, {1.1f, 2.2f}, random.pick(signColours));
        for (int storey = 0; storey < storeys; ++storey) {
            for (const float side : {-0.29f, 0.29f}) {
                const Vec2 centre(side * wall.width, 1.8f + 2.8f * float(storey));
                window(site.trim, centre, {wall.index % 2 ? 1.1f : 1.8f, 1.25f}, random);
                // The far shape has windows on the front and back only, the walls with even
                // indexes.
                if (wall.index % 2 == 0) site.far.paint(glass).panel({centre, -0.15f}, {1.8f, 1.25f});
            }
        }
    });
    site.near.paint(stonework).bothSides([&] { site.near.block({1.3f, 0, front - 1.4f}, {0.16f, 2.6f, 0.16f}); });
    // `pitchedRoof` runs its ridge along x, so a quarter turn points the porch's gable out from
    // the door. The frame must stay in a variable, as it lasts only as long as that object.
    const auto porch = site.near.at({0, 2.7f, front - 0.5f}, euler(0, 90, 0));
    pitchedRoof(site.near, {}, {2, 0.9f, 2.8f}, tiles, stonework);
}

void warehouse(SceneryBuilder& scenery, const Plot& plot, Random& random, std::string_view name) {
    constexpr Colour sheeting[] = {rgb(0x8fa3ad), rgb(0xb9b2a2), rgb(0xa8614b), rgb(0x6f8f86)};
    Site site(scenery, plot.centre, plot.yaw);
    const Colour colour = random.pick(sheeting), accent = random.pick(signColours);
    const float height = random.range(8, 10.5f);
    site.block(colour, {}, {plot.size.x, height, plot.size.y});
    // The same bay width as `eachBay` finds below, so the roofs meet edge to edge: 40 m makes two
    // spans of 20 m.
    const float span = plot.size.x / std::max(1.f, std::floor(plot.size.x / 14));
    eachBay(plot.size.x, 14, [&](float x) {
        const auto frame = site.always.at({x, height, 0}, euler(0, 90, 0));
        pitchedRoof(site.always, {}, {plot.size.y, 2.4f, span}, rgb(0x7d858e), colour);
    });
    eachWall(site, {}, plot.size, [&](Wall wall) {
        site.trim.paint(rgb(0x9a968e)).panel({0, 0.6f, -0.06f}, {wall.width, 1.2f});
        eachBay(wall.width, 3, [&](float x) {
            site.trim.paint(colour.shaded(0.88f)).panel({x, height / 2, -0.03f}, {0.35f, height});
        });
        // The back and sides get a row of high panes and stop here; the loading doors and the sign
        // are for the front.
        if (wall.index > 0) {
            eachBay(wall.width, 7,
                    [&](float x) { site.always.paint(pane(random)).panel({x, height - 2, -0.15f}, {4.4f, 1.3f}); });
            return;
        }
        eachBay(wall.width, 10, [&](float x) {
            site.trim.paint(accent).panel({x, 2.5f, -0.1f}, {5.6f, 5});
            site.always.paint(rgb(0xd5d8da)).panel({x, 2.35f, -0.16f}, {5, 4.7f});
            for (const float y : {1.f, 2.f, 3.f, 4.f}) site.trim.paint(rgb(0xa9aeb3)).panel({x, y, -0.2f}, {5, 0.08f});
        });
        if (!name.empty())
            signBoard(site.trim, name, {0, height - 1.6f, -0.12f}, {std::min(wall.width - 4, 20.f), 2}, accent);
    });
}

}  // namespace kerb::buildings
