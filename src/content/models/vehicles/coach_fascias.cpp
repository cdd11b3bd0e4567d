// Lamps and grilles, laid onto the nose and tail.
#include "content/models/vehicles/coach.h"

namespace kerb::fleet {
namespace {

constexpr float fasciaDepth = 0.62f;  // m; how far round a corner a lamp may wrap

// The first five are finishes that end up in the shell; the last four are lamps, which `stamp`
// sends to parts of their own.
enum class Ink { Black, Gloss, Chrome, Steel, Reflector, Head, Brake, Reverse, Indicator };

/// A shape on the right half of an end: x runs from the middle (0) to the flank (1), y from sill to shoulder.
/// Seen from the top, y is in metres behind the nose. Later shapes lie over earlier ones.
struct Decal {
    Ink ink;
    Outline outline;
    // The coarsest grain at which the shape is still drawn. By default it is left out of coarse
    // models.
    Grain from = Grain::Medium;
    bool fromAbove = false;
};
using Decals = std::vector<Decal>;

// Grains are ordered from coarse to fine, so a shape marked `always` passes at every grain and one
// marked `close` only at the finest.
constexpr Grain always = Grain::Coarse, close = Grain::Fine;

/// Draws circles that come out round although x and y have different scales.
struct Compass {
    float aspect;  // height over half the width
    int sides;

    // The radius is a fraction of the height. With a height of 0.6 m and half a width of 0.9 m,
    // `aspect` is 0.667, and a radius of 0.15 gives 0.1 * 0.9 = 0.09 m across and 0.15 * 0.6 =
    // 0.09 m up.
    Outline operator()(Vec2 centre, float radius) const { return oval(centre, {radius * aspect, radius}, sides); }
};

// Bars start at the middle, so each meets its mirror image and crosses the whole grille. Call this
// after adding what the bars lie on, as the order of the list decides what is on top.
void addBars(Decals& decals, Ink ink, float halfWidth, std::initializer_list<float> heights) {
    for (const float y : heights) decals.push_back({ink, oblong({0, y}, {halfWidth, y + 0.022f}), close});
}

// Lists the shapes of a nose from the lowest to the topmost. Every face has a `Head` marked
// `always`, so that even the coarsest model can light its headlamps, while indicators wait for the
// medium grain. Keep to this when adding a face.
Decals faceOf(Face face, const Compass& circle) {
    using enum Ink;
    const Decal intake{Black, {{0, 0.1}, {0, 0.33}, {0.42, 0.33}, {0.5, 0.1}}};
    const Decal cheek{Black, {{0.6, 0.13}, {0.58, 0.3}, {0.84, 0.36}, {0.86, 0.13}}, close};
    Decals decals;
    switch (face) {
        case Face::Friendly:
            return {{Black, {{0, 0.44}, {0, 0.68}, {0.4, 0.68}, {0.36, 0.52}, {0.24, 0.44}}, always},
                    {Chrome, oblong({0, 0.66}, {0.42, 0.7}), close},
                    {Gloss, circle({0.64, 0.76}, 0.235), close},
                    {Head, circle({0.64, 0.76}, 0.19), always},
                    {Indicator, circle({0.72, 0.32}, 0.07)},
                    {Black, oblong({0, 0.13}, {0.52, 0.24})}};
        case Face::Keen:
            return {intake,
                    cheek,
                    {Black, {{0, 0.6}, {0, 0.82}, {0.44, 0.84}, {0.36, 0.6}}, always},
                    {Chrome, oblong({0, 0.7}, {0.38, 0.73}), close},
                    {Gloss, {{0.46, 0.62}, {0.42, 0.86}, {0.94, 1.04}, {0.94, 0.72}}},
                    {Head, {{0.5, 0.67}, {0.47, 0.83}, {0.84, 0.96}, {0.84, 0.73}}, always},
                    {Indicator, {{0.85, 0.74}, {0.85, 0.96}, {0.93, 1}, {0.93, 0.78}}}};
        case Face::Stately:
            decals = {cheek,
                      {Chrome, {{0, 0.36}, {0, 0.92}, {0.36, 0.92}, {0.42, 0.78}, {0.34, 0.36}}},
                      {Black, {{0, 0.4}, {0, 0.88}, {0.34, 0.88}, {0.39, 0.77}, {0.32, 0.4}}, always},
                      {Black, oblong({0, 0.12}, {0.5, 0.24}), close},
                      {Gloss, {{0.48, 0.66}, {0.44, 0.9}, {0.95, 0.94}, {0.95, 0.64}}},
                      {Head, {{0.51, 0.7}, {0.48, 0.87}, {0.84, 0.9}, {0.84, 0.68}}, always},
                      {Indicator, oblong({0.855, 0.68}, {0.94, 0.9})}};
            addBars(decals, Steel, 0.33f, {0.53f, 0.64f, 0.76f});
            return decals;
        case Face::Vintage:
            decals = {{Chrome, oblong({0, 0.5}, {0.92, 0.93}), close}, {Black, oblong({0, 0.54}, {0.9, 0.89}), always}};
            addBars(decals, Chrome, 0.42f, {0.61f, 0.7f, 0.8f});
            // Added after the bars to keep the order of the list. Only the outer lamp of each pair
            // is marked `always`, so a coarse model has one a side.
            decals.insert(decals.end(), {{Head, circle({0.54, 0.715}, 0.13)},
                                         {Head, circle({0.77, 0.715}, 0.15), always},
                                         {Indicator, oblong({0.6, 0.16}, {0.8, 0.25})}});
            return decals;
        case Face::Brute:
            return {{Black, {{0, 0.1}, {0, 0.4}, {0.48, 0.4}, {0.58, 0.1}}},
                    {Black, oblong({0.66, 0.14}, {0.88, 0.36}), close},
                    {Black, {{0, 0.56}, {0, 0.88}, {0.93, 0.9}, {0.9, 0.62}}, always},
                    {Steel, oblong({0, 0.7}, {0.48, 0.735}), close},
                    {Head, {{0.54, 0.66}, {0.51, 0.82}, {0.87, 0.86}, {0.86, 0.68}}, always},
                    {Indicator, oblong({0.69, 0.26}, {0.86, 0.32})}};
        case Face::Rugged:
            decals = {{Black, oblong({0, 0.48}, {0.48, 0.9}), always},
                      {Black, circle({0.68, 0.7}, 0.19), close},
                      {Head, circle({0.68, 0.7}, 0.15), always},
                      {Indicator, oblong({0.86, 0.6}, {0.95, 0.8})}};
            // Three slats here make six once mirrored; the last ends at 0.4, inside the grille's
            // 0.48.
            for (const float x : {0.05f, 0.2f, 0.35f})
                decals.push_back({Steel, oblong({x, 0.5}, {x + 0.05f, 0.88}), close});
            return decals;
        case Face::Frog:
            return {{Black, {{0, 0.16}, {0, 0.5}, {0.34, 0.5}, {0.42, 0.34}, {0.36, 0.16}}, always},
                    {Black, lozenge({0.5, 0.17}, {0.84, 0.44}, {0.04, 0.07}), close},
                    {Indicator, oblong({0.56, 0.54}, {0.82, 0.62})},
                    {Gloss, oval({0.64, 0.37}, {0.15, 0.19}, 10), close, true},
                    {Head, oval({0.64, 0.37}, {0.12, 0.155}, circle.sides), always, true}};
        case Face::Blade:
            return {{Black, {{0, 0.14}, {0, 0.5}, {0.26, 0.5}, {0.34, 0.14}}},
                    {Black, {{0.42, 0.14}, {0.34, 0.6}, {0.86, 0.74}, {0.88, 0.14}}, always},
                    {Indicator, {{0.5, 0.5}, {0.5, 0.57}, {0.82, 0.67}, {0.82, 0.59}}},
                    {Gloss, {{0.42, 0.2}, {0.6, 0.5}, {0.87, 0.62}, {0.8, 0.3}}, close, true},
                    {Head, {{0.48, 0.24}, {0.62, 0.43}, {0.83, 0.54}, {0.77, 0.32}}, always, true}};
        case Face::Horseshoe:
            return {{Chrome, {{0, 0.1}, {0, 0.98}, {0.14, 0.94}, {0.25, 0.72}, {0.27, 0.42}, {0.22, 0.1}}},
                    {Black, {{0, 0.14}, {0, 0.92}, {0.12, 0.88}, {0.21, 0.7}, {0.23, 0.42}, {0.19, 0.14}}, always},
                    {Black, {{0.33, 0.14}, {0.35, 0.48}, {0.86, 0.54}, {0.86, 0.14}}},
                    {Gloss, {{0.4, 0.7}, {0.38, 0.94}, {0.9, 1.16}, {0.9, 0.84}}},
                    {Head, {{0.44, 0.77}, {0.43, 0.9}, {0.86, 1.08}, {0.86, 0.88}}, always},
                    {Indicator, oblong({0.56, 0.38}, {0.82, 0.45})}};
    }
    // Reached only if `face` matches no case; the list is then empty and the nose stays bare.
    return decals;
}

// The counterpart of `faceOf`, with the same rules of order and grain: every tail has a `Brake`
// marked `always`, and its reversing lamps and indicators appear from the medium grain.
Decals tailOf(Tail tail, const Compass& circle) {
    using enum Ink;
    // Starts below the sill, at -0.1, so that no strip of paint is left along the bottom edge.
    const Decal valance{Black, {{0, -0.1}, {0, 0.25}, {0.68, 0.25}, {0.8, -0.1}}};
    const Decal reflector{Reflector, oblong({0.66, 0.31}, {0.86, 0.355}), close};
    // Centred on the middle line: the right half is laid on the hull, and mirroring supplies the
    // left.
    const Decal badge{Chrome, circle({0, 0.83}, 0.055), close};
    switch (tail) {
        case Tail::Wrap:
            return {valance,
                    reflector,
                    badge,
                    {Gloss, {{0.4, 0.68}, {0.33, 0.9}, {0.98, 0.92}, {0.98, 0.62}}},
                    {Brake, {{0.41, 0.76}, {0.37, 0.875}, {0.97, 0.895}, {0.97, 0.74}}, always},
                    {Reverse, {{0.43, 0.7}, {0.415, 0.75}, {0.64, 0.742}, {0.64, 0.68}}},
                    {Indicator, {{0.65, 0.68}, {0.65, 0.742}, {0.96, 0.73}, {0.96, 0.65}}}};
        case Tail::Bar:
            return {valance,
                    reflector,
                    {Gloss, {{0, 0.72}, {0, 0.91}, {0.98, 0.91}, {0.98, 0.66}}},
                    {Brake, {{0, 0.82}, {0, 0.88}, {0.97, 0.88}, {0.97, 0.76}}, always},
                    {Reverse, oblong({0.42, 0.715}, {0.6, 0.77})},
                    {Indicator, {{0.63, 0.71}, {0.63, 0.77}, {0.94, 0.75}, {0.94, 0.69}}}};
        case Tail::Rounds:
            return {valance,
                    {Black, {{0.6, 0.3}, {0.62, 0.4}, {0.88, 0.4}, {0.88, 0.3}}, close},
                    {Gloss, lozenge({-0.2, 0.6}, {0.88, 0.92}, {0.05, 0.08})},
                    {Brake, circle({0.73, 0.76}, 0.125), always},
                    {Brake, circle({0.49, 0.76}, 0.125)},
                    {Indicator, circle({0.73, 0.76}, 0.045)},
                    {Reverse, circle({0.49, 0.76}, 0.045)}};
        case Tail::Upright:
            return {valance,
                    reflector,
                    {Gloss, oblong({0.67, 0.48}, {0.93, 0.96}), close},
                    {Brake, oblong({0.69, 0.68}, {0.91, 0.94}), always},
                    {Indicator, oblong({0.69, 0.59}, {0.91, 0.67})},
                    {Reverse, oblong({0.69, 0.505}, {0.91, 0.58})},
                    {Chrome, oblong({0, 0.8}, {0.3, 0.84}), close}};
        case Tail::Triple:
            return {
                {Chrome, oblong({0, 0.58}, {0.92, 0.92}), close}, {Black, oblong({0, 0.61}, {0.9, 0.89})},
                {Brake, oblong({0.44, 0.65}, {0.58, 0.85})},      {Brake, oblong({0.6, 0.65}, {0.74, 0.85}), always},
                {Indicator, oblong({0.76, 0.65}, {0.87, 0.85})},  {Reverse, oblong({0.34, 0.65}, {0.42, 0.85})}};
        case Tail::Button:
            return {valance,
                    {Chrome, circle({0.68, 0.73}, 0.23)},
                    {Brake, circle({0.68, 0.73}, 0.19), always},
                    {Indicator, circle({0.47, 0.76}, 0.075)},
                    {Reverse, circle({0.47, 0.58}, 0.06)}};
        case Tail::Blade:
            return {{Black, {{0, -0.1}, {0, 0.34}, {0.6, 0.34}, {0.84, -0.1}}},
                    {Black, {{0, 0.58}, {0, 0.9}, {0.95, 0.9}, {0.86, 0.52}}, always},
                    {Brake, {{0.3, 0.8}, {0.26, 0.87}, {0.92, 0.87}, {0.89, 0.74}}, always},
                    {Indicator, {{0.66, 0.64}, {0.64, 0.71}, {0.87, 0.7}, {0.85, 0.62}}},
                    {Reverse, {{0.46, 0.66}, {0.44, 0.72}, {0.6, 0.71}, {0.62, 0.645}}}};
    }
    return {};
}

// Expects a patch of the right side that is already lifted clear of the hull. There is no default
// case, so a new `Ink` needs its own line here or its shapes won't be drawn.
void stamp(Kit& kit, Ink ink, const Skin& patch) {
    switch (ink) {
        case Ink::Black: return patch.painted(finish::black).addToBothSides(kit.shell());
        case Ink::Gloss: return patch.painted(finish::piano).addToBothSides(kit.shell());
        case Ink::Chrome: return patch.painted(finish::chrome).addToBothSides(kit.shell());
        case Ink::Steel: return patch.painted(finish::steel).addToBothSides(kit.shell());
        case Ink::Reflector: return patch.painted(finish::fixed(rgb(0x8e1218), 0.6f)).addToBothSides(kit.shell());
        case Ink::Head: return kit.addLampPair(Part::HeadLamps, patch);
        case Ink::Brake: return kit.addLampPair(Part::BrakeLamps, patch);
        case Ink::Reverse: return kit.addLampPair(Part::ReverseLamps, patch);
        case Ink::Indicator: return kit.addLampPair(Part::RightIndicators, patch);
    }
}

/// Says how high each patch must lie to clear those laid before it.
class Stack {
public:
    // Goes one above the highest overlapping patch, not simply one above the last, which keeps
    // marks close to the hull. On the stately face the chrome gets layer 2, the black grille
    // within it 3 and a bar across that 4, while lamps beside the grille start again from 2.
    // Bounds are compared rather than outlines, so near neighbours may be set apart without need.
    int layerFor(const Bounds& patch) {
        int layer = 2;  // above the livery
        for (const auto& [bounds, itsLayer] : laid_) {
            if (bounds.overlaps(patch)) layer = std::max(layer, itsLayer + 1);
        }
        // Remembers the patch for the calls that follow, so ask once for each patch, in the order
        // of the list.
        laid_.emplace_back(patch, layer);
        return layer;
    }

private:
    std::vector<std::pair<Bounds, int>> laid_;
};

}  // namespace

void Coach::addFascias() {
    const float halfWidth = chassis_.width / 2;
    // Both ends take the same path: pick the shapes, scale them to the body, cut each out of the
    // hull, lift it and stamp it.
    for (const View end : {View::Front, View::Rear}) {
        const bool front = end == View::Front;
        const float tip = front ? chassis_.nose() : chassis_.tail();
        // The outline's y of 0 falls on the sill and 1 on the height of the nose or tail.
        const float sill = sillAt(tip), height = (front ? shape_.nose : shape_.tail) - sill;
        // The cap keeps round lamps from growing too wide on a tall end. Beyond 0.75 m they become
        // upright ovals: at 1.5 m they are twice as high as wide.
        const Compass circle{std::min(height, 0.75f) / halfWidth, kit_.pick(4, 8, 12)};

        Stack stack;
        for (Decal& decal : front ? faceOf(design_.face, circle) : tailOf(design_.tail, circle)) {
            // Skipped before the stack is asked, so a shape that isn't drawn takes up no layer.
            if (decal.from > kit_.grain) continue;
            for (Vec2& point : decal.outline) {
                // Scales the outline in place to metres, which is fine as the list is made anew
                // for each end. With a sill at 0.3 m and a height of 0.5 m, a y of 0.6 becomes 0.6
                // m; seen from above, a y of 0.37 becomes the z that far behind the nose.
                point = {point.x * halfWidth, decal.fromAbove ? behindNose(point.y) : sill + point.y * height};
            }
            // An outline alone would go right through the body. From above, only what lies higher
            // than 80% of the nose is kept. From an end, it is what lies within `fasciaDepth` of
            // the tip: `sign` turns the step inwards, so a nose at 2.1 gives 1.48 and a tail at
            // -2.1 gives -1.48.
            const Region region = decal.fromAbove
                                      ? Region(View::Top, decal.outline).nearerThan({0, sill + height * 0.8f, 0})
                                      : Region(end, decal.outline).nearerThan({0, 0, tip - sign(tip) * fasciaDepth});
            // Cut from the bare hull, so the patch follows its curves but isn't affected by
            // openings made in `panels_`.
            const Skin patch = hull_.within(region);
            // The bounds are those of the patch before it is lifted, so all comparisons are made
            // on the hull itself. Layer 3 is 12 mm up on a fine model and 60 mm on a coarse one.
            stamp(kit_, decal.ink, patch.lifted(layerHeight() * float(stack.layerFor(patch.bounds()))));
        }
    }
}

}  // namespace kerb::fleet
