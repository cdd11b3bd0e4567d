/*
 * Turns the district table into blocks, streets and junctions once, and finds places beside the
 * streets. The Plan constructor walks the grid row by row from the south-west corner; blocks(),
 * streets() and junctions() then hand out references into that one constant plan. Junctions refer
 * to streets by index, so the order of the street list must not change once they are filled in.
 */
#include "content/scenes/city/city_plan.h"

namespace kerb::city {
namespace {

using enum District;

// North at the top. Parks and stunt grounds that lie side by side are one block, with no street between.
constexpr District districts[blocksAcross][blocksAcross] = {
    // clang-format off
    {Houses, Houses, Flats,  Flats,  Warehouses,  Depot},
    {Houses, Flats,  Towers, Towers, Towers,      Works},
    {Houses, Shops,  Towers, Plaza,  Police,      GangYard},
    {Houses, Shops,  Towers, Towers, CarPark,     Warehouses},
    {Houses, Park,   Park,   Shops,  StuntGround, StuntGround},
    {Houses, Home,   Shops,  Shops,  Market,      Docks},
    // clang-format on
};

// Indexed by the row of the crossing, from the south: entry 0 runs along z = -300. There must be
// blocksAcross + 1 entries.
constexpr std::string_view eastWestNames[] = {"Marine Drive", "Park Lane", "High St",  "Union St",
                                              "King St",      "Mill St",   "Hill Road"};
constexpr std::string_view northSouthNames[] = {"Cliff Road", "Elm Ave",   "Market Ave", "Grand Ave",
                                                "Castle Ave", "Forge Ave", "Quay Road"};

// Rows count from the south but the table starts in the north, so row 0 reads districts[5].
District districtAt(int column, int row) { return districts[blocksAcross - 1 - row][column]; }

bool joinsWestNeighbour(int column, int row) {
    if (column < 1 || column >= blocksAcross) return false;
    const District district = districtAt(column, row);
    return (district == Park || district == StuntGround) && district == districtAt(column - 1, row);
}

struct Plan {
    std::vector<Block> blocks;
    std::vector<Street> streets;
    std::vector<Junction> junctions;

    Plan() {
        for (int row = 0; row <= blocksAcross; ++row) {
            for (int column = 0; column <= blocksAcross; ++column) {
                const Vec3 corner = crossing(column, row);
                junctions.push_back({corner, {}});
                if (column < blocksAcross) streets.push_back({eastWestNames[row], corner, crossing(column + 1, row)});
                if (row == blocksAcross) continue;
                if (joinsWestNeighbour(column, row)) {
                    // The last block added is the western neighbour, since a row is laid from west
                    // to east. Its kerb grows over the street left out: the park's eastern edge
                    // moves from -108 to -8.
                    blocks.back().kerb.max.x += blockPitch;
                    continue;
                }
                streets.push_back({northSouthNames[column], corner, crossing(column, row + 1)});
                const Vec2 southWest(corner.x, corner.z);
                if (column < blocksAcross)
                    blocks.push_back(
                        {districtAt(column, row), Rect{southWest, southWest + blockPitch}.inset(roadHalfWidth)});
            }
        }
        for (Junction& junction : junctions) {
            for (int i = 0; i < int(streets.size()); ++i) {
                // Exact comparison holds because both positions come from crossing() with the same
                // numbers.
                if (streets[i].from == junction.position || streets[i].to == junction.position)
                    junction.streets.push_back(i);
            }
        }
    }
};

const Plan& plan() {
    // Built at the first call. The constructor must use its own members, as calling streets()
    // there would enter this initialisation again.
    static const Plan plan;
    return plan;
}

/// Beside the nearest street, `offset` from its centre line on the side where `point` is, clear of the junctions.
Pose besideNearestStreet(Vec3 point, float offset, float height) {
    Pose best;
    float bestGap = infinity;
    for (const Street& street : streets()) {
        // Local +x is to the right of the heading, so trying both directions tries both sides. For
        // x = -139.5, z = -226, the street at z = -200 taken eastwards puts a lane at z = -203, 23
        // m away, which wins.
        for (const Street& way : {street, street.reversed()}) {
            Pose pose = way.at(clamp(way.at(0).toLocal(point).z, stopLine, blockPitch - stopLine));
            pose.position = pose.toWorld({offset, height, 0});
            if (const float gap = distance(pose.position, point); gap < bestGap) best = pose, bestGap = gap;
        }
    }
    return best;
}

}  // namespace

// The index must be one of this junction's own, since any other street would come back reversed.
Street Junction::approach(int street) const {
    const Street& way = city::streets().at(street);
    return way.to == position ? way : way.reversed();
}

const std::vector<Block>& blocks() { return plan().blocks; }
const std::vector<Street>& streets() { return plan().streets; }
const std::vector<Junction>& junctions() { return plan().junctions; }

Pose nearestLane(Vec3 point) { return besideNearestStreet(point, laneOffset, 0); }

Pose nearestPavement(Vec3 point) {
    return besideNearestStreet(point, roadHalfWidth + pavementWidth * 0.6f, kerbHeight);
}

std::vector<Pose> kerbsideBays() {
    std::vector<Pose> bays;
    for (const Street& street : streets()) {
        for (const Street& way : {street, street.reversed()}) {
            for (const float along : {40.f, 46.5f, 53.f, 59.5f})
                bays.push_back(way.at(along) * Pose{{parkingOffset, 0, 0}, {}});
        }
    }
    return bays;
}

}  // namespace kerb::city
