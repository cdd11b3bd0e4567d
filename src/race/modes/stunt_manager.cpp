/*
 * Carries a stunt race level to its end, won or lost. LevelComplete() and LevelFailed() each set
 * the two state flags and start a timed routine that leads to a panel, while onFrame() reads those
 * flags to fade the picture to grey or back. Coins and unlocking are booked at once on a win,
 * before the finish shots begin.
 */
#include "race/modes/stunt_manager.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/optional_parts.h"
#include "race/modes/camera_effects.h"
#include "race/modes/stunt_effects.h"
#include "shell/data_handler.h"
#include "vehicle/touch_controls.h"

namespace kerb {
namespace {

using namespace Pelto;

constexpr int coinsPerLevel = 500, lastLevel = 39, levelsGoal = 10;
constexpr float greyingRate = 2;   // a second
constexpr float stoppingDrag = 2;  // a second
constexpr float finishCutSeconds = 1, finishShotSeconds = 5, finishFieldOfView = 20;
constexpr float crashTimeScale = 0.3f, crashSeconds = 2;

Object& playersCar() { return *GameManager::instance->currentplayer; }
float& greyness() { return GameManager::instance->lens()->filters.greyscale; }

}  // namespace

void StuntMode_Manager::onCreate() {
    instance = *this;
    time::setScale(1);
}

void StuntMode_Manager::onStart() { write(lvltext, std::to_string(DataHandler::Instance->CurrentLevel() + 1LL)); }

void StuntMode_Manager::onFrame() {
    // The car slews round at the finish, which is no wrong way.
    const bool grey = crashed || (iswrongway && !completefalg);
    // At 2 a second, a full fade either way takes half a second of this clock.
    greyness() = moveTowards(greyness(), grey ? 1 : 0, greyingRate * time::delta());
}

Ref<startCam_Handler> StuntMode_Manager::startCameras() const {
    return All_Levels.at(RaceUI::instance->levelPlayed())->get<startCam_Handler>();
}

void StuntMode_Manager::shakecam() { GameManager::instance->shakecam(); }

void StuntMode_Manager::LevelComplete() {
    crashed = false;
    completefalg = true;
    bookCompletion();
    run(finishSequence());
    // Held down on the player's behalf, the button slews the car round while the drag below slows
    // it.
    rightbtn->pressing = true;
    playersCar().get<RigidBody>()->drag = stoppingDrag;
}

void StuntMode_Manager::bookCompletion() {
    const DataHandler& data = *DataHandler::Instance;
    // Levels count from 0, so the first pays 500 and the last, 39, pays 20000.
    const int reward = (RaceUI::instance->levelPlayed() + 1) * coinsPerLevel;
    write(rewardval_companel, std::to_string(reward));
    data.Currency.add(reward);
    // A replayed level still pays its coins but goes no further: with level 8 the newest unlocked,
    // finishing level 5 returns here. At 39 there is nothing more to unlock.
    if (data.CurrentLevel() != data.StuntUnlockLevel() || data.StuntUnlockLevel() >= lastLevel) return;
    data.StuntUnlockLevel.add(1);
    data.Play10LevelsofStuntMode.raise(levelsGoal);
}

Routine StuntMode_Manager::finishSequence() {
    co_await seconds(finishCutSeconds);
    // The chase camera lets go of the car before the finish camera takes over.
    GameManager::instance->myPCamera->get<Zavik_Camera>()->RemoveTarget();
    ActivateFinishCam();
    co_await seconds(finishShotSeconds);
    show(Levelcompanel);
}

void StuntMode_Manager::ActivateFinishCam() {
    // Place, target and field of view are set before the camera is shown, so its first picture is
    // already the finish shot.
    FinishCam->setPosition(Endingcampos.at(RaceUI::instance->levelPlayed())->position());
    FinishCam->get<LookAtObject>()->target = playersCar();
    FinishCam->get<Camera>()->fieldOfView = finishFieldOfView;
    show(FinishCam);
    hide({GameManager::instance->myPCamera});
}

void StuntMode_Manager::LevelFailed() {
    playersCar().get<Zavik_CarControllerV3>()->KillEngine();
    run(crashSequence());
}

Routine StuntMode_Manager::crashSequence() {
    show(wastedpanel);
    // Enabling the component is what sets off the explosion, through CrashBlast::onEnable(), so it
    // must be disabled on the car until now.
    if (const auto blast = playersCar().get<CrashBlast>()) blast->setEnabled(true);
    hide({PlayerCarUI});
    crashed = true;
    completefalg = false;
    const time::BorrowedScale slowly(crashTimeScale);
    co_await seconds(crashSeconds);

    // Must be cleared before the greyness is set to 0 below, or onFrame() would fade the picture
    // to grey again behind the fail panel.
    crashed = false;
    time::setScale(1);
    hide({wastedpanel});
    show(failpanel);
    // Colour returns at once here, without the fade. If iswrongway is still set, onFrame() brings
    // the grey back.
    greyness() = 0;
}

}  // namespace kerb
