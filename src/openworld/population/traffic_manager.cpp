#include "openworld/population/traffic_manager.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace kerb {

void DestroyGameObject::despawn() {
    if (!myRoot || myRoot->doomed()) return;  // each of a car's colliders reports its own leaving
    myRoot->destroy();
    if (const Ref<AIContoller> manager = AIContoller::manager) {
        manager->currentHumans -= human;
        manager->currentVehicles -= vehicle;
    }
    log::info("exit: {}", object().name);
}

void DestroyGameObject::onTriggerLeave(Collider& other) {
    if (enabled() && other.hasTag(populationRadiusTag)) despawn();
}

}  // namespace kerb
