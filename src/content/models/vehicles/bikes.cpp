// Motorbikes and the quad bike.
#include "content/models/vehicles/kit.h"

namespace kerb::fleet {
namespace {

// Draws one bike into a Kit and keeps no result itself. Fixed bodywork goes into the shell, what
// turns with the handlebar goes into the steering part, and hubs, grips, seats and foot rests are
// left in the kit as points. The draw methods settle the hubs first, through fork or addFourHubs,
// because mudguards and axles are placed from them.
class Bike {
public:
    explicit Bike(Kit& kit) : kit_(kit), shell_(kit.shell()), sides_(kit.pick(3, 5, 8)) {}

    void drawSportBike();
    void drawCruiser();
    void drawQuad();

private:
    // Each section is z, bottom, top and half width, listed from the back forwards: {-0.12, 0.17,
    // 0.3, 0.15} is 0.3 wide and 0.13 high. One half is made and mirrored, and it is returned so
    // that stripes and lamps can be cut from the very same surface.
    Skin pod(const std::vector<Section>& sections, const Finish& finish, float squareness = 2.6f) {
        const Skin half = Skin::pod(sections, finish, kit_.pick(2, 4, 8), squareness);
        half.addToBothSides(shell_);
        return half;
    }
    // Lifted 4 mm so that the stripe does not flicker against the paint beneath. Lamps cut from a
    // skin are lifted 6 mm and so lie above a stripe.
    void mark(const Skin& skin, const Region& region, const Finish& finish) {
        if (!kit_.coarse()) skin.within(region).painted(finish).lifted(0.004f).addToBothSides(shell_);
    }
    /// A pair of tubes through the points and their mirror image.
    void tubes(MeshBuilder& mesh, const Finish& finish, float radius, const std::vector<Vec3>& path);
    void mudguard(MeshBuilder& mesh, Vec3 hub, float fromAngle, float toAngle, float halfWidth, float gap = 0.04f);
    void handlebar(Vec3 stem, Vec3 rightGrip, float rake);
    void fork(Vec3 stem, const Finish& finish);
    void engine(Vec3 centre, const Finish& finish);
    void rider(Vec3 seat, Vec3 rightFoot);
    void indicators(Vec3 front, Vec3 rear);

    Kit& kit_;
    MeshBuilder& shell_;
    int sides_;
};

// A path of n points gives n - 1 cylinders on each side; the test on i + 1 also lets an empty path
// through without wrapping below zero. A path that ends at x = 0 meets its mirror image there and
// reads as one bent bar.
void Bike::tubes(MeshBuilder& mesh, const Finish& finish, float radius, const std::vector<Vec3>& path) {
    mesh.paint(finish).bothSides([&] {
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            mesh.cylinder(path[i], path[i + 1], radius, std::min(sides_, kit_.pick(3, 3, 6)));
    });
}

/// Angles run from straight behind the hub (0) over the top (90).
void Bike::mudguard(MeshBuilder& mesh, Vec3 hub, float fromAngle, float toAngle, float halfWidth, float gap) {
    // There is one row more than there are steps: from 40 to 135 degrees in 4 steps, the rows
    // stand at 40, 63.75, 87.5, 111.25 and 135.
    const int steps = kit_.pick(2, 4, 7);
    std::vector<MeshBuilder::Ring> rows;
    for (int i = 0; i <= steps; ++i) {
        const float angle = radians(lerp(fromAngle, toAngle, float(i) / float(steps)));
        const auto at = [&](float x, float out) {
            return Vec3(x, 0, 0) + Vec3(0, std::sin(angle), -std::cos(angle)) * (kit_.chassis.wheelRadius + gap + out);
        };
        // Half a cross-section, from the outer edge to the crown on the centre line. The edge
        // turns in by 0.06, which with the usual gap of 0.04 brings it 2 cm inside the tyre's
        // radius, so the guard wraps the tyre's shoulder.
        rows.push_back({at(halfWidth, -0.06f), at(halfWidth * 0.75f, 0), at(0, 0.02f)});
    }
    const Skin guard(smoothed(rows), finish::paint);
    // The guard was built about the origin. This frame moves it to the hub and has to last through
    // both additions below.
    const auto onHub = mesh.at(hub);
    guard.addToBothSides(mesh);
    // The skin faces outwards, so the underside needs a copy turned inside out, which is drawn at
    // the finest detail alone.
    if (kit_.fine()) guard.insideOut().painted(finish::black).addToBothSides(mesh);
}

void Bike::handlebar(Vec3 stem, Vec3 rightGrip, float rake) {
    // The part turns about an axis through the stem, tilted back by the rake. What is drawn into
    // it still uses the bike's own coordinates, not ones measured from the pivot.
    kit_.pivots[Part::Steering] = {stem, euler(-rake, 0, 0)};
    kit_.points.leftGrip = rightGrip * Vec3(-1, 1, 1);
    MeshBuilder& bar = kit_.parts[Part::Steering];
    const Vec3 bend = rightGrip + Vec3(-0.08f, 0, 0.02f);
    tubes(bar, finish::chrome, 0.016f, {stem, bend});
    if (kit_.coarse()) return;
    // Reaches from 0.08 inside the grip point to 0.06 beyond it, so the hand's point lies within
    // the rubber: for a grip at x = 0.29 it covers 0.21 to 0.35.
    tubes(bar, finish::rubber, 0.024f, {bend, rightGrip + Vec3(0.06f, 0, -0.015f)});
    if (kit_.design.style == Style::Quad) return;
    const Vec3 mirror = bend + Vec3(0.05f, 0.15f, 0.06f);
    tubes(bar, finish::plastic, 0.008f, {bend, mirror});
    Skin::block(mirror, {0.12f, 0.07f, 0.025f}, finish::piano).addToBothSides(bar);
}

void Bike::fork(Vec3 stem, const Finish& finish) {
    const float axle = kit_.chassis.wheelbase / 2, radius = kit_.chassis.wheelRadius;
    // Front wheel first, then the rear. The height equals the wheel's radius, so the tyres touch
    // the ground at y = 0. This must come before the lines below and before any other use of the
    // hubs.
    kit_.hubs = {{0, radius, axle}, {0, radius, -axle}};
    const Vec3 leg(0.115f, 0, 0);
    tubes(kit_.parts[Part::Steering], finish, 0.028f, {stem + leg, kit_.hubs[0] + leg});
    // The front guard joins the fork in the steering part so that it turns with the wheel, while
    // the rear arm belongs to the shell and stays still.
    mudguard(kit_.parts[Part::Steering], kit_.hubs[0], 40, 135, 0.1f);
    tubes(shell_, finish::steel, 0.034f, {{0.12f, 0.38f, -0.15f}, kit_.hubs[1] + leg});
}

void Bike::engine(Vec3 centre, const Finish& finish) {
    Skin::block(centre, {0.3f, 0.22f, 0.5f}, finish::plastic).addTo(shell_);
    if (kit_.coarse()) return;
    shell_.paint(finish).cylinder(centre - Vec3(0.18f, 0, 0.06f), centre + Vec3(0.18f, 0, -0.06f), 0.1f, sides_);
    // Two cylinders lean 24 degrees forwards and back to form a V. The frame ends with each pass,
    // so the second lean does not add to the first.
    for (const float lean : {-24.f, 24.f}) {
        const auto barrel = shell_.at(centre + Vec3(0, 0.06f, 0.04f), euler(lean, 0, 0));
        shell_.paint(finish::plastic).block({}, {0.17f, 0.3f, 0.13f}).paint(finish);
        // Fine detail draws four fins, at heights 0.13, 0.18, 0.23 and 0.28; middling detail
        // starts at 3 and draws just the top one.
        for (int fin = kit_.fine() ? 0 : 3; fin < 4; ++fin)
            shell_.box({0, 0.13f + 0.05f * float(fin), 0}, {0.23f, 0.025f, 0.17f});
    }
}

// Takes the right foot's point and mirrors it for the left. The seat, passenger seat, foot rest
// and boxes are set at every level of detail, and the coarse one leaves out only the pegs.
void Bike::rider(Vec3 seat, Vec3 rightFoot) {
    const Chassis& chassis = kit_.chassis;
    Points& points = kit_.points;
    points.seat = seat;
    points.passengerSeat = seat + Vec3(0, 0.07f, -0.36f);
    points.leftFootRest = rightFoot * Vec3(-1, 1, 1);
    points.bonnet = {0, 0.95f, 0.3f};
    const float halfWidth = kit_.design.style == Style::Quad ? chassis.width / 2 : 0.22f;
    // The hull and the cabin meet at height 0.8, so together they cover the bike from 0.3 up to
    // its full height.
    points.hull = {{-halfWidth, 0.3f, chassis.tail()}, {halfWidth, 0.8f, chassis.nose()}};
    points.cabin = {{-0.22f, 0.8f, -0.5f}, {0.22f, chassis.height, 0.5f}};
    // The pegs run 3 cm below the foot, from 40% of its distance out to 6 cm past it: for a foot
    // at x = 0.22, from 0.088 to 0.28.
    if (!kit_.coarse())
        tubes(shell_, finish::rubber, 0.02f,
              {rightFoot * Vec3(0.4f, 1, 1) - Vec3(0, 0.03f, 0), rightFoot + Vec3(0.06f, -0.03f, 0)});
}

void Bike::indicators(Vec3 front, Vec3 rear) {
    if (kit_.coarse()) return;
    for (const Vec3 place : {front, rear}) kit_.addLampPair(Part::RightIndicators, place, {0.08f, 0.04f, 0.04f});
}

void Bike::drawSportBike() {
    // The fork and the handlebar share this point; with different ones the legs would not meet the
    // bars at the axis they turn about.
    const Vec3 stem(0, 0.95f, 0.42f);
    fork(stem, finish::fixed(rgb(0xd9a93a), 0.8f));
    handlebar(stem, {0.29f, 0.98f, 0.34f}, 24);
    engine({0, 0.36f, -0.04f}, finish::steel);
    rider({0, 0.9f, -0.3f}, {0.22f, 0.4f, -0.3f});

    const Skin fairing = pod({{-0.12f, 0.17f, 0.3f, 0.15f},
                              {0.1f, 0.16f, 0.62f, 0.22f},
                              {0.32f, 0.2f, 0.86f, 0.25f},
                              {0.5f, 0.6f, 0.94f, 0.24f},
                              {0.72f, 0.7f, 0.96f, 0.19f},
                              {0.92f, 0.75f, 0.83f, 0.07f}},
                             finish::paint, 3);
    // In a view from the right, points are z and height; in one from the front, they are x and
    // height.
    mark(fairing, Region(View::Right, {{0, 0.3f}, {0.5f, 0.82f}, {0.56f, 0.74f}, {0.14f, 0.26f}}), kit_.accent());
    // The outline from the front reaches through the whole fairing, so the cut is also limited by
    // distance to keep the lamps on the nose.
    kit_.addLampPair(Part::HeadLamps,
                     fairing
                         .within(Region(View::Front, {{0.03f, 0.79f}, {0.04f, 0.87f}, {0.16f, 0.91f}, {0.14f, 0.82f}})
                                     .nearerThan({0, 0, 0.7f}))
                         .lifted(0.006f));
    pod({{0.5f, 0.92f, 1.13f, 0.14f}, {0.64f, 0.9f, 1.06f, 0.13f}, {0.8f, 0.87f, 0.92f, 0.06f}}, finish::glass, 2);
    pod({{-0.16f, 0.68f, 0.84f, 0.11f},
         {-0.04f, 0.66f, 0.97f, 0.17f},
         {0.18f, 0.66f, 0.99f, 0.2f},
         {0.38f, 0.7f, 0.9f, 0.13f}},
        finish::paint);
    pod({{-0.52f, 0.78f, 0.88f, 0.13f}, {-0.36f, 0.72f, 0.83f, 0.15f}, {-0.1f, 0.7f, 0.83f, 0.11f}}, finish::rubber,
        3.5f);
    const Skin cowl = pod({{-0.98f, 0.93f, 1, 0.07f},
                           {-0.62f, 0.77f, 0.96f, 0.16f},
                           {-0.48f, 0.7f, 0.84f, 0.16f},
                           {-0.12f, 0.52f, 0.74f, 0.14f}},
                          finish::paint, 3);
    mark(cowl, Region(View::Right, {{-0.9f, 0.93f}, {-0.5f, 0.82f}, {-0.5f, 0.76f}}), kit_.accent());
    // The offset of 0.04 is half the lamp's width, so the pair meets on the centre line and looks
    // like a single lamp.
    kit_.addLampPair(Part::BrakeLamps, {0.04f, 0.96f, -0.985f}, {0.08f, 0.055f, 0.04f});
    indicators({0.25f, 0.8f, 0.58f}, {0.11f, 0.82f, -0.96f});
    shell_.paint(finish::plastic).beam({0, 0.88f, -0.86f}, {0, 0.76f, -1}, {0.14f, 0.02f});
    Skin::block({0, 0.73f, -1.01f}, {0.18f, 0.12f, 0.015f}, finish::plate).addTo(shell_);
    kit_.addExhaust({0.17f, 0.3f, -0.25f}, {0.2f, 0.56f, -0.8f}, 0.06f);
}

void Bike::drawCruiser() {
    const Vec3 stem(0, 0.98f, 0.42f);
    fork(stem, finish::chrome);
    handlebar(stem, {0.35f, 1.1f, 0.22f}, 31);
    engine({0, 0.33f, 0.03f}, finish::chrome);
    rider({0, 0.78f, -0.36f}, {0.26f, 0.34f, 0.2f});

    tubes(shell_, finish::piano, 0.022f,
          {{0.03f, 0.9f, 0.44f}, {0.1f, 0.2f, 0.34f}, {0.1f, 0.2f, -0.3f}, {0.1f, 0.64f, -0.42f}});
    const Skin tank = pod({{-0.2f, 0.68f, 0.75f, 0.06f},
                           {0, 0.68f, 0.88f, 0.15f},
                           {0.22f, 0.7f, 0.96f, 0.19f},
                           {0.36f, 0.76f, 0.94f, 0.14f},
                           {0.42f, 0.82f, 0.89f, 0.05f}},
                          finish::paint, 2.2f);
    mark(tank, Region(View::Right, {{-0.06f, 0.76f}, {0.2f, 0.88f}, {0.32f, 0.85f}, {0.28f, 0.78f}}), kit_.accent());
    pod({{-0.86f, 0.74f, 0.8f, 0.09f},
         {-0.6f, 0.68f, 0.8f, 0.14f},
         {-0.42f, 0.6f, 0.71f, 0.19f},
         {-0.16f, 0.62f, 0.72f, 0.08f}},
        finish::leather, 3);
    // Uses the rear hub that fork has set. It goes into the shell, for the rear wheel does not
    // steer.
    mudguard(shell_, kit_.hubs[1], 12, 150, 0.13f, 0.05f);
    Skin::block({0, 0.52f, -0.3f}, {0.24f, 0.2f, 0.2f}, finish::paint).addTo(shell_);
    shell_.paint(finish::leather).bothSides([&] {
        if (!kit_.coarse()) shell_.bevelledBox({0.21f, 0.56f, -0.82f}, {0.14f, 0.26f, 0.4f}, 0.04f);
    });

    const Skin bowl = pod({{0.52f, 0.9f, 0.96f, 0.03f}, {0.58f, 0.84f, 1.02f, 0.09f}, {0.68f, 0.82f, 1.04f, 0.11f}},
                          finish::chrome, 2);
    // The oval is centred in the bowl, half way between 0.82 and 1.04, and its radius of 0.095
    // leaves a chrome rim of 1.5 cm inside the bowl's 0.11.
    kit_.addLampPair(Part::HeadLamps,
                     bowl.within(Region(View::Front, oval({0, 0.93f}, Vec2(0.095f), 10))).lifted(0.006f));
    kit_.addLampPair(Part::BrakeLamps, {0.035f, 0.63f, -1.11f}, {0.07f, 0.07f, 0.07f});
    indicators({0.17f, 0.86f, 0.54f}, {0.14f, 0.6f, -1.1f});
    Skin::block({0, 0.5f, -1.2f}, {0.18f, 0.12f, 0.015f}, finish::plate).addTo(shell_);
    // The factor keeps the sign, so both pipes spread outwards to the rear, from 0.2 to 0.22 on
    // either side.
    for (const float x : {-0.2f, 0.2f}) kit_.addExhaust({x, 0.24f, 0.1f}, {x * 1.1f, 0.32f, -1.08f}, 0.045f);
}

void Bike::drawQuad() {
    kit_.addFourHubs();
    const Vec3 stem(0, 1, 0.32f);
    handlebar(stem, {0.34f, 1.08f, 0.22f}, 15);
    // Stands in for the fork: the column turns with the bars, while the guards over all the wheels
    // are fixed to the shell.
    tubes(kit_.parts[Part::Steering], finish::plastic, 0.025f, {{0, 0.75f, 0.39f}, stem});
    engine({0, 0.36f, -0.02f}, finish::steel);
    rider({0, 0.92f, -0.28f}, {0.3f, 0.36f, 0});

    const Skin nose = pod({{-0.08f, 0.58f, 0.84f, 0.14f},
                           {0.16f, 0.56f, 0.95f, 0.2f},
                           {0.46f, 0.56f, 0.88f, 0.4f},
                           {0.8f, 0.54f, 0.78f, 0.4f},
                           {0.96f, 0.54f, 0.68f, 0.26f}},
                          finish::paint, 3.2f);
    mark(nose, Region(View::Top, oblong({0, 0}, {0.07f, 0.95f})), kit_.accent());
    kit_.addLampPair(Part::HeadLamps,
                     nose.within(Region(View::Front, {{0.1f, 0.62f}, {0.12f, 0.71f}, {0.32f, 0.74f}, {0.3f, 0.64f}})
                                     .nearerThan({0, 0, 0.75f}))
                         .lifted(0.006f));
    pod({{-0.94f, 0.64f, 0.76f, 0.34f},
         {-0.64f, 0.58f, 0.78f, 0.42f},
         {-0.3f, 0.52f, 0.74f, 0.24f},
         {-0.05f, 0.52f, 0.74f, 0.14f}},
        finish::paint, 3.5f);
    pod({{-0.76f, 0.74f, 0.86f, 0.14f}, {-0.4f, 0.72f, 0.85f, 0.18f}, {0.02f, 0.74f, 0.88f, 0.11f}}, finish::rubber,
        3.5f);
    // The rear angles are the front ones mirrored front to back: 180 - 130 = 50 and 180 - 15 =
    // 165. The factor of 0.94 draws the guards in a little towards the body.
    for (const Vec3 hub : kit_.hubs)
        mudguard(shell_, hub * Vec3(0.94f, 1, 1), hub.z > 0 ? 15 : 50, hub.z > 0 ? 130 : 165, 0.18f, 0.1f);
    kit_.addLampPair(Part::BrakeLamps, {0.2f, 0.7f, -0.945f}, {0.16f, 0.06f, 0.03f});
    indicators({0.36f, 0.62f, 0.86f}, {0.33f, 0.7f, -0.93f});
    kit_.addExhaust({0.14f, 0.48f, -0.4f}, {0.14f, 0.53f, -0.98f}, 0.055f);

    shell_.paint(finish::plastic).box({0, 0.3f, 0}, {0.92f, 0.04f, 0.46f}).box({0, 0.42f, 0}, {0.24f, 0.26f, 1.6f});
    if (kit_.coarse()) return;
    // One hub from each axle is enough, since tubes draws the other side as well.
    for (const float z : {kit_.hubs[0].z, kit_.hubs[2].z}) {
        tubes(shell_, finish::steel, 0.03f, {{0, 0.38f, z}, {0.42f, 0.32f, z}});
    }
    tubes(shell_, finish::plastic, 0.02f,
          {{0.14f, 0.3f, 0.8f}, {0.2f, 0.42f, 1}, {0.2f, 0.56f, 1.01f}, {0, 0.56f, 1.02f}});
    tubes(shell_, finish::plastic, 0.016f,
          {{0.3f, 0.76f, -0.56f}, {0.3f, 0.87f, -0.64f}, {0.3f, 0.87f, -0.96f}, {0, 0.87f, -0.96f}});
}

}  // namespace

void drawMotorbike(Kit& kit) {
    // Any style other than Cruiser is drawn as a sport bike. The Bike lasts just for the call, as
    // all it makes is left in the kit.
    kit.design.style == Style::Cruiser ? Bike(kit).drawCruiser() : Bike(kit).drawSportBike();
}

void drawQuad(Kit& kit) { Bike(kit).drawQuad(); }

}  // namespace kerb::fleet
