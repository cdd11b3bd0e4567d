// Private to this folder: the baked mesh and the state of a search, in Detour's terms.
#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/nav_mesh.h"

namespace kerb {

/// Detour's area 0 is no ground at all.
constexpr unsigned char areaId(NavArea area) { return static_cast<unsigned char>(int(area) + 1); }
constexpr unsigned short areaFlag(unsigned char id) { return static_cast<unsigned short>(1 << id); }

struct NavData {
    dtNavMesh mesh;
    Bounds bounds;
};

class NavMesh::Search {
public:
    std::shared_ptr<const NavData> data;
    dtNavMeshQuery query;
};

}  // namespace kerb
