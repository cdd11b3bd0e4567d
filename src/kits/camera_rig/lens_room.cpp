#include "kits/camera_rig/lens_room.h"

#include "engine/physics/physics.h"
#include "kits/layers.h"

namespace kerb {

float lensRoom(Vec3 from, float radius, Vec3 way, LayerMask walls, const Ref<Object>& ignore) {
    const float reach = length(way);
    if (reach == 0) return 1;
    float room = reach;
    // Overhangs are triggers, so that feet, wheels and shots pass them by; they have a cast of their own.
    for (const Filter& filter :
         {Filter{.layers = walls, .ignore = ignore}, Filter{.layers = {layers::overhang}, .triggers = true}}) {
        if (const auto hit = physics::sphereCast(from, radius, way / reach, room, filter)) room = hit->distance;
    }
    return room / reach;
}

}  // namespace kerb
