// The body below the windows: cross-sections from tail to nose, with the wheel arches taken out.
#include "content/models/vehicles/coach.h"

namespace kerb::fleet {
namespace {

constexpr float cornerLength = 0.6f;   // m; the most of an overhang that is rounded off
constexpr float bumperHeight = 0.42f;  // from sill to shoulder, 0..1
constexpr float waist = 0.03f;         // m; how far the flank draws in between the wheels

/// A line that runs all round the body.
struct Level {
    // Heights must rise through the table from 0 to 1. The last level has to be Coarse, since the
    // last flank point is taken for the shoulder at whatever grain is drawn.
    float height;      // from sill to shoulder, 0..1
    float side, ends;  // m that it lies inside the widest and longest
    float rake;        // share of each end's rake
    Grain from;
};

// A level that is listed twice is a crease.
constexpr Level levels[] = {
    {0, 0.065f, 0.1f, 0, Grain::Coarse},          {0.13f, 0.03f, 0.02f, 0, Grain::Medium},
    {bumperHeight, 0.016f, 0, 0, Grain::Coarse},  {bumperHeight, 0.016f, 0, 0, Grain::Fine},
    {0.47f, 0.018f, 0.04f, 0.05f, Grain::Medium}, {0.47f, 0.018f, 0.04f, 0.05f, Grain::Medium},
    {0.78f, 0, 0.035f, 0.45f, Grain::Fine},       {0.91f, 0.028f, 0.05f, 0.75f, Grain::Medium},
    {1, 0.085f, 0.105f, 1, Grain::Coarse},
};

// The table gives 3 levels at the coarse grain, 7 at the medium and 9 at the fine.
int flankLevels(Grain grain) {
    return int(std::ranges::count_if(levels, [&](const Level& level) { return level.from <= grain; }));
}

/// Slides the corners that lie below `y` up the flank to that height.
void raiseTo(std::vector<Corner>& section, float y, int flankLevels) {
    // Stops at the shoulder at the latest, so that corner is never moved.
    int above = 0;
    while (above < flankLevels - 1 && section[above].position.y < y) ++above;
    if (above == 0) return;
    // Copies, not references, because the fill below overwrites the lower of the two.
    const Corner low = section[above - 1], high = section[above];
    const float share = inverseLerp(low.position.y, high.position.y, y);
    // The corners are stacked on one point rather than removed, so each row keeps its length and
    // still joins its neighbours. With corners at 0.2, 0.35 and 0.6 m and `y` at 0.5, the first
    // two both move to 0.6 of the way from the second to the third.
    std::fill_n(section.begin(), above,
                Corner{lerp(low.position, high.position, share), lerp(low.normal, high.normal, share)});
}

}  // namespace

void drawCar(Kit& kit) { Coach(kit).draw(); }

Coach::Coach(Kit& kit)
    : kit_(kit),
      design_(kit.design),
      chassis_(kit.chassis),
      shape_(coachworkOf(kit.design.style).hull),
      house_(coachworkOf(kit.design.style).glasshouse) {
    // The line rises steeply from either end and levels off over the axles.
    const float axle = chassis_.wheelbase / 2, nose = chassis_.nose(), tail = chassis_.tail();
    // Held at least 0.3 m behind the front arch, so that the points of the shoulder line stay in
    // order and apart.
    const float cowl = std::min(behindNose(house_.windscreen.foot + 0.3f), axle - archRadius() - 0.3f);
    // Twice the mean gradient, to start steep and still arrive level at the axle. A rise of 0.1 m
    // over 0.8 m averages 0.125, so the line sets out at 0.25.
    const float tailSlope = 2 * (shape_.haunch - shape_.tail) / (-axle - tail);
    const float noseSlope = 1.7f * (shape_.nose - shape_.wing) / (nose - axle);
    const float wingSlope = (shape_.wing - shape_.cowl) / (axle - cowl);
    shoulderHeight_ = {{tail, shape_.tail, tailSlope, tailSlope},
                       {-axle, shape_.haunch},
                       {cowl, is(Style::Bus) ? shape_.wing : shape_.cowl},
                       {axle, shape_.wing, std::min(wingSlope, 0.f), std::min(wingSlope, 0.f)},
                       {nose, shape_.nose, noseSlope, noseSlope}};
}

// The order matters: shapeHull fills `hull_`, `shoulder_` and `panels_`, which the later steps
// measure from and add to, and shapeGlasshouse sets `roof_` before addLivery cuts markings from
// it.
void Coach::draw() {
    kit_.addFourHubs();
    shapeHull();
    placeDriver();
    shapeGlasshouse();
    addCabin();
    addLoadSpace();
    addFascias();
    addLivery();
    addFlankDetails();
    addMirrors();
    addSpoilers();
    addRoofGear();
    addBumperGear();
    addSigns();
    hangDoor();

    const float belt = shape_.cowl, halfWidth = chassis_.width / 2, underside = chassis_.clearance + 0.08f;
    const float roofFront = behindNose((house_.windscreen.foot + house_.windscreen.head) / 2);
    const float roofRear = is(Style::Truck) ? chassis_.tail() : behindNose((house_.back.foot + house_.back.head) / 2);
    const float top = is(Style::Truck) ? cargoBoxHeight : chassis_.height;
    kit_.points.hull = {{-halfWidth, underside, chassis_.tail()}, {halfWidth, belt, chassis_.nose()}};
    kit_.points.cabin = {{0.18f - halfWidth, belt, roofRear}, {halfWidth - 0.18f, top, roofFront}};
    kit_.points.bonnet = onDeck(0, behindNose(house_.windscreen.foot * 0.6f));
}

// Collects where the body is cut across and how wide it is there: both rounded ends, the arches,
// then the waist between them. They are gathered out of order and sorted at the end.
std::vector<Coach::Station> Coach::stations() const {
    const float axle = chassis_.wheelbase / 2, halfWidth = chassis_.width / 2, arch = archRadius();
    std::vector<Station> stations;
    const auto addEnd = [&](float tip) {
        // The rounding may not reach into the arch. With the tip at 2.2, the axle at 1.3 and an
        // arch of 0.4 m, 0.5 m is left, so the corner takes 0.5 instead of 0.6 and starts at the
        // arch's edge.
        const float corner = std::min(cornerLength, std::abs(tip) - axle - arch), start = tip - sign(tip) * corner;
        const auto angles = kit_.pick<std::vector<float>>({0, 50, 90}, {14, 45, 76, 90}, {8, 24, 45, 66, 83, 90});
        for (const float angle : angles) {
            // The cosine of 90 degrees in floats is not exactly zero and can fall just below it,
            // which pow would turn into NaN. The exact 0 also closes the end on the centre line.
            const Vec2 round(std::sin(radians(angle)), angle == 90 ? 0 : std::cos(radians(angle)));
            // A squareness of 2 gives a plain ellipse and more pushes the corner outwards: at 45
            // degrees, 4 turns 0.71 into 0.84 on both axes.
            const Vec2 squared = glm::pow(round, Vec2(2 / shape_.squareness));
            // A slight bow keeps the end from being flat, and each station ahead of the last.
            const float reach = lerp(squared.x, 1 - square(squared.y), 0.14f);
            stations.push_back({start + sign(tip) * corner * reach, halfWidth * squared.y});
        }
        // A corner shortened by the arch starts on the arch's own edge station. A full one starts
        // clear of it and needs a station of its own.
        if (corner == cornerLength && !kit_.coarse()) stations.push_back({start + sign(tip) * 0.01f, halfWidth});
    };
    addEnd(chassis_.tail());
    addEnd(chassis_.nose());

    const int waistSteps = kit_.pick(2, 2, 4);
    for (const float z : {-axle, axle}) {
        for (int i = 0; !kit_.coarse() && i <= archSteps(); ++i) {
            // Equal steps of angle crowd the stations towards the arch's edges, where its curve is
            // steepest. The first and last fall on the edges themselves, which shapeHull looks
            // for.
            stations.push_back({z + arch * std::cos(pi * float(i) / float(archSteps())), halfWidth});
        }
    }
    for (int i = 1; i < waistSteps; ++i) {
        const float share = float(i) / float(waistSteps);
        stations.push_back({lerp(arch - axle, axle - arch, share), halfWidth - waist * std::sin(pi * share)});
    }
    if (is(Style::Truck)) stations.push_back({behindNose(house_.back.foot + 0.06f), halfWidth - waist});
    // Tail to nose is the order that shapeHull, shoulderAt and addChromeBumper count on.
    std::ranges::sort(stations, {}, &Station::z);
    return stations;
}

// Builds the right-hand half of one section, from the sill up the flank to the shoulder and then
// across the deck to the centre line. The number of points depends on the grain alone, so that
// sections can be joined point to point.
MeshBuilder::Ring Coach::sectionAt(Station station) const {
    const bool front = station.z > 0;
    const float tip = front ? chassis_.nose() : chassis_.tail(), rake = front ? shape_.noseRake : shape_.tailRake;
    const float archEdge = sign(tip) * (chassis_.wheelbase / 2 + archRadius());
    const float overhung = inverseLerp(archEdge, tip, station.z);
    const float sill = sillAt(station.z), top = shoulderHeight_(station.z);
    // Without arches, the coarse body is narrowed to let its wheels show.
    const float narrowing = kit_.coarse() ? 0.05f : 0;

    MeshBuilder::Ring section;
    for (const Level& level : levels) {
        if (level.from > kit_.grain) continue;
        // The inset scales with the station's width, so that a section of no width at the very tip
        // stays on the centre line.
        section.emplace_back(station.halfWidth * (1 - (level.side + narrowing) / (chassis_.width / 2)),
                             lerp(sill, top, level.height),
                             station.z - sign(tip) * overhung * (level.ends + level.rake * rake));
    }

    const Vec3 shoulder = section.back();
    // Fades the deck's crown out towards the tip and with the narrowing corners, so that the end
    // closes level with its shoulder. At 0.175 m from the tip the root gives sqrt(0.25), half the
    // crown before the width is counted.
    const float fullness =
        std::sqrt(clamp01(std::abs(tip - station.z) / 0.7f)) * station.halfWidth / (chassis_.width / 2);
    const float crown = station.z > behindNose(house_.windscreen.head) ? shape_.crown : 0.045f;
    const auto addDeck = [&](float across, float rise) {
        section.emplace_back(shoulder.x * across, top + rise * fullness, shoulder.z);
    };
    if (!kit_.coarse()) addDeck(0.8f, std::max(crown * 0.55f, 0.03f));
    if (kit_.fine()) addDeck(0.48f, crown * 0.88f);
    addDeck(0, crown);
    return section;
}

// Meant to run once per Coach, because it appends to `shoulder_`.
void Coach::shapeHull() {
    const std::vector<Station> along = stations();
    const int flank = flankLevels(kit_.grain);
    std::vector<MeshBuilder::Ring> sections;
    for (const Station station : along) {
        sections.push_back(sectionAt(station));
        shoulder_.push_back(sections.back()[flank - 1]);
    }

    // The normals come from the whole flank, so that the arches leave no ripples in it.
    const Grid whole = smoothed(sections);
    Grid grid;
    const float axle = chassis_.wheelbase / 2;
    for (std::size_t i = 0; i < along.size(); ++i) {
        // `offAxle` is measured outwards from the nearer axle, and `beyondArch` is negative inside
        // the arch, about zero on its edge and positive outside it.
        const float offAxle = std::abs(along[i].z) - axle, beyondArch = std::abs(offAxle) - archRadius();
        grid.push_back(whole[i]);
        if (kit_.coarse() || beyondArch > 1e-3f) continue;
        // The lower edge follows a circle about the hub, which sits at the wheel's radius above
        // the ground. For a 0.4 m arch, 0.24 m from the axle, it lies 0.32 m above the hub.
        raiseTo(grid.back(), chassis_.wheelRadius + std::sqrt(std::max(0.f, square(archRadius()) - square(offAxle))),
                flank);
        if (beyondArch < -1e-3f) continue;
        // On an arch's edge there are two rows at the same z, one raised and one down to the sill,
        // which makes the upright step. Going forward, the full row comes first where an arch
        // begins and last where it ends.
        const bool archBegins = offAxle * along[i].z < 0;
        grid.insert(grid.end() - archBegins, whole[i]);
    }

    const bool clad = design_.has(Cladding) || design_.has(SideIntakes);
    hull_ = Skin(grid, [&](int row, int level) {
        // Taken from the grid and not from `along`, since the doubled rows have put the two out of
        // step.
        const float z = (grid[row][level].position.z + grid[row + 1][level].position.z) / 2;
        if (is(Style::Truck) && z < behindNose(house_.back.foot)) return finish::plastic;
        if (level == 0 && !kit_.coarse()) return clad ? finish::plastic : finish::shadedPaint;
        // These counts are bands of the level table and must follow any change to it.
        const bool bumper = level < kit_.pick(1, 2, 4) && std::abs(z) > axle + archRadius();
        return bumper && design_.has(Cladding) ? finish::plastic : finish::paint;
    });
    panels_ = hull_;
    if (!kit_.coarse()) {
        // addArch finds its points through onFlank, which needs skin across the wheel openings.
        // The whole flank therefore stands in for `hull_` until both arches are done; afterwards
        // markings are cut from the skin with the openings in it.
        const Skin unbroken = std::exchange(hull_, Skin(whole, finish::paint));
        addArch(axle);
        addArch(-axle);
        hull_ = unbroken;
    }

    const float x = chassis_.width / 2 - chassis_.tyreWidth, y = chassis_.clearance + 0.03f;
    const float front = chassis_.nose() - 0.2f, rear = chassis_.tail() + 0.25f;
    kit_.shell().paint(finish::black).quad({-x, y, rear}, {x, y, rear}, {x, y, front}, {-x, y, front});
}

void Coach::addArch(float axle) {
    const float flare = design_.has(Cladding) ? 0.075f : 0.05f, wellX = chassis_.width / 2 - chassis_.tyreWidth - 0.1f;
    const int steps = archSteps();
    const bool flared = kit_.fine() || design_.has(Cladding);
    std::vector<MeshBuilder::Ring> lip, well;
    MeshBuilder::Ring wall;
    // One step too many at either side: the clamped angle repeats the arc's end, and the extra rib
    // drops from there straight to the sill.
    for (int i = -1; i <= steps + 1; ++i) {
        const float angle = pi * clamp01(float(i) / float(steps));
        const bool atSill = i < 0 || i > steps;
        const auto onArc = [&](float radius, float proud) {
            const float z = axle - radius * std::cos(angle);
            const float y = atSill ? sillAt(z) + 0.005f : chassis_.wheelRadius + radius * std::sin(angle);
            // Kept 1 cm below the shoulder, so that the arch lands on the flank and not on the
            // deck.
            const Vec3 onSkin = onFlank(z, std::min(y, shoulderAt(z).y - 0.01f));
            return onSkin + Vec3(flared && !atSill ? proud : 0, 0, 0);
        };
        const Vec3 edge = onArc(archRadius() - 0.005f, 0.024f);
        auto& rib = lip.emplace_back(MeshBuilder::Ring{edge});
        if (kit_.fine()) rib.push_back(onArc(archRadius() + flare * 0.6f, 0.02f));
        rib.push_back(onArc(archRadius() + flare, 0.003f));
        // The inner wall stops 2 cm under the deck, or a tall wheel well would come through it.
        wall.emplace_back(wellX, std::min(edge.y, onDeck(wellX, edge.z).y - 0.02f), edge.z);
        well.push_back({wall.back(), edge});
    }
    MeshBuilder& shell = kit_.shell();
    if (flared) {
        Skin(smoothed(lip), design_.has(Cladding) ? finish::plastic : finish::paint).addToBothSides(shell);
    }
    Skin(smoothed(well), finish::black).addToBothSides(shell);
    shell.bothSides([&] { shell.paint(finish::black).polygon(wall); });
}

// Level between the arches, then rising by 0.02 m to the nose and 0.11 m to the tail. Halfway
// along the rear overhang it is up 0.055 m.
float Coach::sillAt(float z) const {
    const float archEdge = chassis_.wheelbase / 2 + archRadius();
    return chassis_.clearance + 0.02f * inverseLerp(archEdge, chassis_.nose(), z) +
           0.11f * inverseLerp(-archEdge, chassis_.tail(), z);
}

/// A bar that follows the end round its corners.
void Coach::addChromeBumper(float tip) {
    const float y = lerp(sillAt(tip), shoulderHeight_(tip), bumperHeight) - 0.04f;
    const float archEdge = chassis_.wheelbase / 2 + archRadius();
    std::vector<MeshBuilder::Ring> rows;
    for (const Station station : stations()) {
        const float overhung = inverseLerp(archEdge + 0.04f, std::abs(tip), station.z * sign(tip));
        // An exact zero marks the stations short of the bumper, including those at the other end
        // of the body.
        if (overhung == 0) continue;
        const Vec3 base(station.halfWidth * 0.97f, y, station.z - sign(tip) * 0.02f);
        const Vec3 out = Vec3(station.halfWidth / chassis_.width * 2, 0, sign(tip) * overhung * 1.2f) * 0.06f,
                   up(0, 0.06f, 0);
        rows.push_back({base - up, base + out - up * 0.6f, base + out + up * 0.6f, base + up - out * 0.5f});
    }
    // The open end tucks into the flank.
    MeshBuilder::Ring tuck = tip > 0 ? rows.front() : rows.back();
    for (Vec3& point : tuck) point += Vec3(-0.08f, 0, -sign(tip) * 0.04f);
    // Rows run from tail to nose, so the open end is the first row of a front bumper and the last
    // of a rear one.
    rows.insert(tip > 0 ? rows.begin() : rows.end(), tuck);
    Skin(smoothed(rows), finish::chrome).addToBothSides(kit_.shell());
}

Vec3 Coach::shoulderAt(float z) const {
    // Leaving out the first and last points from the search means there is a point on either side
    // of the result, and a z past either end uses the end pair.
    const auto ahead =
        std::find_if(shoulder_.begin() + 1, shoulder_.end() - 1, [&](Vec3 point) { return point.z >= z; });
    return lerp(ahead[-1], *ahead, inverseLerp(ahead[-1].z, ahead->z, z));
}

// The fallback serves places where the skin has no surface, such as a wheel opening. It lies 6 cm
// inside the widest point.
Vec3 Coach::onFlank(float z, float y) const {
    return hull_.pointAt(View::Right, {z, y}).value_or(Vec3(chassis_.width / 2 - 0.06f, y, z));
}

Vec3 Coach::onDeck(float x, float z) const {
    return hull_.pointAt(View::Top, {x, z}).value_or(Vec3(x, shoulderAt(z).y, z));
}

Vec3 Coach::onEnd(View end, float x, float y) const {
    const Vec3 tip(x, y, end == View::Front ? chassis_.nose() : chassis_.tail());
    const Vec3 point = hull_.pointAt(end, {x, y}).value_or(tip);
    // A hit 1 m or more from the tip belongs to some surface further along the body, so the tip is
    // used instead.
    return distance(point, tip) < 1 ? point : tip;
}

}  // namespace kerb::fleet
