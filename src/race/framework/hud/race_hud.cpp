// What the race interface shows while the race runs.
#include "engine/core/numbers.h"
#include "engine/platform/preferences.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/scoring/drift_point_controller.h"
#include "race/framework/standings/rank_manager.h"
#include "race/framework/standings/statistics.h"
#include "race/modes/stunt_manager.h"

namespace kerb::Pelto {
namespace {

constexpr char noTime[] = "--:--:--";

std::string orNoTime(const std::string& time) { return time.empty() ? noTime : time; }

// A time trial has no lap total to show. In checkpoint races the total covers the whole race: 10
// checkpoints over 3 laps read as "CP 12/30" at the twelfth.
std::string lapText(const RaceManager& race, const Statistics& racer) {
    if (race._raceType == RaceType::TimeTrial) return fmt::format("Lap {}", racer.lap);
    if (race._raceType != RaceType::Checkpoints) return fmt::format("Lap {}/{}", racer.lap, race.totalLaps);
    return fmt::format("CP {}/{}", racer.checkpoint, int(racer.checkpoints.size()) * race.totalLaps);
}

std::string clockText(const RaceManager& race, const Statistics& racer) {
    switch (race._raceType) {
        case RaceType::Checkpoints: return "Time : " + racer.currentLapTime;
        // This countdown belongs to the race and is the same for everyone, unlike the other modes'
        // clocks, which are the racer's own.
        case RaceType::Elimination: return "Elimination in " + RaceManager::FormatTime(race.eliminationCounter);
        case RaceType::Drift: return "Time " + racer.currentLapTime;
        default: return "Current " + racer.currentLapTime;
    }
}

void showFirstRows(const std::vector<RacerInfoUI>& rows, int count) {
    for (int i = 0; i < int(rows.size()); ++i) {
        // The label's parent is taken to be the whole row, so hiding it hides the other cells too.
        // Rows past the count are switched off, and a row without a position label is left as it
        // is.
        if (rows[i].position) show(rows[i].position->object().parent(), i < count);
    }
}

std::string outcomeText(const Ranker& entry) {
    // Tested first, so a knocked-out racer never shows a time, whatever the finish order says.
    if (entry.racer->knockedOut) return "Knocked Out";
    // Not by `finishedRace`, which a replay also sets on those whom it takes off the track.
    return entry.finishOrder > 0 ? entry.racer->totalRaceTime : "Running...";
}

}  // namespace

// Needs the player and the RankManager instance to exist. Lines that a mode does not use are
// written as empty text, which also clears whatever they held before.
void RaceUI::showRace(const RaceManager& race) {
    const Statistics& racer = *player;
    const bool drifting = race._raceType == RaceType::Drift;
    const bool againstClock = race._raceType == RaceType::Checkpoints;
    const int field = std::max(RankManager::instance->currentRacers, racer.rank);  // or a knock-out would read 4/3
    write(racingUI.rank, drifting ? "" : fmt::format("Pos {}/{}", racer.rank, field));
    write(racingUI.lap, lapText(race, racer));
    write(racingUI.currentLapTime, clockText(race, racer));
    write(racingUI.totalTime, againstClock ? "" : "Total " + racer.totalRaceTime);
    const std::string lastLap = racer.prevLapTime.empty() ? "Last --:--:--" : "Last " + racer.prevLapTime;
    write(racingUI.previousLapTime, againstClock ? "" : lastLap);
    const std::string bestKey = Statistics::bestTimeKey();
    // The best time comes from the stored preferences, not from this race's Statistics, so it can
    // be there before the first lap is done.
    write(racingUI.bestLapTime, prefs::has(bestKey) ? "Best " + prefs::getString(bestKey) : "Best --:--:--");
    if (drifting && driftpointcontroller) showDrift();
}

void RaceUI::showDrift() {
    const DriftPointController& score = *driftpointcontroller;
    write(driftUI.totalDriftPoints, grouped(score.totalDriftPoints) + " Pts");
    // Zero points and a multiplier of 1 are left blank, so these two labels appear only while a
    // drift is building up.
    write(driftUI.currentDriftPoints,
          score.currentDriftPoints > 0 ? "+ " + grouped(score.currentDriftPoints) + " Pts" : "");
    write(driftUI.driftMultiplier, score.driftMultiplier > 1 ? fmt::format("x {}", score.driftMultiplier) : "");
}

void RaceUI::showVehicle(const RaceVehicle& vehicle) {
    const VehicleUI& dash = vehicleUI;
    const std::string speed = fmt::format("{}{}", vehicle.currentSpeed, vehicle.unitName());
    for (const auto& label : {dash.currentSpeed, dash.speedText3D}) write(label, speed);
    for (const auto& label : {dash.currentGear, dash.gearText3D}) write(label, std::to_string(vehicle.currentGear));
    // The capacity runs from 0 to 1, as the fill does, so it needs no scaling.
    if (dash.nitroBar) dash.nitroBar->fillAmount = vehicle.nitroCapacity;
    if (!dash.needle) return;
    // With a minimum angle of 0 and a multiplier of 1, the needle turns one degree per unit of
    // speed: at 120 with a maximum of 240, the sweep is 0.5 and the angle 120. The sign is flipped
    // when the angle is applied.
    const float sweep = vehicle.currentSpeed / dash.maxNeedleAngle * dash.rotationMultiplier;
    dash.needle->setLocalAngles({0, 0, -lerp(dash.minNeedleAngle, dash.maxNeedleAngle, sweep)});
}

void RaceUI::showWrongWay() {
    const bool wrong = player->goingWrongway;
    // Written in both cases, so the warning goes away once the player turns round.
    write(racingUI.wrongwayText, wrong ? "Wrong Way!" : "");
    if (racingUI.wrongwayImage) racingUI.wrongwayImage->setEnabled(wrong);
    if (StuntMode_Manager::instance) StuntMode_Manager::instance->iswrongway = wrong;
}

void RaceUI::RefreshInRaceStandings() {
    // Rows are counted by totalRacers, whereas the position line in showRace uses currentRacers.
    const int racers = RankManager::instance->totalRacers;
    // A lone racer gets no standings at all, though the grid and the results still show one row.
    showFirstRows(racingUI.inRaceStandings, racers >= 2 ? racers : 0);
    showFirstRows(startingGrid, racers);
    showFirstRows(raceResults, racers);
}

// One routine fills all three tables, in the order of racerRanks. It writes text and colour only;
// which rows are visible is up to RefreshInRaceStandings.
void RaceUI::fillRows(Table table, Colour playerColour, Colour otherColour) {
    const std::vector<RacerInfoUI>& rows = table == Table::Grid        ? startingGrid
                                           : table == Table::Standings ? racingUI.inRaceStandings
                                                                       : raceResults;
    const std::vector<Ranker>& ranking = RankManager::instance->racerRanks;
    const bool withSpeeds = table != Table::Grid && RaceManager::instance->_raceType == RaceType::SpeedTrap;
    // Stops at the shorter list: spare rows keep their old text, and racers beyond the last row
    // are left out.
    for (std::size_t i = 0; i < std::min(rows.size(), ranking.size()); ++i) {
        const RacerInfoUI& row = rows[i];
        const Statistics& racer = *ranking[i].racer;
        const std::string& name = racer.racerDetails.racerName;
        // The standings keep the numbers of their rows; the grid and the results give each racer's rank.
        write(row.position, std::to_string(table == Table::Standings ? int(i) + 1 : racer.rank));
        write(row.name, withSpeeds ? fmt::format("{} [{} mph]", name, racer.speedRecord) : name);
        write(row.vehicleName, racer.racerDetails.vehicleName);
        write(row.bestLapTime, orNoTime(racer.bestLapTime));
        write(row.totalTime, outcomeText(ranking[i]));
        // The reward goes by the row's place, counted from 1, and not by racer.rank.
        write(row.PositionReward, std::to_string(RaceManager::instance->coinsFor(int(i) + 1)));
        // The reward label is not in this list and so keeps its own colour.
        for (const auto& text : {row.position, row.name, row.vehicleName, row.bestLapTime, row.totalTime}) {
            if (text) text->colour = racer.isPlayer() ? playerColour : otherColour;
        }
    }
}

}  // namespace kerb::Pelto
