/*
 * Brings a time trial from its approach to its timed start, and lets a button end it. The approach
 * is driven by the AI or the player; touching the finish line then starts the race and the ghost
 * recording, and gives the player control. The component removes itself a second later, when its
 * work is done.
 */
#include "race/framework/scoring/time_trial_config.h"

#include "engine/ui/controls.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/manager/sound_manager.h"
#include "race/framework/race_tags.h"
#include "race/framework/replay/ghost_vehicle.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

Statistics& playersRace() { return *RaceManager::instance->player->get<Statistics>(); }

}  // namespace

void TimeTrialConfig::onStart() {
    RaceManager& race = *RaceManager::instance;
    race.SwitchRaceState(RaceState::Racing);
    CameraManager::instance->ActivatePlayerCamera();
    if (race.timeTrialAutoDrive) {
        get<Statistics>()->AIMode();
        RaceUI::instance->ShowRaceInfo("Auto Drive...", 5);
    } else {
        get<Statistics>()->PlayerMode();
    }
    get<RaceVehicle>()->controllable = true;
}

void TimeTrialConfig::onTriggerEnter(Collider& other) {
    // The flag keeps a second touch of the line from starting the race again while the routine
    // waits to remove the component.
    if (tags::isFinishLine(other) && !runningRoutine) run(StartTimeTrial());
}

Routine TimeTrialConfig::StartTimeTrial() {
    runningRoutine = true;
    RaceUI::instance->SetCountDownText("GO!");
    SoundManager::instance->PlayDefaultSound(SoundManager::instance->defaultSounds.startRaceSound);
    RaceManager::instance->StartRace();
    if (const auto recorder = get<GhostVehicle>()) recorder->record = true;
    // Ends an auto drive. Without an AI driver on the vehicle this changes nothing.
    get<Statistics>()->PlayerMode();
    co_await seconds(1);
    RaceUI::instance->SetCountDownText("");
    remove();
}

void TimeTrialFinish::onCreate() {
    get<Button>()->clicked.add(*this, [] { playersRace().FinishRace(); });
}

// The best lap stays 0 until a first lap is done, which keeps the button off until then.
void TimeTrialFinish::onFrame() { get<Button>()->interactable = playersRace().bestLapCounter > 0; }

}  // namespace kerb::Pelto
