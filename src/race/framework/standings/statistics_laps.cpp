// What a racer books as it goes round: laps, best times, checkpoints and the finish.
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/manager/sound_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/replay/ghost_vehicle.h"
#include "race/framework/standings/rank_manager.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

// Takes a pointer to member, so the clip is looked up only once the sound manager is known to
// exist.
void signal(ClipPtr SoundManager::DefaultSounds::* sound) {
    if (const auto sounds = SoundManager::instance) sounds->PlayDefaultSound(sounds->defaultSounds.*sound);
}

}  // namespace

// The text for display. storeBestTime keeps the same record in seconds under a second key, because
// text cannot be compared.
std::string Statistics::bestTimeKey() { return "BestTime" + scenes::activeName(); }

void Statistics::tellPlayer(std::string message, float seconds) const {
    if (isPlayer() && RaceManager::instance->showRaceInfoMessages) {
        RaceUI::instance->ShowRaceInfo(std::move(message), seconds);
    }
}

void Statistics::crossFinishLine() {
    const RaceUI& ui = *RaceUI::instance;
    hide({ui.startimage});
    if (lap == RaceManager::instance->totalLaps) show(ui.Finitshgameimage);

    // On the drag strip the first crossing only sets the flag below, and the next one finishes.
    // Elsewhere a crossing books a lap only after all nodes, so the one at the start, or reversing
    // over the line, does not count.
    if (ui.DragRaceMode && DragRace) {
        FinishRace();
    } else if (passedAllNodes) {
        NewLap();
    }
    DragRace = true;
}

void Statistics::NewLap() {
    if (!stillRacing()) return;
    RaceManager& race = *RaceManager::instance;
    // Not `lapTimeCounter`, which in some races holds the time left.
    const float lapTime = totalTimeCounter - lapStart_;
    // The next lap starts where this one ended: crossing at 95 seconds with a start of 50 books a
    // lap of 45 and leaves 95 here.
    lapStart_ = totalTimeCounter;
    prevLapTime = RaceManager::FormatTime(lapTime);
    CheckForBestTime(lapTime);

    // Nodes and gates have to be passed afresh in each lap.
    passedAllNodes = false;
    passedcheckpoints.assign(checkpoints.size(), false);
    ++lap;
    if (race.timerType == RaceManager::TimerType::CountUp) lapTimeCounter = 0;
    // With three laps in all, going from 2 to 3 announces the final lap, and going from 3 to 4
    // finishes the race.
    if (!infiniteLaps && lap == race.totalLaps && isPlayer() && race.showRaceInfoMessages) {
        tellPlayer("Final Lap!");
        hide({RaceUI::instance->startimage});
        show(RaceUI::instance->Finitshgameimage);
    }
    if (!infiniteLaps && lap > race.totalLaps) FinishRace();

    // True for the racer in the last place but one: with five left, the one ranked fourth
    // completes its lap and the last is knocked out.
    if (race._raceType == RaceType::LapKnockout && RankManager::instance->currentRacers == rank + 1) {
        race.KnockoutRacer(race.GetLastPlace());
    }
}

void Statistics::CheckForBestTime(float lapTime) {
    // Zero stands for no lap yet, so a first lap becomes the best whatever its time.
    const bool firstLap = bestLapCounter == 0;
    const bool beaten = lapTime < bestLapCounter;  // a lap that only equals the best goes as a slower one
    if (firstLap || beaten) {
        bestLapCounter = lapTime;
        bestLapTime = RaceManager::FormatTime(lapTime);
    }
    GhostVehicleLogic(firstLap, beaten);
    // The saved record is judged apart from this race's best: a first lap is the best here, yet
    // may be slower than the one saved.
    if (isPlayer()) storeBestTime(lapTime);
}

void Statistics::storeBestTime(float lapTime) {
    const std::string secondsKey = "BestTimeFloat" + scenes::activeName();
    // With no record saved the comparison is against infinity, so the first time is stored.
    if (lapTime >= prefs::getFloat(secondsKey, infinity)) return;
    prefs::setString(bestTimeKey(), RaceManager::FormatTime(lapTime));
    prefs::setFloat(secondsKey, lapTime);
    tellPlayer("New best time!");
}

void Statistics::GhostVehicleLogic(bool firstLap, bool beatLastLap) {
    const Ref<GhostVehicle> recorder = get<GhostVehicle>();
    if (!recorder || !RaceManager::instance->enableGhostVehicle) return;
    // A best lap becomes the cached one, and a slower lap falls back on the cache, so the ghost
    // drives the best lap so far.
    if (firstLap || beatLastLap) {
        recorder->CacheValues();
    } else {
        recorder->UseCachedValues();
    }
    RaceManager::instance->CreateGhostVehicle(object());
    // Clearing comes last, once the ghost has been made from the object that carries the recorder,
    // and leaves it empty for the next lap.
    recorder->ClearValues();
}

void Statistics::FinishRace() {
    if (finishedRace) return;
    // Ranks are dealt only twice a second, which is too slow for a close finish.
    RankManager::instance->noteFinish(*this);
    // noteFinish has to run before EndRace, because it banks an open drift and deals the rank that
    // is passed on there.
    finishedRace = true;
    RaceManager& race = *RaceManager::instance;
    if (isPlayer()) race.EndRace(rank);
    if (race.continueAfterFinish) return AIMode();
    race.DisableRacerInput(object());
}

bool Statistics::passed(const Ref<Checkpoint>& gate) const {
    const auto found = std::ranges::find(checkpoints, gate);
    // A gate that does not count in this race is reported as not passed.
    return found != checkpoints.end() && passedcheckpoints[std::size_t(found - checkpoints.begin())];
}

Ref<Checkpoint> Statistics::nextCheckpoint() const {
    // Searches the flags and uses the index found for the gates. "First" means first in the
    // container's order, not the nearest.
    const auto unpassed = std::ranges::find(passedcheckpoints, false);
    if (unpassed == passedcheckpoints.end()) return nullptr;
    return checkpoints[std::size_t(unpassed - passedcheckpoints.begin())];
}

void Statistics::RegisterCheckpoint(CheckpointType type, float timeAdd) {
    if (!stillRacing()) return;
    if (type == CheckpointType::TimeCheckpoint) {
        ++checkpoint;
        // Changes the lap clock only. Lap times come from the total time, so the bonus does not
        // distort them.
        lapTimeCounter += timeAdd;
        if (isPlayer()) signal(&SoundManager::DefaultSounds::checkpointSound);
        tellPlayer("+ " + RaceManager::FormatTime(timeAdd), 1);
    } else if (RaceManager::instance->_raceType == RaceType::SpeedTrap) {
        const Ref<RaceVehicle> vehicle = get<RaceVehicle>();
        const float speed = vehicle ? vehicle->speedInMph() : 0;
        // Traps add up: 80 and then 95 mph make a record of 175. Without a vehicle component the
        // trap adds 0.
        speedRecord += speed;
        if (isPlayer()) signal(&SoundManager::DefaultSounds::speedTrapSound);
        tellPlayer(fmt::format("+ {} mph", speed), 1);
    }
}

}  // namespace kerb::Pelto
