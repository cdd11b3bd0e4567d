#include "race/modes/stunt_manager.h"

#include "race/framework/hud/race_ui.h"

namespace kerb {

void StuntMode_Manager::onCreate() {
    instance = *this;
    time::setScale(1);
}

Ref<startCam_Handler> StuntMode_Manager::startCameras() const {
    return All_Levels.at(Pelto::RaceUI::instance->levelPlayed())->get<startCam_Handler>();
}

void StuntMode_Manager::LevelComplete() {
    crashed = false;
    completefalg = true;
}

void StuntMode_Manager::LevelFailed() {
    crashed = true;
    completefalg = false;
}

}  // namespace kerb
