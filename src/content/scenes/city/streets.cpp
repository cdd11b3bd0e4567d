// Roads, kerbs, pavements and the paint on them.
#include "content/scenes/city/districts.h"

namespace kerb::city {
namespace {

// Lays the ground that traffic and people use: asphalt, road paint, kerbs and pavements. What is
// seen is painted into the backdrop and trim meshes, while an unpainted copy of the shape goes
// into floor(), so a change to a kerb or ramp has to be made in both. layStreets drives it all:
// streets first, painted one half at a time by way of the reversed street, then junctions, the
// pavements round the blocks and the strip outside the ring road.
constexpr float cornerRadius = 4.5f, kerbRamp = 0.16f, kerbWidth = 0.35f;  // metres

/// A rounded rectangle `in` metres inside `kerb`, wound so that a loft to one further in faces up.
MeshBuilder::Ring kerbLine(const Rect& kerb, float in, float height) {
    // Gives four points a corner, at 0, 30, 60 and 90 degrees for the first, so every ring has 16
    // and two of them can be lofted point to point.
    constexpr int steps = 3;
    const Rect centres = kerb.inset(cornerRadius);
    const Vec2 corners[] = {centres.max, {centres.min.x, centres.max.y}, centres.min, {centres.max.x, centres.min.y}};
    MeshBuilder::Ring ring;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = pi / 2 * (float(corner) + float(step) / steps);
            Vec2 point = corners[corner] + Vec2(std::cos(angle), std::sin(angle)) * (cornerRadius - in);
            // Further in than the radius, the arc would turn inside out. Its points then gather on
            // one square corner instead: at 6 m in, the arc's centre, 4.5 m from the kerb, is
            // pushed in by another 1.5. The ring keeps its 16 points.
            if (in > cornerRadius) point = glm::clamp(corners[corner], kerb.min + in, kerb.max - in);
            ring.emplace_back(point.x, height, point.y);
        }
    }
    return ring;
}

/// The kerb is a short ramp, so that wheels and feet ride up it.
void layPavement(Layout& city, const Block& block) {
    // The outermost line lies at road level and every line further in at kerb height, which is
    // what makes the first loft a ramp.
    const auto line = [&](float in) { return kerbLine(block.kerb, in, in > 0 ? kerbHeight : 0); };
    MeshBuilder& ground = city.scenery.backdrop();
    ground.paint(palette::kerbstone.shaded(0.85f)).loft({line(0), line(kerbRamp)}, Shading::Flat);
    ground.paint(palette::paving).loft({line(kerbRamp), line(pavementWidth)}, Shading::Flat);
    MeshBuilder::Ring top = line(kerbRamp);
    city.scenery.floor().loft({line(0), top});
    // The polygon needs the opposite winding from the loft, so the ring is turned round only after
    // the loft has used it. It covers the whole block, not just the paved strip.
    std::ranges::reverse(top);
    city.scenery.floor().polygon(top);
}

/// The right half of a street, seen the way its traffic goes.
void paintCarriageway(Layout& city, const Street& way) {
    const Pose start = way.at(0);
    const auto mark = [&](Colour colour, Vec3 centre, Vec2 size) {
        // The mesh is chosen by where the mark lies, so it can differ from mark to mark and the
        // street's axes are set anew each time.
        MeshBuilder& mesh = city.scenery.mesh(start.toWorld(centre), Drawn::Trim);
        const auto frame = mesh.at(start.position + axis::up * coat, start.rotation);
        mesh.paint(colour).floor(centre, size);
    };
    // The long lines are drawn in two pieces, from the stop line to the middle of the street and
    // from there to the far stop line.
    const float half = blockPitch / 2 - stopLine, pavement = roadHalfWidth + pavementWidth / 2;
    for (const float z : {stopLine + half / 2, blockPitch - stopLine - half / 2}) {
        // The other half of the street adds its own line, which makes a double one with a gap of
        // 0.17 m.
        mark(palette::amberPaint, {0.15f, 0, z}, {0.13f, half});
        mark(palette::asphalt.shaded(0.82f), {roadHalfWidth - 0.2f, 0, z}, {0.4f, half});
        mark(palette::kerbstone, {roadHalfWidth + kerbRamp + kerbWidth / 2, kerbHeight, z}, {kerbWidth, half});
        mark(palette::paving.shaded(0.88f), {pavement, kerbHeight, z}, {0.06f, half});
    }
    for (float z = stopLine; z <= blockPitch - stopLine; z += 3) {
        mark(palette::paving.shaded(0.88f), {pavement + kerbWidth, kerbHeight, z},
             {pavementWidth - 2 * kerbWidth, 0.07f});
    }
    // Dashes of 3 m every 6 m, so paint and gap are equally long.
    for (float z = stopLine + 3; z < blockPitch - stopLine; z += 6) mark(palette::roadPaint, {5.5f, 0, z}, {0.15f, 3});
    mark(palette::asphalt.shaded(city.random.range(0.88f, 0.94f)),
         {city.random.range(2, 4), 0, city.random.range(22, 70)},
         {city.random.range(1.2f, 2.4f), city.random.range(2, 6)});
}

// The origin is the middle of the junction and z runs the way the traffic drives, so everything
// before the junction has a negative z.
void paintApproach(Layout& city, const Street& approach) {
    Site site(city.scenery, approach.to + axis::up * coat, headingOf(approach.to - approach.from));
    site.trim.paint(palette::roadPaint)
        .floor({roadHalfWidth / 2 - 0.2f, 0, -stopLine - 0.3f}, {roadHalfWidth - 1, 0.5f});
    for (float x = 1 - roadHalfWidth; x < roadHalfWidth - 0.5f; x += 1.4f) site.trim.floor({x, 0, -11.3f}, {0.7f, 3});
    // The shaft runs from -23.4 to -21, where the head begins, and the tip at -19.2 points to the
    // junction.
    site.trim.floor({laneOffset, 0, -22.2f}, {0.25f, 2.4f})
        .triangle({laneOffset - 0.55f, 0, -21}, {laneOffset, 0, -19.2f}, {laneOffset + 0.55f, 0, -21});
    site.trim.paint(palette::asphalt.shaded(0.72f)).disc({-2.2f, 0, -18}, axis::up, 0.5f, 8);
}

}  // namespace

void layStreets(Layout& city) {
    const Vec2 width(2 * roadHalfWidth);
    for (const Street& street : streets()) {
        const Vec2 along = onPlan(normalised(street.to - street.from));
        // Fills just the stretch between two junction squares: a road 16 m wide on a pitch of 100
        // gives 16 + 100 - 32 = 84 m. The sum needs `along` to point to positive x or z.
        city.cover(around(onPlan(street.at(blockPitch / 2).position), width + along * (blockPitch - 2 * width.x)),
                   palette::asphalt, 0);
        paintCarriageway(city, street);
        paintCarriageway(city, street.reversed());
    }
    for (const Junction& junction : junctions()) {
        city.cover(around(onPlan(junction.position), width), palette::asphalt, 0);
        // This shows where the corners of the pavements are rounded off.
        city.scenery.backdrop()
            .paint(palette::asphalt)
            .floor(junction.position + axis::down * coat, width + 2 * cornerRadius);
        // One level square per junction, a whole pitch wide, so that neighbouring squares meet
        // edge to edge under the blocks.
        city.scenery.floor().floor(junction.position, Vec2(blockPitch));
        if (!junction.hasLights()) continue;
        for (const int street : junction.streets) paintApproach(city, junction.approach(street));
    }
    for (const Block& block : blocks()) layPavement(city, block);

    // The pavement outside the ring road.
    const auto outerLine = [](float out, float height) {
        // These rings grow outwards while those of kerbLine shrink inwards, so they are wound the
        // other way round to keep the loft facing up.
        const float x = ringRoad + roadHalfWidth + out;
        return MeshBuilder::Ring{{x, height, x}, {x, height, -x}, {-x, height, -x}, {-x, height, x}};
    };
    const std::vector rings{outerLine(0, 0), outerLine(kerbRamp, kerbHeight), outerLine(pavementWidth, kerbHeight)};
    city.scenery.backdrop().paint(palette::paving).loft(rings, Shading::Flat);
    city.scenery.floor().loft(rings);
}

}  // namespace kerb::city
