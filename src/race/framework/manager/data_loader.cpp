/*
 * Copies the player's stored choices over the settings of the `RaceManager`, leaving its own value
 * wherever a choice is absent or not recognised.
 */
#include "race/framework/manager/data_loader.h"

#include "engine/scene/resources.h"
#include "openworld/missions/mission_data_handler.h"
#include "race/framework/manager/race_manager.h"
#include "shell/data_handler.h"

namespace kerb::Pelto {
namespace {

/// Takes the value whose name is stored under `key`. The names stand in the enumeration's order, from `first`.
template <class Enum> void readChoice(const char* key, Enum& value, Enum first, std::vector<std::string> names) {
    // The position in the list is added to `first`: "TimeTrial" is at 2, and `Circuit` plus 2 is
    // `TimeTrial`. Both orders must therefore change together.
    const auto match = std::ranges::find(names, prefs::getString(key));
    if (match != names.end()) value = Enum(int(first) + (match - names.begin()));
}

}  // namespace

void DataLoader::LoadRacePreferences() {
    RaceManager& race = *RaceManager::instance;
    const DataHandler& data = *DataHandler::Instance;

    // The formula car overrides the player's choice. If neither the chosen vehicle nor the default
    // loads, `playerCar` stays as it was.
    const std::string name = data._MissionDataHandler->IsFormulaCar ? formulaCar : data.PlayerVehicle();
    auto vehicle = resources::load<Template>(ResourceFolder + name);
    if (!vehicle) vehicle = resources::load<Template>(ResourceFolder + defaultVehicle);
    if (vehicle) race.playerCar = *vehicle;

    if (!data.PlayerName().empty()) race.playerName = data.PlayerName();
    if (prefs::has(data.Laps.key)) race.totalLaps = data.Laps();
    // The store counts opponents and the race counts the player too, so 3 becomes 4. The cap keeps
    // the addition from overflowing.
    if (prefs::has(data.Opponents.key)) race.totalRacers = std::min(data.Opponents(), INT_MAX - 1) + 1;
    readChoice("AiDifficulty", race.aiDifficulty, AiDifficulty::Easy, {"Easy", "Medium", "Hard"});
    readChoice("RaceType", race._raceType, RaceType::Circuit,
               {"Circuit", "LapKnockout", "TimeTrial", "SpeedTrap", "Checkpoints", "Elimination", "Drift"});
}

}  // namespace kerb::Pelto
