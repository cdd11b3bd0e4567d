/*
 * Builds the furniture of a race track from a TrackLine. Pieces beside the road ask facingTrack
 * for a spot at some distance, take a mesh for that position and draw in a local frame where x
 * runs along the track and z away from it. Gantries are drawn about the middle of the road
 * instead. Spectators go in world space into a mesh that the caller passes in, to be drawn with
 * the material that crowdMaterial paints.
 */
#include "content/scenery/track/trackside.h"

#include "content/scenery/lettering.h"
#include "content/scenery/track/course.h"
#include "content/scenery/track/road.h"
#include "engine/core/random.h"
#include "engine/scene/resources.h"

namespace kerb::trackside {
namespace {

constexpr Colour steel = rgb(0x3a414d), concrete = rgb(0xd9d5cb), chalk = rgb(0xf4f2ea);
constexpr Colour liveries[] = {rgb(0xe0392d), rgb(0x1f6fe0), rgb(0xf5a114),
                               rgb(0x1f9e58), rgb(0x7a4fc9), rgb(0x16181c)};
constexpr const char* sponsors[] = {"KERBSIDE",  "GRIPWELL TYRES", "OCTANE 99", "FIZZ COLA",
                                    "APEX BANK", "TORQUE FM",      "BOLT PARTS"};

// Metres
constexpr float behindBarrier = 5.2f;  // from the track's edge
constexpr float boardHeight = 7.4f;
constexpr Vec2 boardSize{13, 2.2f};
constexpr Vec2 seat{1, 1.45f};  // along a tier, and up its slope
constexpr int seatsAcross = 32, seatRows = 8, seatPixels = 16;

/// A spot beyond one edge whose -z looks at the track.
Pose facingTrack(const TrackLine& line, float distance, float side, float beyond) {
    // Only the compass heading is taken from the track, so whatever stands here is upright even
    // beside a banked or climbing stretch. At side 1 the quarter turn points z to the right, away
    // from the road.
    const float heading = headingOf(line.at(distance).rotation * axis::forward);
    return {line.edge(distance, side, beyond), euler(0, heading + side * 90, 0)};
}

Colour paintSpectators(Vec2 uv) {
    constexpr Colour shirts[] = {rgb(0xe8483c), rgb(0xf4f1ea), rgb(0x2f7de8), rgb(0xffc233),
                                 rgb(0x35b36a), rgb(0xf07ab0), rgb(0xff8a2a), rgb(0x27324a)};
    constexpr Colour skins[] = {rgb(0xf3c9a5), rgb(0xd9a073), rgb(0x9c6644), rgb(0x6b4329)};
    const Vec2 place = uv * Vec2(seatsAcross, seatRows);
    // Seeded by column and row, so each pixel of a seat draws the same person. Columns add at most
    // 31 * 131 = 4061, less than one row's 7919, so no two seats of the sheet share a seed.
    Random person(int(place.x) * 131 + int(place.y) * 7919);
    const Vec2 within = glm::fract(place) - Vec2(person.range(0.42f, 0.58f), person.range(0, 0.12f));
    const Colour shirt = person.pick(shirts), skin = person.pick(skins),
                 tier = rgb(within.y < 0.08f ? 0x7c8494 : 0x363d4c);
    if (person.chance(0.08f)) return tier;
    // The head. Its height is squeezed because a seat measures 1.45 m up the slope but only 1 m
    // across, which stretches the picture.
    if (length((within - Vec2(0, 0.68f)) * Vec2(1, 1.3f)) < 0.21f) return within.y > 0.74f ? skin.shaded(0.35f) : skin;
    return within.y > 0.05f && within.y < 0.54f && std::abs(within.x) < 0.42f - 0.2f * within.y ? shirt : tier;
}

}  // namespace

// A road 14 m wide gives 24.4 m, which stands the gantry's legs 5.2 m beyond each edge.
float spanAt(const TrackLine& line, float distance) { return line.widthAt(distance) + 2 * behindBarrier; }

void gantry(MeshBuilder& mesh, float span, std::string_view text, Colour colour) {
    mesh.bothSides([&] {
        mesh.paint(colour).block({span / 2, -1, 0}, {1.3f, 9.6f, 1.3f}, Vec2(0.7f));
        mesh.paint(steel);
        // Zigzag bracing from the board's edge out to the leg. For a span of 24.4 it is drawn at
        // 6.5 and 8.9, since 11.3 is past the limit of 11.2.
        for (float x = boardSize.x / 2; x < span / 2 - 1; x += 2.4f) {
            mesh.beam({x, boardHeight - 0.7f, 0}, {x + 1.2f, boardHeight + 0.7f, 0}, Vec2(0.14f));
            mesh.beam({x + 1.2f, boardHeight + 0.7f, 0}, {x + 2.4f, boardHeight - 0.7f, 0}, Vec2(0.14f));
        }
    });
    for (const float y : {-0.75f, 0.75f}) mesh.paint(steel).box({0, boardHeight + y, 0}, {span, 0.22f, 0.4f});
    // Two boards back to back, so the lettering reads from both directions. The offset of 0.3
    // brings them clear of the beams, which reach 0.2 either way.
    for (const float yaw : {0.f, 180.f}) {
        const auto face = mesh.at({}, euler(0, yaw, 0));
        signBoard(mesh, text, {0, boardHeight, -0.3f}, boardSize, colour);
    }
}

MeshPtr gantryBanner(std::string_view text, Colour colour) {
    MeshBuilder mesh;
    // Sits 0.4 m in front of the gantry's own board and is 0.2 m larger each way, so it covers
    // that board when both share an origin.
    signBoard(mesh, text, {0, boardHeight, -0.7f}, boardSize + 0.2f, colour);
    return mesh.build();
}

void startLine(SceneryBuilder& scenery, const TrackLine& line, int slots, Colour colour, float distance,
               std::string_view title) {
    markChequers(scenery, line, distance);
    const Pose start = line.at(distance);
    MeshBuilder& paint = scenery.mesh(start.position, Drawn::Trim).paint(chalk);
    for (int slot = 0; slot < slots; ++slot) {
        const course::GridSlot box = course::gridSlot(line, slot, distance);
        // A bar across the front and two side strips make a box that is open behind. The strips
        // run from 1.2 to 2.8 m ahead of the slot and just meet the bar.
        markRoad(paint, line, box.distance + 2.9f, box.across, {3, 0.22f});
        for (const float side : {-1.4f, 1.4f}) markRoad(paint, line, box.distance + 2, box.across + side, {0.2f, 1.6f});
    }
    MeshBuilder& mesh = scenery.mesh(start.position);
    const auto frame = mesh.at(start.position, start.rotation);
    gantry(mesh, spanAt(line, distance), title, colour);
}

void bendBoards(SceneryBuilder& scenery, const TrackLine& line, Colour colour) {
    constexpr float tightRadius = 75, spacing = 12;
    for (float distance = 0; distance < line.length(); distance += spacing) {
        const float bend = line.curvatureAt(distance);
        // A radius of 60 m gives 0.0167, above the limit of 0.0133; one of 90 m gives 0.0111 and
        // gets no board.
        if (std::abs(bend) < 1 / tightRadius) continue;
        // Turned part of the way towards those who approach.
        const Pose spot = facingTrack(line, distance, -sign(bend), behindBarrier);
        MeshBuilder& mesh = scenery.mesh(spot.position, Drawn::Near);
        // On the left edge local x runs with the track, on the right edge against it. Mirroring x
        // by the bend's sign lets one drawing of the arrow point onwards in both cases.
        const auto frame = mesh.at(spot.position, spot.rotation * euler(0, sign(bend) * 55, 0), {sign(bend), 1, 1});
        mesh.paint(steel).block({0, -1, 0.1f}, {0.14f, 3, 0.14f});
        mesh.paint({.colour = colour, .glow = 0.5f}).box({0, 2.1f, 0}, {1.7f, 1.5f, 0.08f});
        mesh.paint({.colour = chalk, .glow = 0.8f});
        mesh.quad({-0.55f, 1.5f, -0.07f}, {0.05f, 2.1f, -0.07f}, {0.55f, 2.1f, -0.07f}, {-0.05f, 1.5f, -0.07f});
        mesh.quad({0.05f, 2.1f, -0.07f}, {-0.55f, 2.7f, -0.07f}, {-0.05f, 2.7f, -0.07f}, {0.55f, 2.1f, -0.07f});
    }
}

void hoardings(SceneryBuilder& scenery, const TrackLine& line) {
    constexpr float gentleRadius = 110, spacing = 46;
    constexpr Vec2 size{11, 1.6f};
    int index = 0;
    for (float distance = 240; distance < line.length() - 130; distance += spacing) {
        if (std::abs(line.curvatureAt(distance)) > 1 / gentleRadius) continue;
        // Counts only the boards that are placed, so the sides alternate without a skip. Seven
        // sponsors against six colours give 42 boards before a pairing repeats.
        ++index;
        const Pose spot = facingTrack(line, distance, index % 2 == 0 ? 1 : -1, behindBarrier + 0.4f);
        MeshBuilder& mesh = scenery.mesh(spot.position, Drawn::Near);
        const auto frame = mesh.at(spot.position, spot.rotation);
        for (const float x : {-4.f, 4.f}) mesh.paint(steel).block({x, -1.5f, 0.2f}, {0.16f, 4, 0.16f});
        signBoard(mesh, sponsors[index % std::size(sponsors)], {0, 2, 0}, size, liveries[index % std::size(liveries)]);
    }
}

void flags(SceneryBuilder& scenery, const TrackLine& line, float from, float to, float side) {
    int index = 0;
    for (float distance = from; distance <= to; distance += 12) {
        const Pose spot = facingTrack(line, distance, side, behindBarrier + 0.8f);
        MeshBuilder& mesh = scenery.mesh(spot.position, Drawn::Near);
        const auto frame = mesh.at(spot.position, spot.rotation);
        mesh.paint(chalk).block({0, -1, 0}, {0.12f, 8, 0.12f}).paint(liveries[index++ % 5]);
        const Vec3 foot{0, 3.2f, 0}, head{0, 7, 0}, fly{0.2f, 6.7f, 1.2f}, tail{-0.1f, 3.7f, 1};
        // The same corners in reverse order give the cloth a back.
        mesh.quad(foot, head, fly, tail).quad(tail, fly, head, foot);
    }
}

void crowd(MeshBuilder& crowds, Vec3 lowLeft, Vec3 lowRight, Vec3 highLeft, Vec3 highRight) {
    // Whole seats only, so nobody is cut off at an edge. A grandstand's slope of 48 by 12.7 m
    // takes 48 seats in 9 rows.
    const Vec2 seats = glm::round(Vec2(distance(lowLeft, lowRight), distance(lowLeft, highLeft)) / seat);
    // The world position, rounded down to a whole seat, picks where on the sheet to begin. This
    // varies the faces from stand to stand, and needs corners given in world space.
    const Vec2 sheet(seatsAcross, seatRows), first = glm::floor(Vec2(lowLeft.x, lowLeft.z)) / sheet;
    crowds.quad(lowLeft, highLeft, highRight, lowRight, {first, first + seats / sheet});
}

MaterialPtr crowdMaterial() {
    return resources::cached("Track/Crowd", [] {
        const TexturePtr people = paintTexture(seatsAcross * seatPixels, seatRows * seatPixels, paintSpectators);
        // Repeating is essential: 48 seats on a sheet of 32 take the coordinates past 1.
        people->repeat = people->mipmaps = true;
        return makeMaterial({.texture = people});
    });
}

void grandstand(SceneryBuilder& scenery, MeshBuilder& crowds, const TrackLine& line, float distance, float side,
                Colour roof) {
    constexpr float half = 24, depth = 10, front = 2.2f, back = 10, eaves = 13.5f;
    const Pose spot = facingTrack(line, distance, side, behindBarrier + 4);
    crowd(crowds, spot.toWorld({-half, front, 0}), spot.toWorld({half, front, 0}), spot.toWorld({-half, back, depth}),
          spot.toWorld({half, back, depth}));

    MeshBuilder& mesh = scenery.mesh(spot.position);
    const auto frame = mesh.at(spot.position, spot.rotation);
    {
        // The outline has depth as its x and is extruded along z, so a quarter turn lays it along
        // the track. The inner block confines that turn to the concrete; the sign and roof use the
        // stand's own frame. The slope lies 0.15 m under the spectators, which keeps the two
        // surfaces from flickering.
        const auto endOn = mesh.at({}, euler(0, -90, 0));
        mesh.paint(concrete).extrude(
            {{0, -2}, {0, front - 0.15f}, {depth, back - 0.15f}, {depth + 1, back - 0.15f}, {depth + 1, -2}},
            -half - 0.4f, half + 0.4f);
    }
    // The absolute value keeps the index in range for a distance before the start.
    signBoard(mesh, sponsors[int(std::abs(distance)) % std::size(sponsors)], {0, 1.6f, -0.2f}, {2 * half, 1.7f}, roof);
    for (int bay = -4; bay < 4; ++bay) {
        const float x = (float(bay) + 0.5f) * half / 4;
        mesh.paint(bay % 2 == 0 ? roof : chalk)
            .beam({x, eaves + 1, 0}, {x, eaves - 0.6f, depth + 1.5f}, {half / 4, 0.3f});
        // Posts stand at the back alone, so none comes between the tiers and the track.
        mesh.paint(steel).block({x, back - 1, depth + 0.5f}, {0.35f, eaves - back + 0.5f, 0.35f});
    }
}

void pits(SceneryBuilder& scenery, const TrackLine& line, float distance, float side, Colour trim) {
    constexpr int garages = 8;
    constexpr float bay = 9, length = garages * bay;
    const Pose spot = facingTrack(line, distance, side, behindBarrier + 8);
    MeshBuilder& mesh = scenery.mesh(spot.position);
    const auto frame = mesh.at(spot.position, spot.rotation);
    // The slab's top is the floor at 0. It reaches 8 m out from the garage fronts, which fills the
    // extra setback up to the barrier line.
    mesh.paint(rgb(0x70737b)).block({0, -2, 2}, {length + 10, 2, 20});
    mesh.paint(concrete).block({0, 0, 6}, {length, 4.8f, 12}).paint(trim).box({0, 5, 5.5f}, {length + 1, 0.6f, 13.5f});
    mesh.paint({rgb(0x5f8fb4), 0.9f, 0.7f}).block({0, 5.3f, 6.5f}, {length - 4, 2.8f, 10});
    mesh.paint(chalk).box({0, 8.3f, 5.5f}, {length, 0.45f, 13.5f});
    for (int i = 0; i < garages; ++i) {
        const float x = (float(i) - (garages - 1) / 2.f) * bay;
        // The panels sit just off the wall at z = 0, and the coloured one further out still
        // because it laps over the top of the door.
        mesh.paint(rgb(0x2b303a)).panel({x, 1.7f, -0.05f}, {6.6f, 3.4f});
        mesh.paint(liveries[i % 5]).panel({x, 3.1f, -0.1f}, {6.6f, 1.3f});
        mesh.paint(chalk).block({x + bay / 2 - 2, 5.3f, 1.4f}, {0.3f, 2.8f, 0.3f});
    }
    // Race control looks down on the line from one end.
    const float end = length / 2 + 4;
    mesh.paint(concrete)
        .block({end, 0, 5}, {6, 13, 6})
        .paint({rgb(0x5f8fb4), 0.9f, 0.7f})
        .block({end, 13, 5}, {7, 3, 7}, Vec2(1.25f));
    mesh.paint(trim).box({end, 16.3f, 5}, {10, 0.6f, 10});
}

}  // namespace kerb::trackside
