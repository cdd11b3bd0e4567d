/*
 * Holds the table of courses and turns the few corners of each into evenly spaced poses. The
 * corners are first rounded into a fine polyline, then walked at a fixed pitch, and the stages and
 * lane widths are counted as indices into the result. Nothing is kept between calls: stages()
 * builds the whole line again, so callers should fetch either once and hold on to it.
 */
#include "content/scenes/city/attractions/courses.h"

#include "content/scenes/city/city_plan.h"

namespace kerb::city {
namespace {

constexpr float bayWidth = 4.4f;  // metres

// Poses of a centre line.
constexpr int behindStart = 3, beyondBay = 2, beyondGate = 8, bayFunnel = 7;

// The plan's y becomes the world's z. Height is the kerb's unless given, and the time attacks pass
// 0 to run on the road.
std::vector<Vec3> paved(std::initializer_list<Vec2> plan, float height = kerbHeight) {
    std::vector<Vec3> corners;
    for (const Vec2 point : plan) corners.push_back({point.x, height, point.y});
    return corners;
}

std::vector<Vec3> rounded(const std::vector<Vec3>& corners, float radius) {
    constexpr int steps = 12;
    std::vector<Vec3> points{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 corner = corners[i];
        // An arc takes at most half of each leg, so arcs at neighbouring corners cannot overlap.
        // In "Dock Slalom" the second leg is about 14.4 m long, which cuts the radius of 8 to 7.2.
        const auto towards = [&](Vec3 other) { return corner + clampLength((other - corner) / 2.f, radius); };
        const Vec3 in = towards(corners[i - 1]), out = towards(corners[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / steps;
            // A quadratic Bézier curve with the corner as its control point. It leaves and joins
            // the legs along their own directions and cuts inside the corner.
            points.push_back(lerp(lerp(in, corner, t), lerp(corner, out, t), t));
        }
    }
    points.push_back(corners.back());
    return points;
}

}  // namespace

// The numbers in each row are width, bend radius, checkpoints and fuel, in the order of the
// struct's fields. The table is built at the first call and then lives on, so references into it
// stay valid.
const std::vector<Course>& courses() {
    using enum MissionType;
    // clang-format off
    static const std::vector<Course> all{
        {ParkingTrigger, "Last Free Bay", 7, 8, 2, 35,
         paved({{122, -80}, {181, -80}, {181, -59}, {140, -59}, {140, -42}})},
        {ParkingTrigger, "Dock Slalom", 6.4f, 8, 2, 24,
         paved({{250, -290}, {250, -274}, {242, -262}, {258, -245}, {246, -232}, {246, -215}})},
        {ParkingTrigger, "Depot Hairpins", 6, 7, 3, 34,
         paved({{220, 224}, {276, 224}, {276, 238}, {226, 238}, {226, 252}, {266, 252}})},

        {TrialChallengeTrigger, "Scaffold", 7.5f, 13, 4, 45,
         {{122, 3, -176}, {170, 3, -176}, {195, 6, -176}, {220, 3, -176}, {274, 3, -176}, {274, 5, -150},
          {215, 8, -150}, {170, 4, -150}, {128, 4, -150}, {128, 4, -124}, {200, 3, -124}}},
        {TrialChallengeTrigger, "Boardwalk", 6.4f, 14, 5, 34,
         {{-290, 3, -334}, {-245, 3, -334}, {-215, 4.5f, -349}, {-185, 3, -349}, {-160, 6, -334}, {-135, 3, -334},
          {-110, 3, -349}, {-80, 7, -349}, {-55, 4, -335}, {-28, 3, -349}, {0, 6, -335}, {28, 3, -342}, {65, 3, -342}}},
        {TrialChallengeTrigger, "Skyway", 5.6f, 15, 6, 42,
         {{321, 3, -285}, {321, 3, -255}, {321, 12, -195}, {321, 14, -138}, {258, 14, -138}, {242, 16, -172},
          {202, 20, -172}, {186, 20, -126}, {126, 15, -126}, {126, 12, -174}, {175, 12, -174}}},

        {TimeAttackTrigger, "Seaside Sprint", 16, 14, 5, 38,
         paved({{-275, -300}, {100, -300}, {100, -200}, {-180, -200}}, 0)},
        {TimeAttackTrigger, "Downtown Dash", 16, 14, 7, 52,
         paved({{-100, -75}, {-100, 100}, {0, 100}, {0, 0}, {100, 0}, {100, 200}, {-200, 200}, {-200, 25}}, 0)},
        {TimeAttackTrigger, "Ring Road", 16, 14, 9, 56,
         paved({{-300, -275}, {-300, 300}, {300, 300}, {300, -100}, {100, -100}, {100, -180}}, 0)},
    };
    // clang-format on
    return all;
}

std::vector<Pose> Course::centreLine() const {
    const std::vector<Vec3> points = rounded(corners, bendRadius);
    std::vector<Pose> line;
    float along = 0;  // into the present stretch
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 stretch = points[i + 1] - points[i];
        // What is left over carries into the next stretch: 5 m gives poses at 0, 2 and 4, and the
        // next stretch starts 1 m in. The small tolerance leaves a pose at the very end to the
        // next stretch, and a stretch of no length adds none.
        for (; along < length(stretch) - 0.001f; along += pitch)
            line.push_back({points[i] + normalised(stretch) * along});
        along -= length(stretch);
    }
    // A second pass, since each heading is taken from the pose before to the pose after. At the
    // two ends the pose itself stands in for the missing neighbour.
    for (std::size_t i = 0; i < line.size(); ++i)
        line[i].rotation = lookRotation(line[std::min(i + 1, line.size() - 1)].position - line[i - (i > 0)].position);
    return line;
}

std::vector<int> Course::stages() const {
    const std::vector<Pose> line = centreLine();
    // Poses are kept beyond the finish, 2 after a bay and 8, or 16 m, after a gate.
    const int finish = int(line.size()) - 1 - (kind == MissionType::ParkingTrigger ? beyondBay : beyondGate);
    std::vector<int> stages{behindStart};
    for (int gate = 1; gate <= checkpoints; ++gate) {
        // Multiplying before dividing keeps the spacing even in whole numbers: with the finish at
        // 63 and 2 checkpoints the gates fall on 23 and 43. From there a gate moves on while the
        // heading turns by more than 8 degrees between its neighbours.
        int index = behindStart + (finish - behindStart) * gate / (checkpoints + 1);
        // A gate in a bend could be missed on the inside.
        while (angleBetween(line[index - 1].rotation, line[index + 1].rotation) > 8) ++index;
        stages.push_back(index);
    }
    stages.push_back(finish);
    return stages;
}

float Course::halfWidthAt(int index, int count) const {
    if (kind != MissionType::ParkingTrigger) return width / 2;
    // The lane is at full width at count - 7 and at bay width at count - 4, one pose before the
    // finish. A lane of 7 m is about 5.27 m wide at count - 5, and half of that is returned.
    return lerp(width, bayWidth, inverseLerp(count - bayFunnel, count - beyondBay - 2, index)) / 2;
}

}  // namespace kerb::city
