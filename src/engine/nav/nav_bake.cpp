// The source is flat shapes, so each tile is painted like a picture instead of being cut from triangles.
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/nav/nav_data.h"

namespace kerb {
namespace {

constexpr float cellSize = 0.5f, cellHeight = 0.04f;  // metres
constexpr float clearance = 0.45f, headroom = 1.8f, stepHeight = 0.4f;
// A tile is 64 cells or 32 m wide; with two border cells on each side, 68 are painted.
constexpr int tileCells = 64, borderCells = 2, paintedCells = tileCells + 2 * borderCells;
constexpr float tileSize = tileCells * cellSize;
constexpr int maxPolygonsPerTile = 1024, maxCorners = DT_VERTS_PER_POLYGON;
// 45 and 10 cells: Recast takes these limits in cells, while Detour is given the metres.
constexpr int headroomCells = int(headroom / cellHeight), stepCells = int(stepHeight / cellHeight);

template <class T> using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded) {
    if (!succeeded) throw Fault("could not bake the navigation mesh");
}

// A default cell is no ground, so painting with one erases what was there.
struct Cell {
    unsigned short top = 0;
    unsigned char area = RC_NULL_AREA;
};

/// The cells of a tile and its border, row by row from `corner`.
std::vector<Cell> paintTile(const NavSource& source, Vec3 corner) {
    std::vector<Cell> cells(paintedCells * paintedCells);
    // Later paint replaces earlier paint, so where floors overlap the last in the list wins, and a
    // column has a single surface.
    const auto paint = [&](const Rect& extent, Cell cell) {
        const auto index = [&](Vec2 point) {
            // Rounding fills the cells whose middle lies inside the shape: from 0.3 m to 1.2 m
            // becomes 1 to 2, which is cell 1 alone. Clamping cuts the shape off at the painted
            // square.
            return glm::ivec2(
                glm::clamp(glm::round((point - Vec2(corner.x, corner.z)) / cellSize), 0.f, float(paintedCells)));
        };
        const glm::ivec2 from = index(extent.min), to = index(extent.max);
        // A shape beyond the right edge has both ends at 68, which in the last row would index
        // past the end of the cells.
        if (to.x <= from.x) return;
        for (int z = from.y; z < to.y; ++z) std::fill_n(&cells[z * paintedCells + from.x], to.x - from.x, cell);
    };
    for (const NavSource::Floor& floor : source.floors) {
        paint(floor.extent,
              {static_cast<unsigned short>(std::lround((floor.height - corner.y) / cellHeight)), areaId(floor.area)});
    }
    // Obstacles go last so that they cut through the floors. The negative inset widens them by the
    // clearance, which stands in for Recast's erosion step; the outer edges of floors are not
    // drawn in.
    for (const Rect& obstacle : source.obstacles) paint(obstacle.inset(-clearance), {});
    return cells;
}

Owned<rcPolyMesh> outlineTile(const std::vector<Cell>& cells, const Bounds& painted) {
    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *field, paintedCells, paintedCells, glm::value_ptr(painted.min),
                                glm::value_ptr(painted.max), cellSize, cellHeight));
    for (int i = 0; i < int(cells.size()); ++i) {
        if (cells[i].area == RC_NULL_AREA) continue;
        // Each span reaches from the bottom of the field up to the floor, so a top has to be above
        // 0.
        require(rcAddSpan(&context, *field, i % paintedCells, i / paintedCells, 0, cells[i].top, cells[i].area, 0));
    }

    const Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    require(rcBuildCompactHeightfield(&context, headroomCells, stepCells, *field, *compact));
    // The border cells take part in finding neighbours but get no polygons. The zeros keep even
    // the smallest regions and merge none by size.
    require(rcBuildRegionsMonotone(&context, *compact, borderCells, 0, 0));
    // Outlines may stray half a cell from the painted edge, and long edges are not split.
    require(rcBuildContours(&context, *compact, 0.5f, 0, *contours,
                            RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES));
    require(rcBuildPolyMesh(&context, *contours, maxCorners, *polygons));
    return polygons;
}

void addTile(dtNavMesh& mesh, rcPolyMesh& polygons, int x, int z) {
    // Detour refuses to build a tile without polygons, which would fail the whole bake. The tile
    // is left out of the mesh instead.
    if (polygons.npolys == 0) return;
    // Recast leaves the flags at zero, and Detour's filters pass over polygons without a matching
    // flag. Area id 1 becomes flag 2, id 2 becomes 4.
    std::transform(polygons.areas, polygons.areas + polygons.npolys, polygons.flags, areaFlag);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts, tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys, tile.polyCount = polygons.npolys, tile.nvp = polygons.nvp;
    tile.polyFlags = polygons.flags, tile.polyAreas = polygons.areas;
    tile.tileX = x, tile.tileY = z;
    // Recast has already taken the border off these bounds, so they are the tile's own and not
    // those that were painted.
    std::copy_n(polygons.bmin, 3, tile.bmin);
    std::copy_n(polygons.bmax, 3, tile.bmax);
    tile.walkableHeight = headroom, tile.walkableRadius = clearance, tile.walkableClimb = stepHeight;
    tile.cs = cellSize, tile.ch = cellHeight;

    unsigned char* bytes = nullptr;
    int size = 0;
    require(dtCreateNavMeshData(&tile, &bytes, &size));
    // With this flag the mesh owns `bytes` once the tile is added, and frees them itself.
    require(dtStatusSucceed(mesh.addTile(bytes, size, DT_TILE_FREE_DATA, 0, nullptr)));
}

}  // namespace

// Lays a grid of tiles over the floors' bounds, then paints, outlines and adds them one by one. A
// failed step throws, so no partly baked mesh is returned.
std::shared_ptr<const NavData> bakeNavigation(const NavSource& source) {
    require(!source.floors.empty());
    const auto data = std::make_shared<NavData>();
    for (const NavSource::Floor& floor : source.floors) {
        for (const Vec2 corner : {floor.extent.min, floor.extent.max})
            data->bounds.include({corner.x, floor.height, corner.y});
    }
    // Starting a metre below the lowest floor puts that floor's top at 25 height cells, clear of
    // 0.
    const Vec3 origin = data->bounds.min - axis::up, size = data->bounds.size();
    // Rounded up, so 100 m takes four tiles and the last one is partly empty.
    const int columns = int(std::ceil(size.x / tileSize)), rows = int(std::ceil(size.z / tileSize));
    const dtNavMeshParams grid{{origin.x, origin.y, origin.z}, tileSize, tileSize, columns * rows, maxPolygonsPerTile};
    require(dtStatusSucceed(data->mesh.init(&grid)));

    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            // Moved out by the border of 1 m: the second tile covers 32 to 64 m from the origin
            // and is painted from 31 to 65.
            const Vec3 corner = origin + Vec3(x, 0, z) * tileSize - Vec3(1, 0, 1) * (borderCells * cellSize);
            // The 2 m make up for the metre below the lowest floor and leave another above the
            // highest.
            const Bounds painted{corner, corner + Vec3(paintedCells * cellSize, size.y + 2, paintedCells * cellSize)};
            addTile(data->mesh, *outlineTile(paintTile(source, corner), painted), x, z);
        }
    }
    // Has to wait for the last tile, since Detour links a tile to its neighbours as they are
    // added.
    data->graph = layOut(data->mesh);
    return data;
}

}  // namespace kerb
