#include <glm/gtc/type_ptr.hpp>

#include "engine/core/random.h"
#include "engine/nav/nav_data.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using glm::value_ptr;

/// Blocks of pavement, roads between them and scattered footprints, over a few dozen tiles, so that paths cross many
/// tile edges and meet ties on the grid, with a walled-off yard that paths can only end short of.
NavSource townOfBlocks() {
    NavSource source{.floors = {{{{-120, -120}, {120, 120}}, 0, NavArea::Road}}};
    Random dice(3);
    for (float x = -110; x < 110; x += 40) {
        for (float z = -110; z < 110; z += 40) {
            source.floors.push_back({{{x, z}, {x + 30, z + 30}}, 0.15f, NavArea::Pavement});
            source.floors.push_back({{{x + 4, z + 4}, {x + 26, z + 26}}, 0.15f, NavArea::Open});
            const Vec2 corner{x + 6 + dice.value() * 10, z + 6 + dice.value() * 10};
            source.obstacles.push_back({corner, corner + Vec2(3 + dice.value() * 6, 3 + dice.value() * 6)});
        }
    }
    for (const Rect wall : {Rect{{60, 60}, {61, 120}}, Rect{{60, 60}, {120, 61}}}) source.obstacles.push_back(wall);
    return source;
}

TEST(NavSearch, FindsTheSameCorridorsAsDetour) {
    const std::shared_ptr<const NavData> data = bakeNavigation(townOfBlocks());
    NavMesh::Search search(data), sliced(data);
    dtNavMeshQuery detour;
    ASSERT_TRUE(dtStatusSucceed(detour.init(&data->mesh, NavMesh::Search::maxSearchNodes)));

    Random dice(11);
    int complete = 0, partial = 0;
    for (int ask = 0; ask < 150; ++ask) {
        const auto somewhere = [&] { return Vec3(dice.range(-118.f, 118.f), 0.1f, dice.range(-118.f, 118.f)); };
        const Vec3 from = somewhere(), to = somewhere();
        const dtQueryFilter anywhere;
        dtPolyRef start = 0, goal = 0;
        Vec3 onStart, onGoal;
        detour.findNearestPoly(value_ptr(from), value_ptr(Vec3(2)), &anywhere, &start, value_ptr(onStart));
        detour.findNearestPoly(value_ptr(to), value_ptr(Vec3(2)), &anywhere, &goal, value_ptr(onGoal));
        if (!start || !goal) continue;

        dtQueryFilter filter;
        filter.setAreaCost(areaId(NavArea::Road), float(ask % 3) * 2.5f + 1);
        filter.setAreaCost(areaId(NavArea::Open), ask % 2 ? 1.5f : 1);
        std::array<dtPolyRef, 256> theirs{}, ours{};
        int theirCount = 0;
        detour.findPath(start, goal, value_ptr(onStart), value_ptr(onGoal), &filter, theirs.data(), &theirCount,
                        int(theirs.size()));
        const int ourCount = search.findCorridor(start, goal, onStart, onGoal, filter, ours);
        ASSERT_EQ(std::vector(theirs.begin(), theirs.begin() + theirCount),
                  std::vector(ours.begin(), ours.begin() + ourCount))
            << "from " << from.x << ", " << from.z << " to " << to.x << ", " << to.z;

        // A slice at a time, with another search between slices, it comes to the same; a slice that does not end
        // it takes up all its places.
        std::array<dtPolyRef, 256> slices{};
        sliced.begin(start, goal, onStart, onGoal, filter);
        for (int places = 7; !sliced.advance(places); places = 7) {
            ASSERT_EQ(places, 0);
            search.findCorridor(goal, start, onGoal, onStart, filter, slices);
        }
        ASSERT_EQ(std::vector(ours.begin(), ours.begin() + ourCount),
                  std::vector(slices.begin(), slices.begin() + sliced.corridor(slices)));
        (ours[ourCount - 1] == goal ? complete : partial) += 1;
    }
    EXPECT_GT(complete, 100);
    EXPECT_GT(partial, 5);
}

}  // namespace
}  // namespace kerb
