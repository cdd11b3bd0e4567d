/*
 * Answers navigation questions about the scene by first snapping world points onto the mesh with
 * `locate`, then working from the polygons it found. A path goes through three stages: both ends
 * are located, a corridor of polygons is searched on the graph, and Detour pulls that corridor
 * into corners. `nav::findPath` does this in one call, while `NavPathSearch` spreads the middle
 * stage over calls. The sliced searches share a second `Search`, and its `slicedFor` tells whose
 * progress it holds.
 */
#include "engine/nav/nav_mesh.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/nav/nav_data.h"

namespace kerb {
namespace {

using glm::value_ptr;

// A corridor with more polygons than this keeps only its first ones, so it does not end on the
// goal's polygon and the path counts as incomplete.
constexpr int maxPathPolygons = 1024, maxPathCorners = 256;
constexpr int detourNodes = 64;  // paths are searched on our own graph, so Detour's searches stay small
constexpr float pathSnapDistance = 30, stepSnapDistance = 1;  // metres

Ref<NavMesh> current;

struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// Looks close by first: a wide search reads every polygon in its box.
std::optional<Spot> locate(Vec3 point, float maxDistance, const dtQueryFilter& filter = {}) {
    const NavMesh::Search* search = NavMesh::search();
    if (!search) return {};
    const Bounds& bounds = search->data->bounds;
    // From a point outside the bounds nothing can be nearer than the gap. Gap plus the diagonal of
    // the box reaches every point within it, so even an infinite `maxDistance` becomes a finite
    // one and the loop below ends.
    const float gap = distance(point, bounds.closestPoint(point));
    maxDistance = std::min(maxDistance, gap + length(bounds.size()));
    // Inside the bounds with 30 metres allowed, the reaches tried are 1, 3, 9, 27 and 30.
    for (float reach = gap + 1;; reach *= 3) {
        reach = std::min(reach, maxDistance);
        Spot spot;
        search->query.findNearestPoly(value_ptr(point), value_ptr(Vec3(reach)), &filter, &spot.polygon,
                                      value_ptr(spot.point));
        // The query looks through a box, and a hit in its corner can be farther away than a
        // polygon just outside one of its faces. Only a hit within `reach` is sure to be the
        // nearest, so others wait for the next, wider round.
        if (spot.polygon && distance(spot.point, point) <= reach) return spot;
        // Negated so that a reach that is not a number ends the loop too.
        if (!(reach < maxDistance)) return {};
    }
}

dtQueryFilter filterFor(NavPreference preference) {
    dtQueryFilter filter;
    // An area's factor multiplies the length walked in it, and areas not named here keep Detour's
    // default of 1. With `Pavements`, 10 metres of road weigh as much as 60 of pavement.
    const auto cost = [&](NavArea area, float factor) { filter.setAreaCost(areaId(area), factor); };
    if (preference == NavPreference::Pavements)
        cost(NavArea::Open, 1.5f), cost(NavArea::Road, 6), cost(NavArea::Roadside, 6);
    if (preference == NavPreference::Roads)
        cost(NavArea::Open, 6), cost(NavArea::Pavement, 6), cost(NavArea::Roadside, 4);
    return filter;
}

/// Along the corridor, from the start's point to the goal's.
NavPath straighten(const Spot& start, const Spot& goal, std::span<const dtPolyRef> corridor) {
    if (corridor.empty()) return {};
    NavPath path{std::vector<Vec3>(maxPathCorners), corridor.back() == goal.polygon};
    int cornerCount = 0;
    NavMesh::search()->query.findStraightPath(value_ptr(start.point), value_ptr(goal.point), corridor.data(),
                                              int(corridor.size()), value_ptr(path.corners[0]), nullptr, nullptr,
                                              &cornerCount, maxPathCorners);
    // Detour writes straight into the vector, so it was made at full size and is cut to the
    // corners found.
    path.corners.resize(cornerCount);
    return path;
}

}  // namespace

NavMesh::NavMesh(std::shared_ptr<const NavData> data) : search_(std::make_unique<Search>(std::move(data))) {
    search_->query.init(&search_->data->mesh, detourNodes);
}

NavMesh::~NavMesh() = default;

void NavMesh::onEnable() { current = this; }

// `straighten`, `findPath` and `slide` use the result unchecked, because a `locate` that succeeded
// has shown that there is a search.
NavMesh::Search* NavMesh::search() { return current && current->live() ? current->search_.get() : nullptr; }

NavMesh::Search* NavMesh::slicedSearch() {
    if (!search()) return nullptr;
    // A sliced search keeps its progress between calls, and a `findPath` made in between would
    // overwrite it if both used `search_`.
    if (!current->sliced_) current->sliced_ = std::make_unique<Search>(current->search_->data);
    return current->sliced_.get();
}

float NavPath::length() const {
    float sum = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) sum += distance(corners[i - 1], corners[i]);
    return sum;
}

Bounds nav::bounds() { return NavMesh::search() ? NavMesh::search()->data->bounds : Bounds(); }

std::optional<Vec3> nav::nearestPoint(Vec3 point, float maxDistance) {
    const auto spot = locate(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vec3> nav::nearestPoint(Vec3 point, float maxDistance, NavArea area) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areaFlag(areaId(area)));
    const auto spot = locate(point, maxDistance, filter);
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavPath nav::findPath(Vec3 from, Vec3 to, NavPreference preference) {
    const auto start = locate(from, pathSnapDistance), goal = locate(to, pathSnapDistance);
    if (!start || !goal) return {};
    dtPolyRef corridor[maxPathPolygons];
    const int count = NavMesh::search()->findCorridor(start->polygon, goal->polygon, start->point, goal->point,
                                                      filterFor(preference), corridor);
    return straighten(*start, *goal, std::span(corridor, count));
}

NavPathSearch::~NavPathSearch() {
    // Without this, a later `NavPathSearch` at the same address would take the abandoned search
    // for its own.
    if (NavMesh::Search* search = NavMesh::slicedSearch(); search && search->slicedFor == this)
        search->slicedFor = nullptr;
}

bool NavPathSearch::advance(int& places) {
    NavMesh::Search* search = NavMesh::slicedSearch();
    if (done_ || !search) return done_ = true;
    // Only the two points are kept between calls, so their polygons are found anew for `begin` and
    // `straighten`.
    const auto start = locate(from_, pathSnapDistance), goal = locate(to_, pathSnapDistance);
    if (!start || !goal) return done_ = true;
    if (search->slicedFor != this) {
        search->begin(start->polygon, goal->polygon, start->point, goal->point, filterFor(preference_));
        search->slicedFor = this;
    }
    if (!search->advance(places)) return false;

    search->slicedFor = nullptr;
    dtPolyRef corridor[maxPathPolygons];
    path_ = straighten(*start, *goal, std::span(corridor, search->corridor(corridor)));
    return done_ = true;
}

Vec3 nav::slide(Vec3 from, Vec3 to) {
    const auto start = locate(from, stepSnapDistance);
    // With no mesh within a metre of the start there is nothing to slide along, and the step is
    // granted whole.
    if (!start) return to;
    const dtNavMeshQuery& query = NavMesh::search()->query;
    const dtQueryFilter filter;
    dtPolyRef visited[16];
    int count = 0;
    Vec3 end;
    query.moveAlongSurface(start->polygon, value_ptr(start->point), value_ptr(to), &filter, value_ptr(end), visited,
                           &count, int(std::size(visited)));
    // Detour does not fit the end's height to the surface, so it takes that of the snapped start.
    return withY(end, start->point.y);
}

}  // namespace kerb
