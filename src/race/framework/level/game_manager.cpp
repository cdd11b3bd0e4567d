/*
 * Handles what surrounds a race: pausing, leaving for another scene, the doubled reward, the
 * steering choice and the camera effects of nitro. The ways out pass through `leaveFor`, which
 * undoes a pause and lets one departure run at a time. Nitro is followed by two jobs, one that
 * watches the tank and one that widens or narrows the view. Both are stopped before a new one
 * takes their place.
 */
#include "race/framework/level/game_manager.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "openworld/missions/mission_data_handler.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/sound_manager.h"
#include "race/framework/optional_parts.h"
#include "shell/data_handler.h"
#include "shell/leave_scene.h"
#include "shell/player_data.h"
#include "vehicle/nitro.h"

namespace kerb {
namespace {

using namespace Pelto;
using MobileController = Zavik_Settings_Original::MobileController;

constexpr float loadingSeconds = 5;
constexpr float shakeStrength = 0.015f, shakeSeconds = 1;
constexpr float wideView = 90, normalView = 60, zoomStep = 5;

// The panel's first child must exist and carry a label, as neither is checked.
void writeInto(const Object& panel, std::string text) { panel.child(0).get<Label>()->text = std::move(text); }

}  // namespace

void GameManager::onCreate() {
    // The first manager keeps the place; a second one created beside it doesn't take over.
    if (!instance) instance = *this;
}

void GameManager::onStart() {
    time::setScale(1);
    // Saved levels count from 0, so a saved 4 reads "Level : 5". The sum is made in `long long`,
    // so even the largest int can't overflow.
    if (levelno_image)
        writeInto(*levelno_image, fmt::format("Level : {}", DataHandler::Instance->CurrentLevel() + 1LL));
    setLeftNitroButtonOnStart();
}

// `Resume` must undo each step here, and `leaveFor` undoes the sound, the time and the panel for
// those who leave from the pause.
void GameManager::Pause() {
    PausePanel->setActive(true);
    SoundManager::silence(true);
    hide({RaceUI::instance->Minimappanel});
    time::setScale(0);
}

void GameManager::Resume() {
    PausePanel->setActive(false);
    SoundManager::silence(false);
    show(RaceUI::instance->Minimappanel);
    time::setScale(1);
}

void GameManager::Home() { leaveFor("MainMenu_Scene"); }

void GameManager::Restart() {
    _MissionDataHandler->SetLevelAsPlayed(scenes::activeName(), _MissionDataHandler->LevelToPlay);
    leaveFor("OpenWorld_Scene");
}

void GameManager::Nextbtn() {
    // `leaveFor` has the same guard, but it would come too late: a second tap during the loading
    // wait would already have raised the level again.
    if (departure_.running()) return;
    // The limit is the last index of the list: 40 entries give 39, and an empty list gives 0
    // rather than -1.
    DataHandler::Instance->CurrentLevel.raise(std::max(int(RaceUI::instance->LevelArray.size()) - 1, 0));
    leaveFor(scenes::activeName());
}

void GameManager::leaveFor(std::string scene) {
    if (departure_.running()) return;
    time::setScale(1);
    SoundManager::silence(false);
    hide({PausePanel});
    // Kept in `departure_`, so further taps on any way out are ignored while this one runs.
    departure_ = run(leaveBehind(loading, realSeconds(loadingSeconds), std::move(scene)));
}

void GameManager::OpenDoubleRewardPanel() { show(DoubleRewardPanel); }
void GameManager::DoubleReward() { hide({DoubleRewardPanel}); }
void GameManager::Double_the_reward() { run(payAgain()); }

Routine GameManager::payAgain() {
    co_await endOfFrame();
    // The flag is set in the same step as it is tested, so two taps within a frame still pay once.
    // `RaceUI::showPlacing` reads it to show the doubled sum.
    if (std::exchange(RewardDoubled, true)) co_return;
    show(RewardDoubledPanel);
    PlayerData::AddCurrency(level_reward);
}

void GameManager::Skip_btn() {
    hide({RaceUI::instance->RaceWonPanel});
    show(RaceUI::instance->raceCompletePanel);
}

void GameManager::resetcar() {
    // A vehicle without this controller is left where it is.
    if (const auto car = currentplayer->get<Zavik_CarControllerV3>()) car->ResetCarCustom(false);
}

void GameManager::ControlChanger() {
    // By the settings, which outlive this scene: or the first tap might choose what is chosen already.
    controlsteering = Zavik_Settings_Original::Instance()->mobileController != MobileController::SteeringWheel;
    Zavik_Settings_Original::Instance()->mobileController =
        controlsteering ? MobileController::SteeringWheel : MobileController::TouchScreen;
    show(steer, !controlsteering);
    show(leftright, controlsteering);
    // This reads the setting, so it has to come after the new choice is stored; the nitro button
    // then slides to suit it.
    setLeftNitroButtonOnStart();
}

void GameManager::SpawnPickupCoin() {
    // Looks for the first coin that is itself switched off, skipping empty entries. One coin
    // returns for each call, and none if all are showing.
    const auto hidden =
        std::ranges::find_if(coinPickups, [](const Ref<Object>& coin) { return coin && !coin->activeSelf(); });
    if (hidden != coinPickups.end()) (*hidden)->setActive(true);
}

void GameManager::PlayerSpeed_Cam() {
    const RaceVehicle& vehicle = *currentplayer->get<RaceVehicle>();
    writeInto(*PlayerSpeedcam_panel,
              fmt::format("{}  {}", int(vehicle.dialSpeed()), vehicle.isMotorbike() ? "Km/h" : "km/h"));
    PlayerSpeedcam_panel->setActive(true);
}

// Null if no camera is set or it has no lens, so callers that can't rely on one must check.
Ref<Camera> GameManager::lens() const { return myPCamera ? myPCamera->getInChildren<Camera>(Search::All) : nullptr; }

void GameManager::shakecam() {
    const Ref<Camera> camera = lens();
    if (!camera) return;
    camera->filters.shake = shakeStrength;
    callAfter(shakeSeconds, [this] { delaysetback(); });
}

void GameManager::delaysetback() { lens()->filters.shake = 0; }

void GameManager::NitroBoosterDown() {
    log::error("nitroboosdown");
    // A second press without a release would otherwise leave two watchers running.
    nitroTimer_.stop();
    nitroTimer_ = run(watchNitro());
    zoom_.stop();
    // A hidden camera isn't zoomed. From 60 to 90 in steps of 5 makes six steps.
    if (myPCamera->active()) zoom_ = run(stepFieldOfView(lens(), &Camera::fieldOfView, wideView, zoomStep));
}

void GameManager::NitroBoosterUp() {
    log::error("nitroboosUp");
    zoom_.stop();
    // The step is negative because the view narrows, from wherever the stopped zoom had got to.
    if (myPCamera->active()) zoom_ = run(stepFieldOfView(lens(), &Camera::fieldOfView, normalView, -zoomStep));
    // When the tank runs out, `watchNitro` calls this from inside the very job being stopped, so
    // the stop comes last.
    nitroTimer_.stop();
}

Routine GameManager::watchNitro() {
    do {
        // Waits before the first look, then checks once for each drain. A value of exactly 0 still
        // goes on; the effect ends below it.
        co_await seconds(NitroTank::drainInterval);
    } while (Nitro_value >= 0);
    NitroBoosterUp();
}

}  // namespace kerb
