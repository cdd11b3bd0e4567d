/*
 * Runs the race interface: it lays the panels out at the start, swaps them when the race state
 * changes and refreshes the read-outs each frame. `UpdateUIPanels` decides what is shown, while
 * `onFrame` fills the tables and results for the current state. Both do nothing without a race
 * manager. The frame work also waits for `findPlayer`, whose `player` and `driftpointcontroller`
 * the other read-outs and the results share. The ways out end in `leaveFor` or `SceneLoading`.
 */
#include "race/framework/hud/race_ui.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "kits/tags.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/manager/sound_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/replay/replay_manager.h"
#include "race/framework/scoring/drift_point_controller.h"
#include "race/framework/standings/statistics.h"
#include "race/modes/stunt_manager.h"
#include "shell/data_handler.h"
#include "shell/leave_scene.h"

namespace kerb::Pelto {
namespace {

constexpr float menuLoadingSeconds = 10;

// Null if the vehicle has no such child, or if the child carries no label.
Ref<Label> labelBelow(const Object& vehicle, std::string_view name) {
    const Ref<Object> display = vehicle.findBelow(name);
    return display ? display->get<Label>() : nullptr;
}

}  // namespace

void RaceUI::onStart() {
    // The fade comes first because it is wanted in scenes without a race manager too.
    if (fadeOnStart) ScreenFadeOut(fadeSpeed);
    if (RaceManager::instance) layOutForRace();
}

void RaceUI::layOutForRace() {
    const RaceManager& race = *RaceManager::instance;
    const bool drifting = race._raceType == RaceType::Drift;
    show(driftUI.driftPanel, drifting);
    show(driftResultsPanel, drifting);
    show(raceResultsPanel, !drifting);
    if (drifting) {
        write(driftUI.goldPoints, grouped(race.goldDriftPoints));
        write(driftUI.silverPoints, grouped(race.silverDriftPoints));
        write(driftUI.bronzePoints, grouped(race.bronzeDriftPoints));
    }
    UpdateUIPanels();
}

void RaceUI::UpdateUIPanels() {
    if (!RaceManager::instance) return;
    using enum RaceState;
    const RaceState state = RaceManager::instance->_raceState;
    const bool stunts = StuntMode || StuntModeDrag;
    show(startingGridPanel, state == StartingGrid && !stunts);
    show(pausePanel, state == Paused);
    show(failRacePanel, state == KnockedOut);
    show(replayPanel, state == Replay);
    show(RaceWonPanel, state == Complete);
    // This panel is hidden here but not shown: `GameManager::Skip_btn` opens it in place of
    // `RaceWonPanel`.
    if (state != Complete) hide({raceCompletePanel});

    // Stunt scenes have no grid panel to start from, so reaching this state starts their countdown
    // at once.
    if (state == StartingGrid && stunts) StartCountDown(0);
    if (state == Racing) {
        log::info("stuntdrag...007");
        // The race panel isn't bound to one state as the panels above are. It stays up through a
        // pause, and goes for a replay.
        show(racePanel);
    }
    if (state == Complete) onFrame();  // or the results would stand blank for their first frame
    if (state == KnockedOut) hide({PlayerControlPanel, PlayerControlPanel_bike});
    if (state == Replay) hide({racePanel});
}

void RaceUI::StartCountDown(float delay) {
    RaceManager& race = *RaceManager::instance;
    if (StuntModeDrag) {
        // The stunt drag has cameras of its own, so the player's are left alone here.
        if (const auto cameras = StuntMode_Manager::instance->startCameras()) show(cameras->cam1);
    } else {
        hide({PlayerCamera});
        show(DragRaceMode ? DragRaceCamera : Camera3);
    }
    race.run(race.Countdown(delay));
}

void RaceUI::onFrame() {
    if (!RaceManager::instance) return;
    // The frame that finds the player draws nothing; the read-outs begin on the next one.
    if (!player) return findPlayer();

    const RaceManager& race = *RaceManager::instance;
    // The general read-outs are refreshed in every state, and the switch below adds what belongs
    // to one state.
    showRace(race);
    if (const auto vehicle = player->get<RaceVehicle>()) showVehicle(*vehicle);
    switch (race._raceState) {
        case RaceState::StartingGrid: fillRows(Table::Grid, colours::green, colours::white); break;
        case RaceState::Racing:
            fillRows(Table::Standings, racingUI.playerColor, racingUI.normalColor);
            showWrongWay();
            break;
        case RaceState::Complete: race._raceType == RaceType::Drift ? showDriftResults() : showRaceResults(race); break;
        case RaceState::Replay:
            if (progressBar) progressBar->fillAmount = ReplayManager::instance->ReplayPercent;
            break;
        default: break;
    }
}

void RaceUI::findPlayer() {
    const Ref<Object> vehicle = findTagged(tags::player);
    // The vehicle may not be spawned yet. `player` stays null, so the next frame searches again.
    if (!vehicle) return;
    player = vehicle->get<Statistics>();
    driftpointcontroller = vehicle->get<DriftPointController>();
    // Labels already set in the scene win over those found on the vehicle.
    if (!vehicleUI.speedText3D) vehicleUI.speedText3D = labelBelow(*vehicle, "3DSpeedText");
    if (!vehicleUI.gearText3D) vehicleUI.gearText3D = labelBelow(*vehicle, "3DGearText");
}

void RaceUI::DisableRacePanelChildren() {
    // Every child of the race panel goes except the one that holds the finish text, or the message
    // would vanish with the rest.
    if (!racePanel || !racingUI.finishedText) return;
    for (const Ref<Object>& part : racePanel->children())
        part->setActive(racingUI.finishedText->object().isWithin(*part));
}

int RaceUI::levelPlayed() const {
    // The index is kept within the list: with 5 entries a saved 7 gives index 4, and a saved -1
    // gives 0. The list must not be empty, as the index would then be -1 and `at` would throw.
    return LevelArray.at(std::min(std::max(DataHandler::Instance->CurrentLevel(), 0), int(LevelArray.size()) - 1));
}

void RaceUI::showDragEnvironment() {
    // The order must match `DragRaceEnvironment`, whose value is the index: `City` is 2, the third
    // entry. The other environments are not hidden here.
    show(std::array{DesetEnviron, SnowEnviron, CityEnvironment, Green_World, DownTown_Environment}.at(
        int(dragEnvironment)));
}

void RaceUI::PauseResume() { RaceManager::instance->PauseRace(); }

void RaceUI::Restart() {
    if (isRace) return SceneLoading();
    leaveFor(scenes::activeName());
}

void RaceUI::SceneLoading() {
    // Time may stand still when this is called, so it is set going before the wait begins.
    time::setScale(1);
    run(leaveBehind(gameManager ? gameManager->loading : nullptr, seconds(menuLoadingSeconds), "MainMenu_Scene"));
}

void RaceUI::Exit() { leaveFor(menuScene); }

void RaceUI::leaveFor(std::string scene) {
    // A paused race is released first, so that the pause isn't carried into the next scene.
    if (RaceManager::instance->_raceState == RaceState::Paused) PauseResume();
    if (!fadeOnExit || !screenFade) return scenes::load(scene);
    // Leaving fades at twice the set speed: 0.5 becomes an opacity of 1 a second, so full dark
    // takes about one second.
    run(ScreenFadeIn(fadeSpeed * 2, std::move(scene)));
}

}  // namespace kerb::Pelto
