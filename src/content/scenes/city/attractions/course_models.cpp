/*
 * Builds the visible parts, the colliders and the preview picture of a side-mission course. Most
 * functions start from the poses of the course's centre line and place their parts in the frame of
 * a pose, where x runs across the lane and z along it. The colliders repeat the spacing, insets
 * and helper poses of the drawing code, so a change to one must be made to the other. The course
 * mesh and the picture are cached under the course's name, while gates, decks and ribbons are
 * built anew at each call.
 */
#include "content/models/fleet.h"
#include "content/scenes/city/attractions/attractions.h"
#include "content/scenes/city/attractions/courses.h"
#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/districts.h"
#include "content/theme/theme.h"
#include "engine/physics/collider.h"
#include "engine/render/picture.h"
#include "engine/scene/resources.h"

namespace kerb::city {
namespace {

constexpr Colour hazardRed = rgb(0xd8402f), gateBlue = rgb(0x1f9fe0), ink = rgb(0x1c2028);
constexpr float gateHeight = 5.6f;  // metres clear
constexpr float gatePostRadius = 0.3f;
// Poses lie 2 m apart, so 6 of them put a trestle every 12 m. The drawing and the colliders both
// step by this number, which keeps each pair of posts on its legs.
constexpr int posesPerTrestle = 6;
constexpr float deckDepth = 0.5f, legInset = 0.4f, legRadius = 0.22f;
constexpr float boardReach = roadHalfWidth + 0.5f;
constexpr Vec2 boardPost{0.3f, 6};

void addProp(MeshBuilder& mesh, const Prop& prop, const Pose& pose, float scale = 1) {
    // The transform applies while this object lives, so it needs a name even though nothing reads
    // it.
    const auto frame = mesh.at(pose.position, pose.rotation, Vec3(scale));
    mesh.add(*prop.mesh);
}

void lineWithCones(MeshBuilder& mesh, const Course& course, const std::vector<Pose>& line) {
    const int count = int(line.size());
    for (int i = 0; i < count; ++i) {
        for (const float side : {-1.f, 1.f}) {
            // Asking for the half width at each index lets the cones close in where a parking lane
            // narrows.
            const Vec3 edge = line[i].toWorld({side * course.halfWidthAt(i, count), 0, 0});
            addProp(mesh, props::trafficCone(), {edge}, 1.25f);
            if (i == 0) continue;
            // The rail starts from the previous pose with that pose's own half width, so
            // neighbouring rails meet at the cones. The first pose has none before it and gets
            // cones only.
            const Vec3 last = line[i - 1].toWorld({side * course.halfWidthAt(i - 1, count), 0, 0});
            mesh.paint(i % 2 ? hazardRed : palette::whitewash)
                .beam(last + axis::up * 0.7f, edge + axis::up * 0.7f, {0.03f, 0.1f});
        }
    }
    // Two barriers side by side close the lane 0.6 m beyond its last pose. The line must not be
    // empty.
    for (const float x : {-1.f, 1.f}) addProp(mesh, props::stripedBarrier(), line.back() * Pose{{x, 0, 0.6f}});
}

void raiseDeck(MeshBuilder& mesh, const Course& course, const std::vector<Pose>& line) {
    constexpr float kerb = 0.45f, depth = deckDepth;
    const float half = course.width / 2;
    for (int i = 0; i + 1 < int(line.size()); ++i) {
        // Sweeps one edge of the cross section from this pose to the next. The calls below go
        // round the section in one direction, top left to right, right side downwards, underside
        // right to left, and left side upwards, so that all the faces look outwards. Swapping the
        // two points turns a face inwards.
        const auto strip = [&](Colour colour, Vec2 left, Vec2 right) {
            const Vec3 a(left, 0), b(right, 0);
            mesh.paint(colour).quad(line[i].toWorld(a), line[i + 1].toWorld(a), line[i + 1].toWorld(b),
                                    line[i].toWorld(b));
        };
        const Colour edge = i % 2 ? hazardRed : palette::whitewash;
        strip(palette::timber.shaded(i % 2 ? 1.12f : 1.02f), {kerb - half, 0}, {half - kerb, 0});
        strip(edge, {-half, 0}, {kerb - half, 0});
        strip(edge, {half - kerb, 0}, {half, 0});
        strip(edge, {-half, -depth}, {-half, 0});
        strip(edge, {half, 0}, {half, -depth});
        strip(palette::ironwork, {half, -depth}, {-half, -depth});

        // Trestles stand at poses 0, 6, 12 and so on, under the start of that stretch of deck.
        if (i % posesPerTrestle != 0) continue;
        const Vec3 left = line[i].toWorld({legInset - half, -depth, 0}),
                   right = line[i].toWorld({half - legInset, -depth, 0});
        mesh.paint(palette::amberPaint);
        // Each pass draws one leg from 1 m below ground to the deck, and a thin brace from the
        // foot of the other leg to the same top. The two passes together cross the braces.
        for (const auto& [top, across] : {std::pair(left, right), std::pair(right, left)})
            mesh.cylinder(withY(top, -1), top, legRadius, 5).cylinder(withY(across, 0), top, 0.09f, 4);
    }
    for (const Pose& end : {line.front(), line.back()}) {
        for (const float x : {-2.f, 0.f, 2.f}) addProp(mesh, props::stripedBarrier(), end * Pose{{x, 0, 0}});
    }
}

/// At the far side of a bend, facing the way in.
Pose boardAt(const Course& course, std::size_t corner) {
    // The corner before this one gives the direction of arrival, so the index must be at least 1.
    const Vec3 in = normalised(course.corners[corner] - course.corners[corner - 1]);
    return {course.corners[corner] + in * (roadHalfWidth + 1.2f), lookRotation(in)};
}

/// Boards across the street that is not to be taken, high enough for the traffic to pass beneath.
void signBends(MeshBuilder& mesh, const Course& course) {
    // The first and last corners are the ends of the route, not bends, and get no board.
    for (std::size_t i = 1; i + 1 < course.corners.size(); ++i) {
        const Pose board = boardAt(course, i);
        // The sign of x in the board's frame tells the side of the next corner. On the first bend
        // of "Seaside Sprint" the way in is along +x and the next corner lies 100 m towards +z,
        // which gives x = -100 and arrows to the left.
        const bool right = board.toLocal(course.corners[i + 1]).x > 0;
        const auto frame = mesh.at(board.position, board.rotation);
        mesh.paint(palette::ironwork).bothSides([&] {
            mesh.block({boardReach, 0, 0}, {boardPost.x, boardPost.y, boardPost.x});
        });
        mesh.paint({.colour = theme::accent, .glow = 0.6f}).box({0, 4.9f, 0}, {2 * boardReach, 2.4f, 0.2f});
        // The board is 0.2 m thick, so its near face is at z = -0.1 and the letters stand just in
        // front of it.
        lettering(mesh.paint(ink), right ? "> > > > >" : "< < < < <", {0, 4.9f, -0.2f}, {15, 1.8f});
    }
}

void raiseGate(MeshBuilder& mesh, float width, Colour colour, std::string_view text) {
    // The board grows with the gate within limits: a width of 12 gives 1.5 m, 5.6 is raised to 1
    // and 16 is held at 1.7.
    const float board = clamp(width / 8, 1, 1.7f);
    mesh.paint({.colour = colour, .glow = 0.5f}).bothSides([&] {
        // The posts stand outside the width, which stays clear between them. addGatePosts uses the
        // same offset.
        const float x = width / 2 + gatePostRadius;
        mesh.cylinder({x, -0.4f, 0}, {x, gateHeight, 0}, gatePostRadius);
    });
    mesh.bevelledBox({0, gateHeight + board / 2, 0}, {width + 1.4f, board, 0.6f}, 0.12f);
    lettering(mesh.paint({.colour = colours::white, .glow = 0.6f}), text, {0, gateHeight + board / 2, -0.34f},
              {width - 0.5f, board * 0.62f});
}

void chequer(MeshBuilder& mesh, float width) {
    // Rounding down and then stretching the squares fills the width exactly: 7.5 m gives 9 columns
    // of about 0.83 m.
    const int columns = int(width / 0.8f);
    const float side = width / float(columns);
    for (int cell = 0; cell < 2 * columns; ++cell) {
        const float x = (float(cell / 2) + 0.5f) * side - width / 2, row = float(cell % 2);
        // The column is cell / 2 and the row is the parity of cell. Cells 0 and 1 come out white
        // and ink, cells 2 and 3 ink and white, so the colours alternate both ways. The panel
        // below takes the same paint.
        mesh.paint((cell / 2 + cell) % 2 ? ink : colours::white).floor({x, 0.07f, row * side}, Vec2(side));
        mesh.panel({x, gateHeight - (row + 0.5f) * 0.45f, 0}, {side, 0.45f});
    }
}

void markBay(MeshBuilder& mesh) {
    constexpr Vec2 size{3.6f, 6.4f};
    // The layers lie at 0.07, 0.08 and 0.09 m so that they do not flicker through one another.
    mesh.paint({.colour = rgb(0x2fa85a), .glow = 0.5f}).floor({0, 0.07f, 0}, size);
    mesh.paint({.colour = colours::white, .glow = 0.5f}).floor({0, 0.08f, size.y / 2}, {size.x, 0.2f});
    mesh.bothSides([&] { mesh.floor({size.x / 2, 0.08f, 0}, {0.2f, size.y}); });
    signBoard(mesh, "P", {0, 3.2f, 4.9f}, Vec2(1.7f), rgb(0x1f5fae));
    mesh.paint(palette::ironwork).cylinder({0, 0, 5}, {0, 3.2f, 5}, 0.06f, 5);
    const auto flat = mesh.at({0, 0.09f, 0}, euler(90, 0, 0));
    lettering(mesh.paint({.colour = colours::white, .glow = 0.5f}), "P", {}, {2, 2.6f});
}

}  // namespace

MeshPtr courseMesh(const Course& course) {
    // The name is the whole key, so two courses must not share one.
    return resources::cached("Course/" + course.name, [&] {
        MeshBuilder mesh;
        switch (course.kind) {
            case MissionType::ParkingTrigger: lineWithCones(mesh, course, course.centreLine()); break;
            case MissionType::TrialChallengeTrigger: raiseDeck(mesh, course, course.centreLine()); break;
            default: signBends(mesh, course);
        }
        return mesh.build();
    });
}

void addCourseSolids(Object& parent, const Course& course) {
    if (course.kind == MissionType::TimeAttackTrigger) {
        for (std::size_t i = 1; i + 1 < course.corners.size(); ++i)
            addPostPair(parent, boardAt(course, i), boardReach, boardPost);
    }
    if (course.kind != MissionType::TrialChallengeTrigger) return;

    const std::vector<Pose> line = course.centreLine();
    // Same start, step and end as the trestle loop in raiseDeck.
    for (std::size_t i = 0; i + 1 < line.size(); i += posesPerTrestle) {
        // Position and heading are both flattened, so the posts stand upright on the ground even
        // where the deck slopes.
        const Pose foot{flattened(line[i].position), lookRotation(flattened(line[i].rotation * axis::forward))};
        // The posts end at the underside of the deck: a pose at height 3 gives posts of 2.5 m.
        addPostPair(parent, foot, course.width / 2 - legInset, {2 * legRadius, line[i].position.y - deckDepth});
    }
    for (const Pose& end : {line.front(), line.back()})
        parent.addChild("Barriers", end.position, end.rotation).add<BoxCollider>(Vec3(6, 1, 0.3f), axis::up * 0.5f);
}

void addGatePosts(Object& gate, float width) {
    addPostPair(gate, {}, width / 2 + gatePostRadius, {2 * gatePostRadius, gateHeight});
}

MeshPtr deckMesh(const Course& course) {
    const Vec3 edge = axis::right * (course.width / 2);
    std::vector<MeshBuilder::Ring> sections;
    // Three points a section, left, middle and right, make a bare surface without thickness, kerbs
    // or underside.
    for (const Pose& pose : course.centreLine())
        sections.push_back({pose.toWorld(-edge), pose.position, pose.toWorld(edge)});
    return MeshBuilder().loft(sections, Shading::Smooth, false).build();
}

MeshPtr ribbonMesh(const Course& course, float width, float lift, float repeat) {
    const std::vector<Pose> line = course.centreLine();
    const Vec3 left(-width / 2, lift, 0), right(width / 2, lift, 0);
    // The rise of v over one pose spacing. With repeat = 4 it is 0.5, so the texture starts again
    // every second quad.
    const float step = Course::pitch / repeat;
    MeshBuilder mesh;
    // The strip ends at the finish, not at the end of the line. Poses remain beyond the finish, so
    // i + 1 stays in range.
    for (int i = 0, finish = course.stages().back(); i < finish; ++i) {
        mesh.quad(line[i].toWorld(left), line[i + 1].toWorld(left), line[i + 1].toWorld(right), line[i].toWorld(right),
                  {{0, float(i) * step}, {1, float(i + 1) * step}});
    }
    return mesh.build();
}

MeshPtr checkpointMesh(float width) {
    MeshBuilder mesh;
    raiseGate(mesh, width, gateBlue, "Checkpoint");
    return mesh.build();
}

MeshPtr finishMesh(const Course& course) {
    MeshBuilder mesh;
    if (course.kind == MissionType::ParkingTrigger) {
        markBay(mesh);
    } else {
        raiseGate(mesh, course.width, hazardRed, "Finish");
        chequer(mesh, course.width);
    }
    return mesh.build();
}

Sprite pictureOf(const Course& course) {
    const std::vector<Pose> line = course.centreLine();
    const std::vector<int> stages = course.stages();
    // A car about to pass the first gate, or to park.
    const bool parking = course.kind == MissionType::ParkingTrigger;
    // Five poses put the car 10 m short of the bay, six put it 12 m short of the first gate.
    const Pose car = line[parking ? stages.back() - 5 : stages[1] - 6];
    // Captured by value, so the builder has its own copy of the course, the line and the stages.
    const auto model = [=](Object& root) {
        const auto stand = [&](MeshPtr mesh, const Pose& pose = {}) -> MeshRenderer& {
            return root.addChild("Piece", pose.position, pose.rotation).add<MeshRenderer>(std::move(mesh));
        };
        addScenery(root);
        stand(courseMesh(course));
        // The first stage is the start, which has no gate.
        for (const int stage : std::span(stages).subspan(1))
            stand(stage == stages.back() ? finishMesh(course) : checkpointMesh(course.width), line[stage]);
        const fleet::Vehicle& vehicle = fleet::showroom().front();
        stand(fleet::solidMesh(vehicle), car).tint = vehicle.paint;
    };
    // The eye is behind, above and to the left of the car. It looks 5 m ahead, at the ground for a
    // bay and higher up for a gate.
    const Vec3 eye = car.toWorld({-4.5f, 4.6f, -8.5f}), subject = car.toWorld({0, parking ? 0 : 2.4f, 5});
    const Shot shot{
        .width = 768, .height = 454, .fieldOfView = 50, .sky = true, .from = Pose{eye, lookRotation(subject - eye)}};
    return {resources::cached("Course picture/" + course.name, [&] { return photograph(model, shot); })};
}

}  // namespace kerb::city
