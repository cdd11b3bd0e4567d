#pragma once

#include "engine/scene/component.h"

namespace kerb::Pelto {

/// Shows one of a race's cameras at a time. The listener is whichever camera the player looks through.
class CameraManager : public Component {
public:
    static inline Ref<CameraManager> instance;

    Ref<Object> startingGridCamera, playerCamera, cinematicCamera, minimapCamera;
    std::vector<Ref<Object>> cameraList;  // any others to hide; the first three above join by themselves

    void ActivateStartingGridCamera() { showOnly(startingGridCamera); }
    void ActivatePlayerCamera() { showOnly(playerCamera); }
    void ActivateCinematicCamera() { showOnly(cinematicCamera); }
    /// From the trackside to the chase view, and on through the vehicle's own viewpoints.
    void SwicthBetweenReplayCameras();

private:
    void onCreate() override;
    void onFrame() override;
    void AddCamerasToCameraList();
    void showOnly(Ref<Object> camera);
};

}  // namespace kerb::Pelto
