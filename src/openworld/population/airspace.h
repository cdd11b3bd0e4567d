// Where there is room to fly between the city's buildings. Lamps and trees do not count.
#pragma once

#include <array>

#include "engine/core/maths.h"

namespace kerb {

/// Degrees from straight ahead, in the order in which to look for room.
inline constexpr std::array bearings{0.f, 30.f, -30.f, 60.f, -60.f, 90.f, -90.f, 135.f, -135.f, 180.f};

/// Whether a building stands within `radius` of the point, at its height.
bool buildingNear(Vec3 point, float radius);

/// `offset` from the centre, turned as little as will leave it `radius` clear of buildings and with none between;
/// failing that, raised above the roofs.
Vec3 openSpot(Vec3 centre, Vec3 offset, float radius);

}  // namespace kerb
