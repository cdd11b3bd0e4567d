// Where the drag race and the stunt race part from an ordinary race.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "race/framework/driving/racing_machine.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/player_script.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/standings/waypoint_circuit.h"
#include "race/modes/drag_tables.h"
#include "race/modes/stunt_manager.h"
#include "shell/data_handler.h"
#include "shell/menu/main_menu_controller.h"

namespace kerb::Pelto {
namespace {

// Takes over from the race manager where the drag or the stunt mode needs its own vehicle, start,
// rival, stage or reward. RaceUI holds the mode flags and the level played, and that level is the
// index into the tables used here. setUpMode() has to run before SpawnRacers(), which creates the
// player from playerCar. On a drag level with visible rain the player must be placed before the
// rival, because placing the rival hangs the weather on the player's vehicle.
constexpr int modeLevelCount = 10;

// Both flags default to false, so a row of the table names them only where it rains. {Green,
// false, true} is rain that is heard but not seen.
struct DragLevel {
    RaceUI::DragRaceEnvironment environment;
    bool rainSeen = false, rainHeard = false;
};

using enum RaceUI::DragRaceEnvironment;
constexpr DragLevel dragLevels[modeLevelCount] = {
    {City},   {DownTown, true}, {Green}, {Snowie, true, true}, {Derset}, {City}, {DownTown}, {Green, false, true},
    {Snowie}, {Derset},
};

/// Weather waits below the motorbike's camera, which a car never looks through. So it travels with the vehicle.
void bringWeather(Object& weather, Object& vehicle) {
    // The local pose is kept, so the offset the weather had from the camera becomes its offset
    // from the vehicle.
    weather.setParent(vehicle, Keep::LocalPose);
    weather.setActive(true);
}

bool isModeLevel(int level) { return level >= 0 && level < modeLevelCount; }

}  // namespace

void RaceManager::setUpMode() {
    const RaceUI& ui = *RaceUI::instance;
    if (ui.DragRaceMode) DrageRace_Manager::instance->UpdatePlayer(ui.levelPlayed());
    if (!ui.StuntModeDrag) return;

    const StuntMode_Manager& stunts = *StuntMode_Manager::instance;
    const int lastCar = int(stunts.Player.size()) - 1;
    // Brings the stored choice into the list: with five cars, a stored 7 gives place 4 and a
    // stored -1 gives place 0.
    playerCar = stunts.Player.at(std::min(std::max(DataHandler::Instance->PlayerVehicleInt(), 0), lastCar));
    // A stage without start cameras, or without a path of its own, keeps the path that was already
    // set.
    if (const auto cameras = stunts.startCameras(); cameras && cameras->Ai_path) pathContainer = cameras->Ai_path;
}

// The position comes from PlayerSpawnPos; the grid's spawnpoint gives only the rotation.
Object& RaceManager::placeDragPlayer(const Object& spawnpoint) {
    Object& vehicle = playerCar.create(RaceUI::instance->PlayerSpawnPos->position(), spawnpoint.rotation());
    if (!DataHandler::Instance->isDragRaceModeSelect) {
        vehicle.get<RaceVehicle>()->setDragRating(Player_Rival_Speed_Handler::instance->playerSpeed());
    }
    return vehicle;
}

Object& RaceManager::placeStuntPlayer() {
    const StuntMode_Manager& stunts = *StuntMode_Manager::instance;
    const int level = RaceUI::instance->levelPlayed();
    log::info("playercar001....{}", playerCar.name());
    const Object& start = *stunts.All_PlayerSpawnPos.at(level);
    Object& vehicle = playerCar.create(start.position(), start.rotation());
    hide({vehicle.get<Player_Script>()->PlayerRacePos});
    show(stunts.AllLevelProps.at(level));
    return vehicle;
}

// A level outside 0 to 9 leaves the slot empty and dragEnvironment as it was.
void RaceManager::placeDragRival(const Object& spawnpoint) {
    RaceUI& ui = *RaceUI::instance;
    const int level = ui.levelPlayed();
    if (!isModeLevel(level)) return;

    const DragLevel& setting = dragLevels[level];
    ui.dragEnvironment = setting.environment;
    if (setting.rainSeen && ui.PlayerCamera->childCount() > 1) bringWeather(ui.PlayerCamera->child(1), *player);
    if (setting.rainHeard) ui.get<AudioSource>()->play();

    // The first rival rides a motorbike and the rest drive cars.
    const Template& rival =
        level == 0 ? opponentBikes.at(0) : opponentCars.at(std::min(level, int(opponentCars.size())) - 1);
    // Level 1 gets car 0 and level 2 gets car 1, and past the end of the list the last car stays:
    // with four cars, level 9 gives min(9, 4) - 1 = 3. Nothing is taken out of the lists.
    RivalEnmeyObject = rival.create(spawnpoint.position(), spawnpoint.rotation());
    const Player_Rival_Speed_Handler& tables = *Player_Rival_Speed_Handler::instance;
    RacingMachine& machine = *RivalEnmeyObject->get<RacingMachine>();
    machine.topSpeed = tables.RivalSpeed.at(level);
    // The motorbike of level 0 keeps the torque of its template.
    if (level > 0) machine.engineTorque = tables.RivalEngineTorque.at(level);
    DrageRace_Manager::instance->UpdateOponent(level);
}

// Creates no racer. SpawnRacers() calls this for a slot where a rival would stand, so a grid with
// only the player does not get here.
void RaceManager::showStuntLevel() {
    const int level = RaceUI::instance->levelPlayed();
    if (!isModeLevel(level)) return;
    show(StuntMode_Manager::instance->All_Levels.at(level));
    if (level == 3) log::info("AI....");
}

/// The first two drag levels each hand over a showroom car, whatever the result.
Routine RaceManager::delayunlockcarpanel() {
    co_await seconds(3);
    const RaceUI& ui = *RaceUI::instance;
    DataHandler& data = *DataHandler::Instance;
    // Read after the wait, so the level stored by then decides.
    const int level = data.CurrentLevel();
    if (!ui.DragRaceMode || (level != 0 && level != 1)) co_return;

    const std::vector<MenuVehicle>& showroom = *MainMenuController::menuVehicles;
    if (level + 1 >= int(showroom.size())) co_return;  // this run has not been through the menu
    // Place 0 is passed over: level 0 gives showroom[1] and level 1 gives showroom[2].
    const std::string& name = showroom[level + 1].name;
    // A car that is already unlocked ends the routine, so the panel does not come up again when
    // the level is replayed.
    if (data.GetUnlockedVehicles(name) != 0) co_return;
    data.SetUnlockedVehicles(name);
    show(level == 0 ? ui.UnlockNewcArpanel : ui.UnlockAudiGTPanel);
}

}  // namespace kerb::Pelto
