/*
 * Swings every listed door to its open yaw or back to zero as a tagged visitor enters or leaves,
 * or on a direct call.
 */
#include "openworld/missions/door_handler.h"

#include "engine/physics/collider.h"
#include "engine/time/tween.h"
#include "kits/tags.h"

namespace kerb {

bool DoorHandler::answersTo(const Collider& other) const {
    return OnEnterOpen && (other.hasTag(tags::player) || other.hasTag(tags::companion));
}

void DoorHandler::onTriggerEnter(Collider& other) {
    if (answersTo(other)) HandleOpenDoor();
}

void DoorHandler::onTriggerLeave(Collider& other) {
    if (answersTo(other)) HandleCloseDoor();
}

void DoorHandler::swing(bool open) {
    for (const auto& [door, openYaw] : Doors) {
        // Older tweens go first, or a door reversed in mid-swing would be pulled both ways.
        tween::killAll(*door);
        tween::rotateLocal(*door, euler(withY(door->localAngles(), open ? openYaw : 0)), RotationDuration);
    }
}

}  // namespace kerb
