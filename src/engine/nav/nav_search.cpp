// The path search over the flat graph: Detour's A*, step for step, without its lookups.
#include "engine/nav/nav_data.h"

#include <limits>

namespace kerb {
namespace {

constexpr float heuristicScale = 0.999f;  // Detour's, which keeps the estimate below the true cost
constexpr int sides = 4;
constexpr unsigned char open = 1, closed = 2;

/// As Detour measures, term by term, so that every sum comes out the same to the last bit.
float between(Vec3 a, Vec3 b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

Vec3 vertex(const dtMeshTile& tile, int index) {
    return {tile.verts[index * 3], tile.verts[index * 3 + 1], tile.verts[index * 3 + 2]};
}

/// The middle of the edge that the first of the polygon's links to `to` crosses, clipped where it meets another tile.
Vec3 portal(const dtMeshTile& tile, const dtPoly& polygon, dtPolyRef to) {
    // The loop has no check for the end of the list: `to` must come from one of this polygon's own
    // links, as it does in `layOut`.
    const dtLink* link = &tile.links[polygon.firstLink];
    while (link->ref != to) link = &tile.links[link->next];
    const Vec3 from = vertex(tile, polygon.verts[link->edge]),
               until = vertex(tile, polygon.verts[(link->edge + 1) % int(polygon.vertCount)]);
    Vec3 left = from, right = until;
    // A link inside the tile has side 0xff and uses its whole edge. Across tiles, `bmin` and
    // `bmax` give the shared part in 255ths: 51 and 153 on a 10 metre edge leave 2 to 6 metres,
    // with the middle at 4.
    if (link->side != 0xff && (link->bmin != 0 || link->bmax != 255)) {
        const float scale = 1.0f / 255.0f, low = float(link->bmin) * scale, high = float(link->bmax) * scale;
        left = from + (until - from) * low;
        right = from + (until - from) * high;
    }
    return (left + right) * 0.5f;
}

}  // namespace

int NavGraph::polygonOf(const dtNavMesh& mesh, dtPolyRef ref) const {
    // If tile 0 has 40 polygons, polygon 5 of tile 1 has index 45.
    return firstInTile[mesh.decodePolyIdTile(ref)] + int(mesh.decodePolyIdPoly(ref));
}

// Works in passes: polygons, then places, then links. A link may lead to a polygon in a later tile
// and needs its index, place, flags and area, so links can be laid only once the other two are
// complete.
NavGraph layOut(const dtNavMesh& mesh) {
    NavGraph graph;
    const auto eachLink = [](const dtMeshTile& tile, const dtPoly& polygon, const auto& use) {
        for (unsigned int i = polygon.firstLink; i != DT_NULL_LINK; i = tile.links[i].next) {
            if (tile.links[i].ref) use(tile.links[i]);
        }
    };
    // Detour numbers a tile's sides 0 to 7, and halving gives 0 to 3. Links inside a tile share 0
    // with those across the first side. Detour keeps separate search nodes by the same rule, and
    // places stand for those nodes.
    const auto side = [](const dtLink& link) { return link.side == 0xff ? 0 : link.side >> 1; };

    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        // Empty tiles get an entry too, since `polygonOf` looks up by tile index.
        graph.firstInTile.push_back(int(graph.polygons.size()));
        const dtMeshTile& tile = *mesh.getTile(t);
        if (!tile.header) continue;
        for (int p = 0; p < tile.header->polyCount; ++p) {
            const dtPoly& polygon = tile.polys[p];
            if (polygon.getType() != DT_POLYTYPE_GROUND) throw Fault("the path search knows no off-mesh links");
            graph.polygons.push_back(
                {.ref = mesh.getPolyRefBase(&tile) | dtPolyRef(p), .flags = polygon.flags, .area = polygon.getArea()});
        }
    }

    // Every polygon has a place for a search that starts on it; those on a tile's edge have more.
    std::vector<int> places(graph.polygons.size() * sides, -1);
    for (std::size_t p = 0; p < graph.polygons.size(); ++p) places[p * sides] = 0;
    const auto eachPolygon = [&](const auto& use) {
        for (int t = 0; t < mesh.getMaxTiles(); ++t) {
            const dtMeshTile& tile = *mesh.getTile(t);
            if (!tile.header) continue;
            for (int p = 0; p < tile.header->polyCount; ++p) use(tile, tile.polys[p]);
        }
    };
    eachPolygon([&](const dtMeshTile& tile, const dtPoly& polygon) {
        eachLink(tile, polygon,
                 [&](const dtLink& link) { places[graph.polygonOf(mesh, link.ref) * sides + side(link)] = 0; });
    });
    // Here -1 stands for a side by which no link enters and 0 for a place that is wanted, which is
    // now replaced by its index. Four slots belong to each polygon, so slot 9 is a place of
    // polygon 2.
    for (int& place : places) {
        if (place == 0) {
            place = int(graph.places.size());
            graph.places.push_back({.polygon = int(&place - places.data()) / sides});
        }
    }
    for (std::size_t p = 0; p < graph.polygons.size(); ++p) graph.polygons[p].place = places[p * sides];

    // `eachPolygon` walks in the order of the first pass, so counting along gives the index in
    // `graph.polygons`.
    int at = 0;
    eachPolygon([&](const dtMeshTile& tile, const dtPoly& polygon) {
        NavGraph::Polygon& laid = graph.polygons[at++];
        laid.firstLink = int(graph.links.size());
        eachLink(tile, polygon, [&](const dtLink& link) {
            const int to = graph.polygonOf(mesh, link.ref);
            // The neighbour's flags and area are copied into the link, so that the search can
            // judge it without reading the polygon.
            graph.links.push_back({to, places[to * sides + side(link)], portal(tile, polygon, link.ref),
                                   graph.polygons[to].flags, graph.polygons[to].area});
        });
        laid.linkCount = int(graph.links.size()) - laid.firstLink;
    });
    // Must come last, as the link ranges are known only after the pass above. All places of a
    // polygon share one range.
    for (NavGraph::Place& place : graph.places) {
        const NavGraph::Polygon& polygon = graph.polygons[place.polygon];
        place.firstLink = polygon.firstLink, place.linkCount = polygon.linkCount, place.area = polygon.area;
    }
    return graph;
}

NavMesh::Search::Search(std::shared_ptr<const NavData> navigation)
    : data(std::move(navigation)), visits_(data->graph.places.size()) {
    // A place stands in the heap at most once, so this capacity is not outgrown, even with the
    // extra entry of `trickleDown`.
    heap_.reserve(visits_.size() + 1);
}

// An entry belongs to the running search only if it bears its number. Stale ones are reset when
// first touched, which spares `begin` from clearing the whole array. Once `maxSearchNodes` places
// are in use, new ones get null, while those already visited are still found.
NavMesh::Search::Visit* NavMesh::Search::visit(int place) {
    Visit& visit = visits_[place];
    if (visit.search == search_) return &visit;
    if (visited_ >= maxSearchNodes) return nullptr;
    ++visited_;
    visit = {.search = search_};
    return &visit;
}

// Treats `index` as a hole: parents with a greater total move down into it, and the entry is
// written once at the end. Whatever stood in the slot is lost, so callers push a blank one first.
// Each move also updates `heapIndex`, by which `advance` finds an open place again. From index 5
// the parents are 2 and 0.
void NavMesh::Search::bubbleUp(int index, Open entry) {
    Open* const heap = heap_.data();
    Visit* const visits = visits_.data();
    for (int parent = (index - 1) / 2; index > 0 && heap[parent].total > entry.total; parent = (index - 1) / 2) {
        heap[index] = heap[parent];
        visits[heap[index].place].heapIndex = index;
        index = parent;
    }
    heap[index] = entry;
    visits[entry.place].heapIndex = index;
}

/// The smaller child is picked without a branch, which the processor would guess wrong half the time; past the last
/// entry stands one that is never picked.
void NavMesh::Search::trickleDown(int index, Open entry) {
    // Taken before the extra entry goes in, so that the loop does not count it as a child.
    const int size = int(heap_.size());
    heap_.push_back({infinity, -1});
    Open* const heap = heap_.data();
    Visit* const visits = visits_.data();
    for (int child = index * 2 + 1; child < size; child = index * 2 + 1) {
        // With 4 entries, index 1 has the single child 3, which is compared with the extra entry
        // at 4. Its infinite total can't be the smaller, so its place of -1 is not used as an
        // index.
        child += int(heap[child].total > heap[child + 1].total);
        heap[index] = heap[child];
        visits[heap[index].place].heapIndex = index;
        index = child;
    }
    heap_.pop_back();
    // The hole went all the way down without comparing the entry. It came from the end of the heap
    // and tends to belong near the bottom, so the way back up is usually short.
    bubbleUp(index, entry);
}

int NavMesh::Search::findCorridor(dtPolyRef start, dtPolyRef goal, Vec3 from, Vec3 to, const dtQueryFilter& filter,
                                  std::span<dtPolyRef> corridor) {
    begin(start, goal, from, to, filter);
    int steps = std::numeric_limits<int>::max();
    advance(steps);
    return this->corridor(corridor);
}

void NavMesh::Search::begin(dtPolyRef start, dtPolyRef goal, Vec3 from, Vec3 to, const dtQueryFilter& filter) {
    start_ = start;
    best_ = -1;
    heap_.clear();
    // The empty heap makes `advance` report the end at once, and `best_` at -1 makes `corridor`
    // return the start alone.
    if (start == goal) return;
    const NavGraph& graph = data->graph;
    const dtNavMesh& mesh = data->mesh;
    // Before numbers could come round again, the stamps are cleared and counting restarts at 1.
    // Otherwise entries of a much older search would pass for current ones.
    if (++search_ == 1u << 30) {
        for (Visit& visit : visits_) visit.search = 0;
        search_ = 1;
    }
    visited_ = 0;
    // The filter's values are copied, so it need not outlive this call while the search goes on in
    // slices.
    for (int area = 0; area < DT_MAX_AREAS; ++area) areaCost_[area] = filter.getAreaCost(area);
    include_ = filter.getIncludeFlags(), exclude_ = filter.getExcludeFlags();
    goalPolygon_ = graph.polygonOf(mesh, goal);
    to_ = to;

    const int first = graph.polygons[graph.polygonOf(mesh, start)].place;
    // `visited_` was set back to zero above, so there is room for this first place.
    Visit& origin = *visit(first);
    origin.point = from;
    origin.total = between(from, to) * heuristicScale;
    origin.state = open;
    heap_.push_back({});
    bubbleUp(0, {origin.total, first});
    best_ = first;
    bestHeuristic_ = origin.total;
}

// Closes one place per step, cheapest total first, and leaves the unused steps in `stepsLeft`. An
// empty heap is the only sign that the search is over, whether it reached the goal, ran out of
// places or had nothing to do.
bool NavMesh::Search::advance(int& stepsLeft) {
    const NavGraph& graph = data->graph;
    int steps = stepsLeft;
    for (; steps > 0 && !heap_.empty(); --steps) {
        const int place = heap_.front().place;
        // The last entry fills the gap at the root. If it was the only one, it is the place just
        // taken and must not go back in.
        const Open last = heap_.back();
        heap_.pop_back();
        if (!heap_.empty()) trickleDown(0, last);
        Visit& here = visits_[place];
        here.state = closed;
        here.heapIndex = -1;
        const NavGraph::Place& laid = graph.places[place];
        const int polygon = laid.polygon;
        if (polygon == goalPolygon_) {
            best_ = place;
            // Emptying the heap reports the end. The `break` skips the loop's own decrement, so
            // this step is counted by hand.
            heap_.clear();
            --steps;
            break;
        }
        // Compared by polygon and not by place, since the way straight back may enter the parent
        // by another side.
        const int parentPolygon = here.parent < 0 ? -1 : graph.places[here.parent].polygon;
        const float costHere = areaCost_[laid.area];
        // Fetches the neighbours' records into the cache before the loop below needs them; it has
        // no effect on the result.
        for (int l = laid.firstLink; l < laid.firstLink + laid.linkCount; ++l)
            __builtin_prefetch(&visits_[graph.links[l].place]);
        for (int l = laid.firstLink; l < laid.firstLink + laid.linkCount; ++l) {
            const NavGraph::Link& link = graph.links[l];
            if (link.polygon == parentPolygon) continue;
            if (!(link.flags & include_) || (link.flags & exclude_)) continue;
            Visit* there = visit(link.place);
            if (!there) continue;  // out of nodes, as Detour runs out
            // The point stays where the first link to reach this place put it. A cheaper route
            // found later changes cost and parent, but not the point.
            if (there->state == 0) there->point = link.portal;

            float cost = 0, heuristic = 0;
            if (link.polygon == goalPolygon_) {
                // The last leg, within the goal's polygon, is part of the real cost, so nothing is
                // left to estimate. With a cost of 10 so far, 4 metres here at factor 1 and 3
                // metres there at factor 6 make 32.
                const float step = between(here.point, there->point) * costHere,
                            end = between(there->point, to_) * areaCost_[link.area];
                cost = here.cost + step + end;
            } else {
                cost = here.cost + between(here.point, there->point) * costHere;
                heuristic = between(there->point, to_) * heuristicScale;
            }
            const float total = cost + heuristic;
            // Only a strictly cheaper route replaces a known one. A closed place can be improved
            // as well, and then goes back on the heap.
            if ((there->state & (open | closed)) && total >= there->total) continue;

            there->parent = place;
            there->state &= static_cast<unsigned char>(~closed);
            there->cost = cost;
            there->total = total;
            if (there->state & open) {
                // The total has only fallen, so the entry can only move up.
                bubbleUp(there->heapIndex, {total, link.place});
            } else {
                there->state |= open;
                heap_.push_back({});
                bubbleUp(int(heap_.size()) - 1, {total, link.place});
            }
            // Remembers the place with the least estimate to the goal, whatever it cost to get
            // there. If the goal can't be reached, the corridor leads to this place.
            if (heuristic < bestHeuristic_) {
                bestHeuristic_ = heuristic;
                best_ = link.place;
            }
        }
    }
    stepsLeft = steps;
    return heap_.empty();
}

int NavMesh::Search::corridor(std::span<dtPolyRef> corridor) const {
    if (corridor.empty()) return 0;
    if (best_ < 0) {
        corridor[0] = start_;
        return 1;
    }
    // From the start, keeping the first of a path too long to hold.
    const NavGraph& graph = data->graph;
    // Parents lead from the end back to the start, so the chain is counted first and filled in
    // from the back. With 5 places and room for 3, the two nearest the goal are skipped and the
    // first three written.
    int length = 0;
    for (int place = best_; place >= 0; place = visits_[place].parent) ++length;
    int place = best_;
    for (int skipped = length; skipped > int(corridor.size()); --skipped) place = visits_[place].parent;
    const int written = std::min(length, int(corridor.size()));
    for (int i = written - 1; i >= 0; --i, place = visits_[place].parent)
        corridor[i] = graph.polygons[graph.places[place].polygon].ref;
    return written;
}

}  // namespace kerb
