// The inside, and the door that opens onto it.
#include "content/models/vehicles/coach.h"

namespace kerb::fleet {
namespace {

constexpr float headroom = 0.96f;  // m from the hips to the outside of the roof
constexpr float steeringRadius = 0.17f;
constexpr float doorThickness = 0.17f;  // m from the widest of the flank to the door's lining

}  // namespace

void Coach::placeDriver() {
    const float archRear = chassis_.wheelbase / 2 - archRadius() - 0.07f;
    doorRear_ = std::max(behindNose(house_.pillars.front()), -archRear);
    doorFront_ = behindNose(house_.windscreen.foot + 0.26f);
    if (doorRear_ < archRear) doorFront_ = std::min(doorFront_, archRear);

    // As high as the roof allows, up to where the shoulders are well above the window sill.
    const float ceiling = chassis_.height + (is(Style::Roadster) ? 0.1f : 0);
    const float y = std::min(ceiling - headroom, shape_.cowl - (is(Style::Bus) ? 0.05f : 0.3f));
    floor_ = std::max(chassis_.clearance + 0.05f, y - 0.36f);
    Points& points = kit_.points;
    points.seat = {-chassis_.width * (chassis_.height < 1.3f ? 0.17f : 0.2f), y, doorRear_ + 0.3f};
    points.passengerSeat = points.seat * Vec3(-1, 1, 1);
    points.leftGrip = points.seat + Vec3(-steeringRadius, 0.38f, 0.46f);
    points.leftFootRest = {points.seat.x - 0.12f, floor_ + 0.06f, points.seat.z + 0.76f};
    kit_.pivots[Part::Steering] = {points.leftGrip + Vec3(steeringRadius, 0, 0), euler(20, 0, 0)};
}

/// Opens the deck between two places along the body, and sinks a well there.
void Coach::addTub(float halfWidth, float floor, float from, float to, const Finish& finish) {
    panels_.cut(Region(View::Top, oblong({-1, from}, {halfWidth, to})));
    std::vector<MeshBuilder::Ring> rows;
    const auto addRow = [&](float x, float z, int copies) {
        rows.insert(rows.end(), copies,
                    {onDeck(x, z) + Vec3(0, 0.008f, 0), {x, floor, z}, {x, floor, z}, {0, floor, z}});
    };
    addRow(0, from, 1);
    addRow(halfWidth, from, 2);
    if (kit_.fine()) addRow(halfWidth, (from + to) / 2, 1);
    addRow(halfWidth, to, 2);
    addRow(0, to, 1);
    panels_ += Skin(smoothed(rows), finish);
}

void Coach::addCabin() {
    if (kit_.coarse()) return;
    const float rearArch = archRadius() - chassis_.wheelbase / 2 + 0.02f;
    const float room = std::max(rearArch, behindNose(house_.sideGlassEnd.foot));
    const bool bench = kit_.fine() && !is(Style::Bus) && doorRear_ - room > 0.42f;
    const float rear = bench ? room : doorRear_ - 0.02f;
    addTub(chassis_.width / 2 - doorThickness, floor_, rear, doorFront_ + 0.02f, finish::lining);

    const Vec3 seat = kit_.points.seat;
    addSeat(seat, 0.48f);
    addSeat(kit_.points.passengerSeat, 0.48f);
    addSteeringWheel();
    if (!kit_.fine()) return;
    if (bench) addSeat({0, seat.y, rear + 0.24f}, chassis_.width - 0.7f);
    for (float z = doorRear_ - 1.2f; is(Style::Bus) && z > chassis_.tail() + 0.6f; z -= 1.3f) {
        Skin::block({0.68f, shape_.haunch + 0.2f, z}, {0.8f, 0.5f, 0.14f}, finish::leather)
            .addToBothSides(kit_.shell());
    }
}

void Coach::addSeat(Vec3 hips, float width) {
    MeshBuilder& shell = kit_.shell();
    Skin::block(hips + Vec3(0, -0.11f, 0.1f), {width, 0.1f, 0.5f}, finish::leather).addTo(shell);
    const auto reclined = shell.at(hips + Vec3(0, -0.08f, -0.16f), euler(-12, 0, 0));
    Skin::block({0, 0.29f, 0}, {width, 0.58f, 0.11f}, finish::leather).addTo(shell);
    if (kit_.fine() && hips.x != 0) Skin::block({0, 0.69f, 0.01f}, {0.24f, 0.17f, 0.09f}, finish::leather).addTo(shell);
}

void Coach::addSteeringWheel() {
    // Behind dark glass, a wheel that turns is not worth its draw call.
    MeshBuilder& mesh = kit_.fine() ? kit_.parts[Part::Steering] : kit_.shell();
    const Pose& column = kit_.pivots[Part::Steering];
    const auto onColumn = mesh.at(column.position, column.rotation * euler(90, 0, 0));
    mesh.paint(finish::black);
    if (kit_.fine()) {
        mesh.torus({}, steeringRadius, 0.04f, 10, 3).box({0, 0.15f, 0}, {0.07f, 0.3f, 0.07f});
        mesh.paint(finish::steel).box({}, {steeringRadius * 2, 0.02f, 0.05f});
    } else {
        mesh.lathe({{steeringRadius - 0.03f, 0}, {steeringRadius + 0.02f, 0}}, 6);
    }
}

/// Mirrors the panels, and parts the door from the left ones.
void Coach::hangDoor() {
    MeshBuilder& shell = kit_.shell();
    if (kit_.coarse()) return panels_.addToBothSides(shell);
    panels_.addTo(shell);

    const float sill = floor_ + 0.03f, inside = chassis_.width / 2 - doorThickness;
    const float top = std::max(shoulderAt(doorRear_).y, shoulderAt(doorFront_).y) + 0.035f;
    const Region doorway = Region(View::Right, oblong({doorRear_, sill}, {doorFront_, top}))
                               .nearerThan({inside - 0.01f, 0, 0})
                               .rightThrough();
    MeshBuilder& door = kit_.parts[Part::Door];
    panels_.cut(doorway).mirrored().addTo(door);
    panels_.mirrored().addTo(shell);
    kit_.pivots[Part::Door] = {{0.03f - chassis_.width / 2, sill, doorFront_}, {}};

    // The edges of the door and of its frame close the gap between flank and lining.
    std::vector<MeshBuilder::Ring> edge;
    const auto addEdge = [&](Vec3 outside) {
        edge.push_back({outside - Vec3(0.012f, 0, 0), {inside, outside.y, outside.z}});
    };
    const auto halfway = [&](float z) { return onFlank(z, shoulderAt(z).y - 0.1f); };
    for (const Vec3 point : {shoulderAt(doorRear_), halfway(doorRear_), onFlank(doorRear_, sill),
                             onFlank(doorFront_, sill), halfway(doorFront_), shoulderAt(doorFront_)}) {
        addEdge(point);
    }
    const Skin frame = Skin(smoothed(edge), finish::shadedPaint).mirrored();
    frame.addTo(door);
    frame.insideOut().addTo(shell);
}

}  // namespace kerb::fleet
