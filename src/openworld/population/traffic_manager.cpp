#include "openworld/population/traffic_manager.h"

#include "engine/physics/collider.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/driver_system.h"

namespace kerb {

void DestroyGameObject::despawn() {
    if (!myRoot || myRoot->doomed()) return;  // each of a car's colliders reports its own leaving
    myRoot->destroy();
    if (const Ref<AIContoller> manager = AIContoller::manager) {
        manager->currentHumans -= human;
        manager->currentVehicles -= vehicle;
    }
}

void DestroyGameObject::onTriggerLeave(Collider& other) {
    if (!enabled() || !other.hasTag(populationRadiusTag)) return;
    withdrawOffer();
    despawn();
}

/// A door trigger that is destroyed never says that the character has left it, so its offer would stay on screen.
void DestroyGameObject::withdrawOffer() const {
    const Ref<GameControlDriverSystem> system = GameControlDriverSystem::manager;
    if (!system || !system->getInVehicle || !system->getInVehicle->active()) return;
    const Ref<Zavik_SceneManager> scenes = Zavik_SceneManager::Instance();
    const Ref<Object> offered = scenes ? scenes->MyCustomActiveVehicle : Ref<Object>();
    if (!offered || offered == myRoot) system->getInVehicle->setActive(false);
}

}  // namespace kerb
