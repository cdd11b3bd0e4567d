/*
 * Models street furniture as cached props, and builds fence runs and billboards straight into a
 * SceneryBuilder. Props are drawn about the origin, with their fronts towards -z and their lengths
 * along x, so that 4 m pieces can be joined end to end by fence(). A paint stays in force until
 * the next one, which makes the order of drawing matter for colour. Just the concrete barrier and
 * the yard fence have a far mesh; the other props vanish beyond the near distance.
 */
#include "content/scenery/lettering.h"
#include "content/scenery/prop_workshop.h"

namespace kerb::props {
namespace {

constexpr Colour paintWhite = rgb(0xf4f2ec), warning = rgb(0xf26a1b);
// The length that fence() takes its models to have; a shorter model would leave gaps in the run.
constexpr float fenceLength = 4;  // metres

}  // namespace

const Prop& streetLamp() {
    return made("StreetLamp", 0, [](Draft& lamp) {
        post(lamp.near.paint(ironwork), {}, 7.5f, 0.14f, 0.07f);
        lamp.near.beam({0, 7.45f, 0}, {0, 8, -1.4f}, {0.08f, 0.08f})
            .block({0, 7.94f, -1.8f}, {0.38f, 0.14f, 1}, {0.6f, 0.8f});
        // Covers the underside of the head exactly: 0.38 m wide, from z = -1.3 to -2.3. It is a
        // single quad, not a sheet, so it shows from one side.
        lamp.near.paint(lampGlass).quad({-0.19f, 7.94f, -1.3f}, {-0.19f, 7.94f, -2.3f}, {0.19f, 7.94f, -2.3f},
                                        {0.19f, 7.94f, -1.3f});
        lamp.blocks({0.22f, 4, 0.22f});
    });
}

const Prop& parkLamp() {
    return made("ParkLamp", 0, [](Draft& lamp) {
        lamp.near.paint(ironwork).lathe({{0.16f, 0}, {0.06f, 0.7f}, {0.05f, 3.3f}}, 4);
        // The roof is drawn before the glass so that it still takes the ironwork paint. At 0.3 m
        // it juts 0.04 m past the top of the lantern.
        lamp.near.lathe({{0.3f, 3.75f}, {0, 4}}, 4, Shading::Flat);
        lamp.near.paint(lampGlass).lathe({{0.1f, 3.3f}, {0.26f, 3.75f}}, 4, Shading::Flat);
        lamp.blocks({0.2f, 3, 0.2f});
    });
}

const Prop& bench() {
    return made("Bench", 0, [](Draft& bench) {
        bench.near.paint(timber).block({0, 0.4f, 0}, {1.8f, 0.07f, 0.5f});
        for (const float y : {0.56f, 0.76f}) slat(bench.near, {-0.9f, y}, {0.9f, y + 0.15f}, 0.24f);
        // The callback describes the side at positive x and bothSides() supplies the other. The
        // uprights stand at z = 0.27, just behind the back slats at 0.24.
        bench.near.paint(ironwork).bothSides([&] {
            sheet(bench.near, {0.75f, 0, -0.24f}, {0.75f, 0.4f, -0.2f}, {0.75f, 0.4f, 0.26f}, {0.75f, 0, 0.3f});
            slat(bench.near, {0.71f, 0}, {0.79f, 0.88f}, 0.27f);
        });
    });
}

const Prop& bin() {
    return made("Bin", 0, [](Draft& bin) {
        bin.near.paint(rgb(0x2f6b4f)).lathe({{0.24f, 0}, {0.3f, 0.85f}}, 6);
        bin.near.paint(ironwork).lathe({{0.33f, 0.85f}, {0, 1}}, 6);
    });
}

const Prop& hydrant() {
    return made("Hydrant", 0, [](Draft& hydrant) {
        hydrant.near.paint(rgb(0xd8402f))
            .lathe({{0.14f, 0}, {0.13f, 0.62f}, {0, 0.78f}}, 5)
            .block({0, 0.42f, 0}, {0.44f, 0.12f, 0.12f});
    });
}

const Prop& busShelter() {
    return made("BusShelter", 0, [](Draft& shelter) {
        MeshBuilder& mesh = shelter.near;
        mesh.paint(rgb(0x1f6fb2)).box({0, 2.55f, -0.5f}, {4.2f, 0.14f, 1.6f});
        mesh.paint(ironwork).bothSides([&] { post(mesh, {1.9f, 0, 0}, 2.5f, 0.07f, 0.07f); });
        slat(mesh.paint({.colour = rgb(0xa9cfe0), .gloss = 0.8f}), {-1.9f, 0.3f}, {0.6f, 2.3f});
        slat(mesh.paint(rgb(0xf2b544)), {0.6f, 0.3f}, {1.9f, 2.3f});
        // Centred on the yellow panel, as (0.6 + 1.9) / 2 = 1.25, and 3 cm in front of it so that
        // the two surfaces do not flicker.
        lettering(mesh.paint(ironwork), "BUS", {1.25f, 1.7f, -0.03f}, {1, 0.5f});
        mesh.paint(timber).box({-0.6f, 0.45f, -0.25f}, {2.2f, 0.07f, 0.45f});
        // Blocks at the back wall alone, so that one can walk in under the roof.
        shelter.blocks({3.9f, 2.5f, 0.2f});
        shelter.overhangs({0, 2.45f, -0.5f}, {4.2f, 0.2f, 1.6f});
    });
}

const Prop& parasol(int variant) {
    constexpr Colour canvas[] = {rgb(0xe2503f), rgb(0x2f9ec4), rgb(0xf2b544)};
    return made("Parasol", variant, canvas, [](Draft& parasol, Colour colour) {
        MeshBuilder& mesh = parasol.near;
        for (int i = 0; i < 8; ++i) {
            const auto frame = mesh.at({}, euler(0, 45.f * float(i), 0));
            // Half of 45° at 1.45 m out gives a half width of 1.45 × tan 22.5° = 0.6, so
            // neighbouring wedges meet edge to edge.
            const Vec3 top(0, 2.7f, 0), left(-0.6f, 2.2f, 1.45f), right(0.6f, 2.2f, 1.45f);
            // The second triangle runs the other way round, which makes the canvas show from below
            // as well.
            mesh.paint(i % 2 ? colour : paintWhite).triangle(top, left, right).triangle(top, right, left);
        }
        post(mesh.paint(paintWhite), {}, 2.7f, 0.04f, 0.04f, 3);
        mesh.disc({0, 0.75f, 0}, axis::up, 0.55f, 8);
        mesh.paint(timber).bothSides([&] { mesh.block({0.9f, 0, 0}, {0.3f, 0.45f, 0.3f}, Vec2(1.25f)); });
        parasol.overhangs({0, 2.2f, 0}, {2.9f, 0.5f, 2.9f});
    });
}

const Prop& trafficCone() {
    return made("TrafficCone", 0, [](Draft& cone) {
        // The two orange bands come first and the white one last, so the paint changes once. The
        // bands share their radii at 0.32 and 0.48 m and so join without a step.
        cone.near.paint(warning).block({}, {0.46f, 0.04f, 0.46f}).lathe({{0.18f, 0.04f}, {0.125f, 0.32f}}, 6);
        cone.near.lathe({{0.09f, 0.48f}, {0.02f, 0.75f}}, 6)
            .paint(paintWhite)
            .lathe({{0.125f, 0.32f}, {0.09f, 0.48f}}, 6);
    });
}

const Prop& concreteBarrier() {
    return made("ConcreteBarrier", 0, [](Draft& barrier) {
        // The profile is extruded along z, and the quarter turn lays it along x. The frame belongs
        // to the near mesh, so the far slat is drawn along x directly.
        const auto frame = barrier.near.at({}, euler(0, 90, 0));
        // From -1.97 to 1.97 is 3.94 m, which leaves a 6 cm joint between neighbours in a run.
        barrier.near.paint(rgb(0xc9c6bd))
            .extrude({{-0.35f, 0}, {-0.15f, 0.35f}, {-0.1f, 0.95f}, {0.1f, 0.95f}, {0.15f, 0.35f}, {0.35f, 0}}, -1.97f,
                     1.97f);
        slat(barrier.far.paint(rgb(0xc9c6bd)), {-2, 0}, {2, 0.95f});
        barrier.blocks({4, 0.95f, 0.5f});
    });
}

const Prop& stripedBarrier() {
    return made("StripedBarrier", 0, [](Draft& barrier) {
        for (int i = 0; i < 5; ++i) {
            // Five stripes of 0.4 m fill the 2 m from -1 to 1, and the even ones, at both ends
            // among them, are orange.
            const float x = -1 + 0.4f * float(i);
            slat(barrier.near.paint(i % 2 ? paintWhite : warning), {x, 0.7f}, {x + 0.4f, 1});
        }
        barrier.near.paint(galvanised).bothSides([&] {
            barrier.near.block({0.85f, 0, 0}, {0.07f, 0.7f, 0.55f}, {1, 0.1f});
        });
        barrier.blocks({2, 1, 0.3f});
    });
}

const Prop& picketFence() {
    return made("PicketFence", 0, [](Draft& fence) {
        fence.near.paint(paintWhite);
        for (const float y : {0.25f, 0.62f}) slat(fence.near, {-2, y}, {2, y + 0.1f});
        // Eight pickets, from -1.75 to 1.75. The quarter metre left at either end keeps the 0.5 m
        // spacing across joined lengths. The steps are exact in binary, so the loop gathers no
        // rounding error.
        for (float x = -1.75f; x < 2; x += 0.5f) {
            const Vec3 left(x - 0.1f, 0, 0), right(x + 0.1f, 0, 0), tip(x, 1.15f, 0);
            fence.near.triangle(left, tip, right).triangle(right, tip, left);
        }
        fence.blocks({4, 0.9f, 0.15f});
    });
}

const Prop& railing() {
    return made("Railing", 0, [](Draft& railing) {
        railing.near.paint(paintWhite);
        // Posts 1 m from either end stay 2 m apart when lengths are joined.
        for (const float x : {-1.f, 1.f}) post(railing.near, {x, 0, 0}, 1.1f, 0.06f, 0.06f, 3);
        for (const float y : {0.35f, 0.7f, 1.05f}) slat(railing.near, {-2, y}, {2, y + (y > 1 ? 0.09f : 0.04f)});
        railing.blocks({4, 1.15f, 0.3f});
    });
}

const Prop& yardFence() {
    return made("YardFence", 0, [](Draft& fence) {
        constexpr Colour sheeting = rgb(0x7f929c);
        for (const float x : {-2.f, -1.f, 0.f, 1.f})
            slat(fence.near.paint(sheeting.shaded(int(x) % 2 ? 1 : 0.92f)), {x, 0}, {x + 1, 2.25f});
        // One post, at the left end: in a run the next length brings the other, and none stands
        // twice.
        post(fence.near.paint(ironwork), {-2, 0, 0}, 2.45f, 0.09f, 0.09f);
        slat(fence.far.paint(sheeting), {-2, 0}, {2, 2.25f});
        fence.blocks({4, 2.4f, 0.3f});
    });
}

void fence(SceneryBuilder& scenery, const Prop& length, Vec3 from, Vec3 to) {
    // The models lie along x, so a quarter turn is taken off the heading. Pieces are turned but
    // not tilted; between ends of different heights they form level steps.
    const float run = distance(from, to), yaw = headingOf(to - from) - 90;
    // A 10 m run gives 2.5, rounded to 3 pieces of 3.33 m at a scale of 0.83. A run under 2 m
    // would round to none, hence the minimum of one.
    const int count = std::max(1, int(std::round(run / fenceLength)));
    for (int i = 0; i < count; ++i) {
        const Vec3 middle = lerp(from, to, (float(i) + 0.5f) / float(count));
        for (const auto& [model, drawn] :
             {std::pair(length.mesh, Drawn::Near), std::pair(length.farMesh, Drawn::Far)}) {
            if (!model) continue;
            // Chosen by the middle of the piece, so a long fence is spread over the chunks it
            // crosses.
            MeshBuilder& mesh = scenery.mesh(middle, drawn);
            const auto frame = mesh.at(middle, euler(0, yaw, 0), {run / float(count) / fenceLength, 1, 1});
            mesh.add(*model);
        }
    }
    if (length.solid.empty()) return;
    const Vec3 size = length.solid.size();
    // Height and depth come from the model and the length from the whole run. The builder cuts the
    // box up if it is longer than it allows.
    scenery.solid({(from + to) / 2.f + axis::up * size.y / 2.f, euler(0, yaw, 0)}, {run, size.y, size.z});
}

void billboard(SceneryBuilder& scenery, Vec3 position, float yaw, std::string_view text, Colour colour) {
    // Must outlive the drawing below, since its frames put the shapes in place.
    Site site(scenery, position, yaw);
    // The legs are solid and end at 5 m, 0.2 m inside the board, which starts at 4.8 m. The board
    // itself blocks nothing.
    for (const float x : {-3.f, 3.f}) site.block(ironwork, {x, 0, 0.1f}, {0.3f, 5, 0.3f});
    site.always.paint(paintWhite).box({0, 6.8f, 0.1f}, {10.4f, 4, 0.36f});
    // Board front, panel and lettering lie at z = -0.08, -0.16 and -0.22, each a little nearer the
    // viewer, so that none flickers through another.
    site.always.paint({.colour = colour, .glow = 0.6f}).panel({0, 6.8f, -0.16f}, {10, 3.6f});
    site.trim.paint({.colour = paintWhite, .glow = 1}).panel({0, 5.6f, -0.22f}, {8.6f, 0.16f});
    // Takes the glowing white set for the line above. As trim, the text is gone in the distance
    // while board and panel remain.
    lettering(site.trim, text, {0, 7.1f, -0.22f}, {8.8f, 1.9f});
}

}  // namespace kerb::props
