// The race manager filling the grid.
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "openworld/missions/mission_data_handler.h"
#include "race/framework/cameras/camera_manager.h"
#include "race/framework/cameras/player_camera.h"
#include "race/framework/driving/car_controller.h"
#include "race/framework/driving/city_vehicles.h"
#include "race/framework/driving/opponent_control.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/hud/racer_markers.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/replay/ghost_vehicle.h"
#include "race/framework/scoring/drift_point_controller.h"
#include "race/framework/scoring/time_trial_config.h"
#include "race/framework/standings/rank_manager.h"
#include "race/framework/standings/statistics.h"
#include "race/modes/drag_tables.h"
#include "shell/data_handler.h"

namespace kerb::Pelto {
namespace {

// Turns the race settings into a filled grid and then either shows the starting grid or starts the
// countdown. The settings are first brought into range, then each slot gets the player, an
// opponent or what the drag or stunt mode puts there. Names, pointers and difficulty come last,
// because they are handed out by searching the scene for racers that already exist. The lists of
// opponents and names are working stock: choosing without duplicates removes entries from them.
constexpr int maxLaps = 1000;
constexpr int drawnSpecRows = 3;
// Without duplicates, cars are taken from these places in the list; those before them are other modes' rivals.
constexpr int firstRoadCar = 2, firstFormulaCar = 4;

/// Removes the entry at `index`, or the last one of a shorter list.
template <class T> T take(std::vector<T>& list, int index) {
    // A list of three asked for place 4 gives place 2. The list must not be empty, since the index
    // would then be -1.
    index = std::min(index, int(list.size()) - 1);
    T taken = list.at(index);
    list.erase(list.begin() + index);
    return taken;
}

template <class T> T takeAny(std::vector<T>& list) { return take(list, dice().integer(0, int(list.size()))); }

// A component that the template already carries is kept, with its settings.
template <class T> void ensure(Object& object) {
    if (!object.get<T>()) object.add<T>();
}

// A place beyond the last child gives an empty reference, which show() and hide() skip.
Ref<Object> childOrNone(const Object& parent, int index) {
    return index < parent.childCount() ? &parent.child(index) : nullptr;
}

void follow(const Template& pointer, Object& racer) {
    const Construction wiring;
    pointer.create(racer.position()).get<RacerPointer>()->target = racer;
}

}  // namespace

void RaceManager::SpawnRacers() {
    if (!playerCar) return log::error("Please add a player vehicle!");

    // The walk takes in the whole subtree, so an object nested under a spawnpoint counts as a slot
    // too, and the order of the walk is the order of the grid. A missing container gives no slots.
    const std::vector<Ref<Object>> spawnpoints = descendants(spawnpointContainer);
    // std::clamp is undefined when the upper bound is below the lower, which an empty grid would
    // cause. This form gives min(max(6, 1), 0) = 0, and the loop below then places nobody.
    totalRacers = std::min(std::max(totalRacers, 1), int(spawnpoints.size()));
    playerStartRank = std::min(std::max(playerStartRank, 1), totalRacers);
    totalLaps = std::clamp(totalLaps, 1, maxLaps);
    // The shorter list decides, whichever kind is racing: eight cars and five bikes are too few
    // for seven racers, as 5 < 6. Both settings have to change, because the Order type takes
    // entries out of the list even where duplicates are allowed.
    if (int(std::min(opponentCars.size(), opponentBikes.size())) < totalRacers - 1) {
        _aiSpawnType = AISpawnType::Randomized;
        allowDuplicateRacers = true;
    }

    RaceUI& ui = *RaceUI::instance;
    // Only the cars are asked. With an empty car list neither drag rivals nor ordinary opponents
    // are placed, not even on bikes.
    const bool hasOpponents = !opponentCars.empty();
    for (int slot = 0; slot < totalRacers; ++slot) {
        // Ranks count from 1 and slots from 0, so rank 1 is slot 0.
        if (slot == playerStartRank - 1) {
            placePlayer(_raceType == RaceType::TimeTrial ? *timeTrialStartPoint : *spawnpoints[slot]);
        } else if (ui.StuntModeDrag) {
            showStuntLevel();
        } else if (hasOpponents && ui.DragRaceMode) {
            placeDragRival(*spawnpoints[slot]);
        } else if (hasOpponents) {
            placeOpponent(*spawnpoints[slot]);
        }
    }
    // Has to follow the loop, in which placeDragRival() sets the environment.
    if (ui.DragRaceMode) ui.showDragEnvironment();

    RankManager::instance->RefreshRacerCount();
    ui.RefreshInRaceStandings();
    SetRacerPreferences();
    // With the starting grid on show, the countdown is not started from here.
    if (showStartingGrid) {
        CameraManager::instance->ActivateStartingGridCamera();
    } else {
        run(Countdown(countdownDelay));
    }
}

// The rest of the race relies on what is stored here: the countdown cuts between these cameras,
// and StartRace() picks the control panel by _playertype. The vehicle must carry a RaceVehicle.
void RaceManager::placePlayer(const Object& spawnpoint) {
    RaceUI& ui = *RaceUI::instance;
    if (ui.DragRaceMode) {
        player = placeDragPlayer(spawnpoint);
    } else if (ui.StuntModeDrag) {
        player = placeStuntPlayer();
    } else {
        player = playerCar.create(spawnpoint.position(), spawnpoint.rotation());
    }
    if (GameManager::instance) GameManager::instance->currentplayer = player;
    equipPlayer();

    const bool rides = player->get<RaceVehicle>()->isMotorbike();
    ui._playertype = rides ? RaceUI::playertype::bike : RaceUI::playertype::car;
    // Set for a motorbike only; a car leaves the camera mode as it is.
    if (rides) ui.PlayerCamera->get<PlayerCamera>()->cameraMode = CameraMode::BikeCamera;
    // The cameras are found by their place among the vehicle's direct children, so reordering the
    // children of a template changes which object is used.
    ui.Camera1 = childOrNone(*player, vehicleChild::camera1);
    ui.Camera2 = childOrNone(*player, vehicleChild::camera2);
    ui.Camera3 = childOrNone(*player, vehicleChild::camera3);
    ui.DragRaceCamera = childOrNone(*player, vehicleChild::dragCamera);
}

/// One template serves every kind of race, so what only one kind needs is added here.
void RaceManager::equipPlayer() {
    if (_raceType == RaceType::Drift) ensure<DriftPointController>(*player);
    if (_raceType == RaceType::TimeTrial) {
        ensure<GhostVehicle>(*player);
        ensure<TimeTrialConfig>(*player);
    }
}

void RaceManager::placeOpponent(const Object& spawnpoint) {
    const DataHandler& data = *DataHandler::Instance;
    const bool onBikes = data.RivalType() == 0;
    // A reference, so that an entry taken for this slot is gone from the manager's own list when
    // the next slot is filled.
    std::vector<Template>& field = onBikes ? opponentBikes : opponentCars;
    Template chosen;
    if (_aiSpawnType == AISpawnType::Order) {
        chosen = take(field, 0);
    } else if (allowDuplicateRacers) {
        chosen = dice().pick(field);
    } else if (onBikes) {
        chosen = takeAny(field);
    } else {
        // No draw is made here. Each removal moves the next car into the same place: six road cars
        // are used in the order 2, 3, 4, 5, and then, as the list has become too short, 1 and 0.
        chosen = take(field, data._MissionDataHandler->IsFormulaCar ? firstFormulaCar : firstRoadCar);
    }

    const Object& opponent = chosen.create(spawnpoint.position(), spawnpoint.rotation());
    const auto car = opponent.get<Car_Controller>();
    const auto specs = get<AI_SpeedController>();
    // Where the same template may appear twice, a drawn row gives the copies different torque and
    // top speed. A vehicle without a Car_Controller keeps its own values.
    if (allowDuplicateRacers && car && specs) {
        const Bicycle_AISpecs& row = specs->AllBicycle_AISpecs.at(dice().integer(0, drawnSpecRows));
        car->engineTorque = row.EngineTorque;
        car->topSpeed = row.TopSpeed;
    }
}

void RaceManager::SetRacerPreferences() {
    if (opponentNamesList.empty()) LoadRacerNames();
    for (const Ref<Statistics>& racer : findAll<Statistics>()) {
        Object& vehicle = racer->object();
        vehicle.name = ReplaceString(vehicle.name, "(Clone)");
        const Template& pointer = racer->isPlayer() ? playerPointer : opponentPointer;
        if (showRacerPointers && pointer) follow(pointer, vehicle);

        std::string& name = racer->racerDetails.racerName;
        // The player leaves the loop here, so neither a floating name nor a difficulty is set for
        // them.
        if (racer->isPlayer()) {
            if (assignPlayerName) name = playerName;
            continue;
        }
        // Each name is taken out of the list, so an entry is used once. When the list has run out,
        // the remaining racers keep the names they have.
        if (assignAiRacerNames && !opponentNamesList.empty()) name = takeAny(opponentNamesList);
        if (showRacerNames && racerName) {
            RacerName& label = *racerName.create(vehicle.position()).get<RacerName>();
            label.target = vehicle;
            label.Initialize();
        }
        if (const auto driver = vehicle.get<OpponentControl>()) driver->SetDifficulty(aiDifficulty);
    }
}

void RaceManager::LoadRacerNames() {
    opponentNames = resources::load<std::string>(racerNamesPath);
    if (!opponentNames) return;
    std::istringstream nameReader(*opponentNames);
    int k = 0;
    for (std::string line; std::getline(nameReader, line);) {
        // Only lines beyond the length of the list are added: with three names present, a file of
        // five lines adds the fourth and fifth. An empty list receives every line, blank ones
        // included.
        if (++k > int(opponentNamesList.size())) opponentNamesList.push_back(line);
    }
}

}  // namespace kerb::Pelto
