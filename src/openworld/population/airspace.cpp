/*
 * Finds room by overlapping a thin slab with the colliders of the standard layer and keeping the
 * large ones. `openSpot` tries each bearing in turn, testing the spot itself and the midpoint on
 * the way to it.
 */
#include "openworld/population/airspace.h"

#include "engine/physics/physics.h"
#include "kits/layers.h"

namespace kerb {
namespace {

// Metres.
constexpr float leastBuilding = 3.5f;  // each way
constexpr float slabHeight = 1, storey = 3, sightRadius = 0.3f;

}  // namespace

bool buildingNear(Vec3 point, float radius) {
    const auto solids = physics::overlapBox({point}, {2 * radius, slabHeight, 2 * radius}, {{layers::standard}});
    return std::ranges::any_of(solids, [&](const Ref<Collider>& solid) {
        const Bounds box = solid->bounds();
        const Vec3 size = box.size();
        // All three sides must reach the minimum, so a tall, thin post is passed over. The
        // distance then trims the square slab to a circle.
        return std::min({size.x, size.y, size.z}) >= leastBuilding &&
               length(flattened(box.closestPoint(point) - point)) < radius;
    });
}

Vec3 openSpot(Vec3 centre, Vec3 offset, float radius) {
    for (const float bearing : bearings) {
        const Vec3 spot = centre + euler(0, bearing, 0) * offset;
        const Vec3 halfway = withY((centre + spot) / 2.f, spot.y);
        if (!buildingNear(spot, radius) && !buildingNear(halfway, sightRadius)) return spot;
    }
    Vec3 spot = centre + offset;
    while (buildingNear(spot, radius)) spot.y += storey;
    return spot;
}

}  // namespace kerb
