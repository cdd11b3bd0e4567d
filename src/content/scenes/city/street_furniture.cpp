// Lamps, trees, signals and the small things along the kerbs.
#include "content/scenes/city/districts.h"

namespace kerb::city {
namespace {

// Stands lamps, trees, signals and small props along the streets. furnishStreets goes over each
// street twice, once reversed, so furnishKerb deals with just the right-hand kerb of the way it is
// given. Junctions with lights then get a mast for every approach, placed from signalHead. The
// random choices share the generator in the layout, so an added or reordered draw changes what
// later ones give.
constexpr float kerbside = roadHalfWidth + 1.1f;  // metres from the centre line
constexpr float mastHeight = 6.6f;

/// Nothing beyond the ring road has a district.
std::optional<District> districtAt(Vec3 point) {
    const auto block = std::ranges::find_if(blocks(), [&](const Block& b) { return b.kerb.contains(onPlan(point)); });
    return block == blocks().end() ? std::nullopt : std::optional(block->district);
}

/// Yards and car parks keep their kerbs clear for whatever drives in and out.
const Prop* streetTree(Layout& city, Vec3 point) {
    // Tested before the district, so the road along the low-z edge has palms on both kerbs, even
    // beside districts that otherwise get no trees.
    if (point.z < 2 * roadHalfWidth - ringRoad) return &props::palm(city.anyVariant());
    // A point without a district counts as Docks, which falls through to the default and gets no
    // tree.
    switch (districtAt(point).value_or(District::Docks)) {
        case District::Houses:
            return city.random.chance(0.25f) ? &props::blossomTree(city.anyVariant()) : &props::tree(city.anyVariant());
        // The variety depends on position and not on chance, so neighbouring shop streets blossom
        // alike.
        case District::Shops: return &props::blossomTree(point.x < -blockPitch ? 1 : 0);
        case District::Flats:
        case District::Towers:
        case District::Plaza:
        case District::Police: return &props::tree(city.anyVariant());
        default: return nullptr;
    }
}

void furnishKerb(Layout& city, const Street& way) {
    const Pose start = way.at(0);
    const float facingRoad = headingOf(way.to - way.from) + 90;
    // `along` is measured down the street from its start, and `out` to the right of the centre
    // line.
    const auto at = [&](float along, float out = kerbside) { return onPlan(start.toWorld({out, 0, along})); };
    // Keeps lamps and trees out of an 11 m circle beside the place where the car starts.
    const auto blocksDrive = [&](float along) {
        return distance(at(along), Vec2(sites::carStart.position.x - 2, sites::carStart.position.z + 11)) < 11;
    };
    for (const float along : {20.f, 62.f}) {
        if (!blocksDrive(along)) city.place(props::streetLamp(), at(along), facingRoad);
    }
    // These stand 10 m beyond each lamp, so the two never share a spot.
    for (const float along : {30.f, 72.f}) {
        // The tree is picked before the drive is checked, so one that is then left out has still
        // used up its random draws.
        const Prop* tree = streetTree(city, onGround(at(along)));
        if (!tree || blocksDrive(along)) continue;
        city.pave(around(at(along, kerbside + 0.4f), Vec2(1.5f)), rgb(0x6b5a45), 2);
        city.plant(*tree, at(along, kerbside + 0.4f));
    }
    if (city.random.chance(0.4f)) city.place(props::hydrant(), at(80));

    // One sample near the middle decides for the whole kerb. A missing district differs from all
    // three names and so returns as well.
    const auto district = districtAt(onGround(at(50)));
    if (district != District::Shops && district != District::Towers && district != District::Flats) return;
    if (city.random.chance(0.25f)) {
        city.place(props::busShelter(), at(50, kerbside + 1), facingRoad);
    } else {
        city.place(props::bench(), at(48, kerbside + 0.2f), facingRoad + 180);
    }
    city.place(props::bin(), at(45));
}

/// The mast, and on its arm the name of the street that crosses. The lamps come with the traffic.
void raiseSignal(Layout& city, const Junction& junction, const Street& approach) {
    // The site's origin is the ground right under the signal head, over the lane. The mast stands
    // `reach` to the right of it, at the kerbside.
    const Pose head = signalHead(approach);
    Site site(city.scenery, flattened(head.position), headingOf(approach.to - approach.from));
    const float reach = kerbside - laneOffset;
    site.near.paint(palette::ironwork).block({reach, 0, 0.25f}, {0.26f, mastHeight + 0.2f, 0.26f}, Vec2(0.7f));
    site.near.box({reach / 2, mastHeight, 0.25f}, {reach, 0.14f, 0.14f})
        .box({0, head.position.y, 0.2f}, {0.56f, 1.6f, 0.34f});
    // Only the mast gets a solid here, 4 m high; the arm above the lane has none.
    site.solid({reach, 0, 0.25f}, {0.26f, 4, 0.26f});
    site.trim.paint(palette::amberPaint).panel({0, head.position.y, 0.1f}, {0.76f, 1.8f});
    for (const int street : junction.streets) {
        // Skips stretches of the approach's own street. The first other name is the one shown, and
        // if there is none the mast carries no sign.
        if (streets()[street].name == approach.name) continue;
        signBoard(site.trim, streets()[street].name, {reach * 0.55f, mastHeight - 0.1f, 0.12f}, {3.2f, 0.62f},
                  rgb(0x1f7a52));
        return;
    }
}

}  // namespace

// One metre past the stop line, above the middle of the lane and 6.1 m up.
Pose signalHead(const Street& approach) {
    return approach.at(blockPitch - stopLine + 1) * Pose{{laneOffset, mastHeight - 0.5f, 0}, {}};
}

void furnishStreets(Layout& city) {
    for (const Street& street : streets()) {
        furnishKerb(city, street);
        furnishKerb(city, street.reversed());
    }
    for (const Junction& junction : junctions()) {
        if (!junction.hasLights()) continue;
        for (const int street : junction.streets) raiseSignal(city, junction, junction.approach(street));
    }
}

}  // namespace kerb::city
