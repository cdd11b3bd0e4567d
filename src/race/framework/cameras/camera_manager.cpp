/*
 * Keeps one race camera active by walking a shared list of camera objects, and ties the minimap to
 * the racing state on each frame outside stunt mode. Views change on request only, and a camera
 * missing from the list is left as it is.
 */
#include "race/framework/cameras/camera_manager.h"

#include "race/framework/cameras/player_camera.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"

namespace kerb::Pelto {

void CameraManager::onCreate() {
    instance = *this;
    AddCamerasToCameraList();
}

void CameraManager::AddCamerasToCameraList() {
    for (const Ref<Object>& camera : {startingGridCamera, playerCamera, cinematicCamera}) {
        if (camera && std::ranges::find(cameraList, camera) == cameraList.end()) cameraList.push_back(camera);
    }
}

void CameraManager::onFrame() {
    if (!RaceManager::instance || RaceUI::instance->StuntModeDrag) return;
    const bool racing = RaceManager::instance->_raceState == RaceState::Racing;
    show(minimapCamera, racing);
    show(RaceUI::instance->Minimappanel, racing);  // which would stand empty while its camera rests
}

// A missing camera changes nothing, so the present view stays on instead of the whole list going
// dark.
void CameraManager::showOnly(Ref<Object> camera) {
    if (!camera) return;
    for (const Ref<Object>& listed : cameraList) show(listed, listed == camera);
}

// From the trackside, the first call only returns to the player's camera; later calls step through
// its viewpoints.
void CameraManager::SwicthBetweenReplayCameras() {
    if (cinematicCamera && cinematicCamera->active()) return ActivatePlayerCamera();
    if (!playerCamera || !playerCamera->active()) return;
    if (const auto follower = playerCamera->get<PlayerCamera>()) follower->SwitchCameras();
}

}  // namespace kerb::Pelto
