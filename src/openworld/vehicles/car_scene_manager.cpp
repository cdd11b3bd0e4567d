/*
 * Hands out one shared scene manager, making its object when none is held.
 */
#include "openworld/vehicles/car_scene_manager.h"

namespace kerb {

Ref<Zavik_SceneManager> Zavik_SceneManager::Instance() {
    if (!instance_) instance_ = Object::create("_ZavikSceneManager").add<Zavik_SceneManager>();
    return instance_;
}

}  // namespace kerb
