// The street plan, from which the scenery, the traffic's paths, the navigation mesh and the map are all made.
// x runs east and z north. The sea lies south and east, the hills north and west. Named spots: city_sites.h.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace kerb::city {

// Metres.
inline constexpr float blockPitch = 100;   // between parallel streets
inline constexpr float roadHalfWidth = 8;  // a lane and a parking strip
inline constexpr float laneOffset = 3;     // from the centre line to the middle of a lane
inline constexpr float parkingOffset = 6.8f;
inline constexpr float pavementWidth = 5;
inline constexpr float kerbHeight = 0.12f;   // all that is not road lies at this height
inline constexpr float stopLine = 14;        // from the middle of a junction
inline constexpr float viewDistance = 1150;  // the far clip that cameras need here

inline constexpr int blocksAcross = 6;
inline constexpr float ringRoad = blockPitch * blocksAcross / 2;  // from the origin to the outermost streets
/// All the ground that one can reach.
inline constexpr Rect limits{{-334, -356}, {344, 334}};

enum class District {
    Houses,
    Home,
    Flats,
    Shops,
    Towers,
    Plaza,
    Park,
    Police,
    CarPark,
    Market,
    StuntGround,
    Warehouses,
    Works,
    Depot,
    GangYard,
    Docks,
};

struct Block {
    District district;
    Rect kerb;

    /// Within the pavement.
    Rect lot() const { return kerb.inset(pavementWidth); }
};

/// From one junction to the next, heading east or north.
struct Street {
    std::string_view name;
    Vec3 from, to;

    /// On the centre line, `along` metres from the start.
    Pose at(float along) const { return {from + normalised(to - from) * along, lookRotation(to - from)}; }
    /// The same street, for those who go the other way.
    Street reversed() const { return {name, to, from}; }
};

struct Junction {
    Vec3 position;
    std::vector<int> streets;  // indices into `streets()`; two make a bend

    bool hasLights() const { return streets.size() > 2; }
    /// One of its streets, heading towards it.
    Street approach(int street) const;
};

const std::vector<Block>& blocks();
const std::vector<Street>& streets();
const std::vector<Junction>& junctions();

/// Where two streets would cross; columns count from the west and rows from the south, 0 to 6.
constexpr Vec3 crossing(int column, int row) {
    return {column * blockPitch - ringRoad, 0, row * blockPitch - ringRoad};
}
/// A point of the plan, at the height of the pavements.
constexpr Vec3 onGround(Vec2 point) { return {point.x, kerbHeight, point.y}; }

/// In the middle of a lane, facing the way its traffic goes.
Pose nearestLane(Vec3 point);
/// In the middle of a pavement, with the road on the left.
Pose nearestPavement(Vec3 point);
/// The marked spaces along every kerb.
std::vector<Pose> kerbsideBays();

}  // namespace kerb::city
