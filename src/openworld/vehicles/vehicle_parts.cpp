/*
 * Holds a dummy driver in the seat until the seat is taken from it, then throws it out as a
 * ragdoll, and turns a car's door a step at a time.
 */
#include "openworld/vehicles/vehicle_parts.h"

#include "engine/anim/ragdoll.h"
#include "engine/core/random.h"

namespace kerb {
namespace {

constexpr float openDoorAngle = 45;
constexpr float bodyLifetime = 10;  // seconds

}  // namespace

bool VehicleParts::holdDriver() {
    if (driver && driving) driver->setPose(sitPoint->pose());
    return driving;
}

bool CarComponents::swingDoor(bool open, float degreesPerSecond) {
    if (!door) return true;
    const Quat wanted = angleAxis(open ? openDoorAngle : 0, isCadillacCar ? axis::forward : axis::up);
    // Call it each frame until it returns true; anything within 0.1 degrees counts as there.
    if (angleBetween(door->localRotation(), wanted) < 0.1f) return true;
    door->setLocalRotation(rotateTowards(door->localRotation(), wanted, degreesPerSecond * time::delta()));
    return false;
}

void CarComponents::onFrame() {
    if (holdDriver() || !driver) return;
    // Emptying driver here makes the throw happen once, as the next frame returns early.
    const Ref<Object> thrown = std::exchange(driver, {});
    thrown->setParent({});
    thrown->setPosition(handleTrigger->position());
    if (const Ref<Ragdoll> ragdoll = thrown->get<Ragdoll>()) ragdoll->goLimp(-object().right());
    if (!deathSoundClips.empty()) audio::playAt(dice().pick(deathSoundClips), thrown->position());
    thrown->destroy(bodyLifetime);
}

}  // namespace kerb
