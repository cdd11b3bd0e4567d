// The long paths that the city's passers-by ask for, searched by Detour and by our own graph, which must agree.
#include <numeric>

#include <glm/gtc/type_ptr.hpp>

#include "benchmark.h"
#include "content/scenes/city/city_scenery.h"
#include "engine/core/random.h"
#include "engine/nav/nav_data.h"
#include "engine/scene/scenes.h"

namespace kerb {
namespace {

using glm::value_ptr;

// Collects one time for each search, in milliseconds.
struct Costs {
    std::vector<double> ms;

    void print(std::string_view label) {
        // Sorting lets the median and the percentile be read by position: of 600 times, those at
        // index 300 and 540. There must be at least one time, or the indices and back() have
        // nothing to refer to.
        std::ranges::sort(ms);
        fmt::print("{:<10}mean {:.3f} ms, median {:.3f}, 90th percentile {:.3f}, most {:.3f}\n", label,
                   std::reduce(ms.begin(), ms.end()) / double(ms.size()), ms[ms.size() / 2], ms[ms.size() * 9 / 10],
                   ms.back());
    }
};

void walkAcrossTheCity() {
    QuietRun game({.startsGame = false});
    scenes::add("Scenery", [] { city::buildScenery(); });
    game.loadScene("Scenery");
    NavMesh::Search& search = *NavMesh::search();
    dtNavMeshQuery detour;
    // Detour gets the same limit on nodes as our own search, so that a different limit cannot make
    // the corridors differ.
    detour.init(&search.data->mesh, NavMesh::Search::maxSearchNodes);

    const Bounds city = nav::bounds();
    // The fixed seed draws the same sequence of points on every run.
    Random dice(7);
    // Picks a random point in the box around the city and moves it to the pavement nearby, with a
    // hundredth of the box's diagonal as the reach. The result can be empty, which the caller has
    // to check.
    const auto somewhere = [&] {
        const Vec3 point = city.min + city.size() * Vec3{dice.value(), dice.value(), dice.value()};
        return nav::nearestPoint(point, length(city.size()) / 100, NavArea::Pavement);
    };
    const auto polygonAt = [&](Vec3 point) {
        // Stays 0, which Detour uses for no polygon, if none lies within a metre of the point
        // along each axis.
        dtPolyRef polygon = 0;
        const dtQueryFilter anywhere;
        detour.findNearestPoly(value_ptr(point), value_ptr(Vec3(1)), &anywhere, &polygon, nullptr);
        return polygon;
    };

    constexpr int asks = 300;
    Costs detours, ours;
    int differ = 0;
    // Counts up only at the end of a complete ask, so draws that miss the pavement or the mesh are
    // repeated and do not shrink the sample.
    for (int ask = 0; ask < asks;) {
        const auto from = somewhere(), to = somewhere();
        if (!from || !to) continue;
        const dtPolyRef start = polygonAt(*from), goal = polygonAt(*to);
        if (!start || !goal) continue;
        for (const NavPreference preference : {NavPreference::Shortest, NavPreference::Pavements}) {
            dtQueryFilter filter;
            // Areas cost 1 a metre unless set, so 10 m of road weighs as much as 60 m of pavement.
            // The shortest path keeps the default costs.
            if (preference == NavPreference::Pavements) {
                filter.setAreaCost(areaId(NavArea::Open), 1.5f);
                filter.setAreaCost(areaId(NavArea::Road), 6);
                filter.setAreaCost(areaId(NavArea::Roadside), 6);
            }
            std::array<dtPolyRef, 1024> theirs{}, mine{};
            int theirCount = 0, myCount = 0;
            detours.ms.push_back(processorMilliseconds(1, [&] {
                detour.findPath(start, goal, value_ptr(*from), value_ptr(*to), &filter, theirs.data(), &theirCount,
                                int(theirs.size()));
            }));
            ours.ms.push_back(processorMilliseconds(
                1, [&] { myCount = search.findCorridor(start, goal, *from, *to, filter, mine); }));
            // The lengths are compared first, so only the filled part of the arrays is looked at.
            // Corridors must match polygon for polygon, and not merely in cost.
            differ += theirCount != myCount || !std::equal(theirs.begin(), theirs.begin() + theirCount, mine.begin());
        }
        ++ask;
    }
    fmt::print("{} polygons, {} places, {} links\n", search.data->graph.polygons.size(),
               search.data->graph.places.size(), search.data->graph.links.size());
    // Each ask is searched with two preferences, so up to 600 corridors can differ.
    fmt::print("{} asks, each shortest and keeping to the pavements; {} corridors differ\n", asks, differ);
    detours.print("Detour");
    ours.print("Ours");
}

const Benchmark paths("paths", "the passers-by's long paths across the city, by Detour and by our own search",
                      walkAcrossTheCity);

}  // namespace
}  // namespace kerb
