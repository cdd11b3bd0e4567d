// Private to this folder: the baked mesh and the state of a search, in Detour's terms.
#pragma once

#include <span>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/nav_mesh.h"

namespace kerb {

/// Detour's area 0 is no ground at all.
constexpr unsigned char areaId(NavArea area) { return static_cast<unsigned char>(int(area) + 1); }
constexpr unsigned short areaFlag(unsigned char id) { return static_cast<unsigned short>(1 << id); }

/// The mesh's polygons and links laid out flat for the path search, which would otherwise decode a reference and walk
/// a tile's links at every step. A polygon on a tile's edge may be reached from up to four sides, and Detour keeps one
/// search node for each, so the search has a place for every polygon and side that can be reached.
struct NavGraph {
    struct Polygon {
        dtPolyRef ref = 0;
        int firstLink = 0, linkCount = 0;
        int place = -1;  // reached from inside its own tile, and where a search starts
        unsigned short flags = 0;
        unsigned char area = 0;
    };
    /// With what the search asks of the polygon it leads to, which saves it a look there.
    struct Link {
        int polygon = 0, place = 0;
        Vec3 portal;  // the middle of the edge crossed
        unsigned short flags = 0;
        unsigned char area = 0;
    };

    /// What the search needs of a place's polygon as it leaves it, in one look.
    struct Place {
        int polygon = 0, firstLink = 0, linkCount = 0;
        unsigned char area = 0;
    };

    std::vector<Polygon> polygons;
    std::vector<Link> links;
    std::vector<Place> places;
    std::vector<int> firstInTile;  // by tile index

    int polygonOf(const dtNavMesh& mesh, dtPolyRef ref) const;
};

NavGraph layOut(const dtNavMesh& mesh);

struct NavData {
    dtNavMesh mesh;
    NavGraph graph;
    Bounds bounds;
};

class NavMesh::Search {
public:
    static constexpr int maxSearchNodes = 32000;

    /// Makes room for the largest search at once, while the scene loads.
    explicit Search(std::shared_ptr<const NavData> data);

    std::shared_ptr<const NavData> data;
    dtNavMeshQuery query;
    const NavPathSearch* slicedFor = nullptr;  // whose search is under way, a slice at a time

    /// The polygons from `start` to `goal`, or to the one nearest it that can be reached, as Detour's own search finds
    /// them: the same steps in the same order, so the same corridor. Returns how many it wrote.
    int findCorridor(dtPolyRef start, dtPolyRef goal, Vec3 from, Vec3 to, const dtQueryFilter& filter,
                     std::span<dtPolyRef> corridor);

    // The same search a slice at a time: `begin`, `advance` until it has ended, and then `corridor`.
    void begin(dtPolyRef start, dtPolyRef goal, Vec3 from, Vec3 to, const dtQueryFilter& filter);
    /// Takes up to `steps` places off the open list, and counts them off `steps`. True once the search has ended.
    bool advance(int& steps);
    int corridor(std::span<dtPolyRef> corridor) const;

private:
    /// Half a cache line.
    struct Visit {
        float cost = 0, total = 0;
        int parent = -1, heapIndex = -1;
        unsigned search : 30 = 0;
        unsigned state : 2 = 0;
        Vec3 point;
    };

    struct Open {
        float total = 0;
        int place = 0;
    };

    /// None once the search has visited as many places as Detour's would hold nodes.
    Visit* visit(int place);
    void bubbleUp(int index, Open entry);
    void trickleDown(int index, Open entry);

    std::vector<Visit> visits_;  // by place; a visit from an earlier search counts as none
    std::vector<Open> heap_;     // a binary heap kept exactly as Detour keeps its open list, so ties fall alike
    unsigned search_ = 0;
    int visited_ = 0;

    // What the search under way asked for, and the place nearest the goal so far: none when it starts on the goal.
    float areaCost_[DT_MAX_AREAS] = {};
    unsigned short include_ = 0, exclude_ = 0;
    int goalPolygon_ = 0;
    Vec3 to_;
    dtPolyRef start_ = 0;
    int best_ = -1;
    float bestHeuristic_ = 0;
};

}  // namespace kerb
