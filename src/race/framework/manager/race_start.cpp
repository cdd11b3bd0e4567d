// The race manager from the countdown to the start signal.
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "openworld/vehicles/chase_camera.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/driving/city_vehicles.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/manager/sound_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/replay/replay_manager.h"
#include "race/framework/standings/statistics.h"
#include "race/modes/stunt_manager.h"

namespace kerb::Pelto {
namespace {

// Runs from the waiting grid to a race in which the vehicles respond. Countdown() is a routine
// that steps once a frame, changing the number, the sound and the camera together, and ends by
// giving the start signal. The signal puts away the countdown cameras, shows the driving camera
// and calls StartRace(), which frees the vehicles and starts the recording. The player must have
// been placed before, because the cameras and the control panel depend on the vehicle.
constexpr float cutCoverSeconds = 3;  // after the start signal

}  // namespace

Routine RaceManager::Countdown(float delay) {
    // A time trial leaves before the state changes, so neither numbers nor a start signal come
    // from here.
    if (_raceType == RaceType::TimeTrial) co_return;
    SwitchRaceState(RaceState::Racing);
    SoundManager::instance->startMusicAt(SoundManager::MusicStart::BeforeCountdown);
    co_await seconds(delay);

    startCountdown = true;
    // One above the first number, because the loop counts down before it shows anything. With
    // countdownFrom at 3 this is 4, and the first step shows 3.
    currentCountdownTime = countdownFrom + 1;
    while (startCountdown) {
        countdownTimer -= time::delta();
        // Tested ahead of the timer, so zero is not shown: the step from 1 to 0 sets no text, and
        // the next frame gives the signal.
        if (currentCountdownTime <= 0) {
            giveGoSignal();
            break;
        }
        if (countdownTimer < 0.01f) {
            --currentCountdownTime;
            countdownTimer = 1;
            // The number just left is passed, so the cut for 3 comes as 2 appears. Leaving 4 or 1
            // changes no camera.
            cutCameraOnLeaving(currentCountdownTime + 1);
            if (currentCountdownTime > 0) {
                RaceUI::instance->SetCountDownText(std::to_string(currentCountdownTime));
                SoundManager::instance->PlayDefaultSound(SoundManager::instance->defaultSounds.countdownSound);
            }
        }
        co_await nextFrame();
    }
    // Leaves the start text up for a second. The race is already running by then.
    co_await seconds(1);
    RaceUI::instance->SetCountDownText("");
    co_await nextFrame();
}

void RaceManager::cutCameraOnLeaving(int number) {
    RaceUI& ui = *RaceUI::instance;
    if (number == 3) {
        ui.playCameraCutFade();
        hide({ui.Camera3, ui.DragRaceCamera});
        if (ui.DragRaceMode) hide({ui.mxspeedRival, ui.maxspeedplayercar});
        if (!ui.StuntModeDrag) {
            show(ui.Camera2);
        } else if (const auto cameras = StuntMode_Manager::instance->startCameras()) {
            hide({cameras->cam1});
            show(cameras->cam2);
        }
    } else if (number == 2) {
        ui.playCameraCutFade();
        hide({ui.Camera2});
        // In the stunt mode this switches Camera1 off, and the stage's cam2 stays until the start
        // signal.
        show(ui.Camera1, !ui.StuntModeDrag);
    }
}

void RaceManager::giveGoSignal() {
    RaceUI& ui = *RaceUI::instance;
    startCountdown = false;
    ui.SetCountDownText("GO!");
    hide({ui.Camera1});
    log::info("game..startinggrid issue");
    if (ui.StuntModeDrag) {
        if (const auto cameras = StuntMode_Manager::instance->startCameras()) hide({cameras->cam2});
    }
    showDrivingCamera();
    // The call is only scheduled, so the race starts below without waiting for it.
    callAfter(cutCoverSeconds, [this] { delayoffscenefade(); });
    SoundManager::instance->PlayDefaultSound(SoundManager::instance->defaultSounds.startRaceSound);
    StartRace();
}

void RaceManager::delayoffscenefade() { hide({RaceUI::instance->screenFadecustom}); }

void RaceManager::showDrivingCamera() {
    RaceUI& ui = *RaceUI::instance;
    if (!player) {
        log::info("PlyerisNUll");
    } else if (player->get<CityCar>()) {
        // A CityCar has a camera of its own, which must be told whom to follow. Other vehicles use
        // PlayerCamera.
        ui.PlayerCameraforCar->setActive(true);
        ui.PlayerCameraforCar->get<Zavik_Camera>()->SetTarget(*player);
    } else {
        ui.PlayerCamera->setActive(true);
    }
}

// Gives control to the whole field at once, opponents included. The same list of racers serves
// elimination and the replay, so a racer created later is in neither.
void RaceManager::StartRace() {
    const std::vector<Ref<Statistics>> racers = findAll<Statistics>();
    for (const Ref<Statistics>& racer : racers) {
        if (const auto vehicle = racer->get<RaceVehicle>()) vehicle->controllable = true;
    }
    if (_raceType == RaceType::Elimination) eliminationList = racers;
    if (const auto replay = get<ReplayManager>(); replay && enableReplay) replay->GetRacersAndStartRecording(racers);
    SoundManager::instance->startMusicAt(SoundManager::MusicStart::AfterCountdown);
    raceStarted = true;

    RaceUI& ui = *RaceUI::instance;
    show(ui._playertype == RaceUI::playertype::bike ? ui.PlayerControlPanel_bike : ui.PlayerControlPanel);
    hide({CameraManager::instance->startingGridCamera});
}

}  // namespace kerb::Pelto
