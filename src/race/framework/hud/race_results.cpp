// The race interface's results screens. The coins are already paid; these show them and book the wins.
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/replay/replay_manager.h"
#include "race/framework/scoring/drift_point_controller.h"
#include "race/framework/standings/statistics.h"
#include "shell/data_handler.h"

namespace kerb::Pelto {
namespace {

constexpr int podium = 3;
constexpr int dragWinsGoal = 10, lastDragLevel = 39;

}  // namespace

const char* ordinalSuffix(int position) {
    return position == 1 ? " st" : position == 2 ? " nd" : position == 3 ? " rd" : " th";
}

void RaceUI::showRaceResults(const RaceManager& race) {
    // `onFrame` calls this each frame while the race is complete, so all that it does must bear
    // repeating.
    fillRows(Table::Results, colours::green, colours::white);
    showPlacing(race);
    const Ref<ReplayManager> replay = ReplayManager::instance;
    // The player's vehicle is hidden behind the results, but a replay that is playing still needs
    // it.
    if (!replay || replay->replayState != ReplayManager::ReplayState::Playing) hide({race.player});
}

void RaceUI::showPlacing(const RaceManager& race) {
    const int rank = player->rank;
    const bool won = rank == 1;
    write(Positiontext, std::to_string(rank));
    write(postfixe_text, ordinalSuffix(rank));
    // This changes the figure shown, not what is paid: 500 coins read as 1000 once
    // `GameManager::payAgain` has set the flag.
    const int factor = gameManager && gameManager->RewardDoubled ? 2 : 1;
    // From fourth place down the text keeps what it held.
    if (rank <= podium) write(winrewardtext, std::to_string(race.coinsFor(rank) * factor));
    if (rank == 2 && DragRaceMode) log::error("DrageRaceMode.................True");
    if (rank == 2 && !DragRaceMode) log::info("NoDrageRaceMode.................False");
    show(raceon_inner, won);
    show(upgrade_inner, !won);

    if (won && gameManager) {
        const DataHandler& data = *DataHandler::Instance;
        // Setting 1 again on later frames changes nothing, so these marks need no guard of their
        // own.
        if (WonInDesert) data.WonInDesert.set(1);
        if (WonInEgyptian) data.WonInEgyptian.set(1);
        if (WonInStadium) data.WonInStadium.set(1);
    }
    // Blank from third place down, and in a drag race from second down.
    if (rank >= podium || (DragRaceMode && !won)) write(RewardText, " ");
    if (!DragRaceMode) return;
    show(nextbtn, won);
    show(restartbtn, !won);
    // From here on a drag winner and a loser part: the lines below are for the loser.
    if (won) return bookDragWin();
    hide({Rewardheading});
    show(UpgradeCarbtn);
}

void RaceUI::bookDragWin() {
    // `exchange` hands back the old value, so the first call gets through and later frames stop
    // here. Without it the win would be booked again on each frame that the results show.
    if (std::exchange(IsComplete, true)) return;
    show(Upgradecarbtnfailpanel);
    const DataHandler& data = *DataHandler::Instance;
    data.Win10TimesInDragRaceMode.raise(dragWinsGoal);
    // A win opens a new level only when the newest one was played. With both at 38 the unlocked
    // level becomes 39, and there it stops; winning level 5 again with 38 unlocked changes
    // nothing.
    if (data.CurrentLevel() == data.UnlockLevel() && data.UnlockLevel() < lastDragLevel) data.UnlockLevel.add(1);
}

void RaceUI::showDriftResults() {
    // Without a drift controller on the player's vehicle the texts and medals stay as they are.
    if (!driftpointcontroller) return;
    const DriftPointController& score = *driftpointcontroller;
    write(driftResults.totalPoints, "Total Points : " + grouped(score.totalDriftPoints));
    write(driftResults.driftRaceTime, "Time : " + player->totalRaceTime);
    write(driftResults.bestDrift, "Best Drift : " + grouped(score.bestDrift) + " pts");
    write(driftResults.longestDrift, "Longest Drift : " + fixed(score.longestDrift, 2) + " s");
    int place = 0;
    for (const Ref<Image>& medal : {driftResults.gold, driftResults.silver, driftResults.bronze}) {
        ++place;
        // One medal shows at a time. Everyone from third place down gets bronze: rank 5 is cut to
        // 3, which matches the third image.
        if (medal) medal->object().setActive(place == std::min(player->rank, podium));
    }
}

}  // namespace kerb::Pelto
