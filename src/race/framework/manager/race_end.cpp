// How racers leave the race: knock-outs, eliminations, the finish and its rewards.
#include "engine/core/numbers.h"
#include "engine/platform/preferences.h"
#include "kits/tags.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/optional_parts.h"
#include "race/framework/replay/replay_manager.h"
#include "race/framework/standings/rank_manager.h"
#include "race/framework/standings/statistics.h"
#include "shell/player_data.h"

namespace kerb::Pelto {
namespace {

constexpr float finishShotSeconds = 3;

struct KnockoutTexts {
    const char *title, *reason, *suffix;
};

// Every type other than the two tested here reads as running out of time.
KnockoutTexts knockoutTexts(RaceType type) {
    if (type == RaceType::Elimination) return {"ELIMINATED", "You were eliminated from the race.", " eliminated."};
    if (type == RaceType::LapKnockout) return {"KNOCKED OUT", "You were knocked out of the race.", " knocked out."};
    return {"TIMED OUT", "You ran out of time.", " timed out."};
}

/// The name, if this is the first time that it is unlocked.
std::string unlockOnce(const std::string& name) {
    // An empty result means nothing new to announce, either because the row has no unlock or
    // because the player has it already.
    if (name.empty() || prefs::has(name)) return {};
    PlayerData::Unlock(name);
    return name;
}

}  // namespace

void RaceManager::onFrame() {
    if (_raceType != RaceType::Elimination || !raceStarted || raceCompleted)
        return;  // none after the player has finished
    // Counts down only in an elimination race under way. At zero the full time is set again, one
    // racer goes, and the list is checked for a winner.
    eliminationCounter -= time::delta();
    if (eliminationCounter > 0) return;

    eliminationCounter = eliminationTime;
    if (RankManager::instance->currentRacers > 1) KnockoutRacer(GetLastPlace());
    AllOpponentsEliminated();
}

// Ends the race only when the single racer left is the player.
void RaceManager::AllOpponentsEliminated() {
    std::erase_if(eliminationList, [](const Ref<Statistics>& racer) { return racer->knockedOut; });
    if (eliminationList.size() == 1 && eliminationList[0]->isPlayer()) eliminationList[0]->FinishRace();
}

// Ranks count from 1 and the list from 0, so with 4 racers left the last is at index 3. There must
// be at least one racer left.
Statistics& RaceManager::GetLastPlace() const {
    const RankManager& ranking = *RankManager::instance;
    return *ranking.racerRanks.at(ranking.currentRacers - 1).racer;
}

// The `knockedOut` mark outlasts this call: `AllOpponentsEliminated` drops racers by it, and
// `respawn` reads it to leave the racer on the pass-through layer set below.
void RaceManager::KnockoutRacer(Statistics& racer) {
    const KnockoutTexts texts = knockoutTexts(_raceType);
    racer.knockedOut = true;
    if (racer.isPlayer()) {
        SwitchRaceState(RaceState::KnockedOut);
        racer.AIMode();
        RaceUI::instance->SetFailRace(texts.title, texts.reason);
        if (ReplayManager::instance) ReplayManager::instance->StopRecording();
    }
    // The player's own way out is told by the fail panel.
    if (showRaceInfoMessages && !racer.isPlayer())
        RaceUI::instance->ShowRaceInfo(racer.racerDetails.racerName + texts.suffix);
    ChangeLayer(racer.object(), passThroughLayer());
    RankManager::instance->RefreshRacerCount();
}

// The rewards do not wait for the finish shot, which holds `EndRaceRoutine` for three seconds.
// Setting `raceCompleted` stops the elimination countdown and makes `PauseRace` do nothing.
void RaceManager::EndRace(int rank) {
    run(EndRaceRoutine());
    hide({RaceUI::instance->Minimappanel});
    raceCompleted = true;
    run(delayunlockcarpanel());
    CalculateRaceRewards(rank);
    if (ReplayManager::instance) ReplayManager::instance->StopRecording();
}

Routine RaceManager::EndRaceRoutine() {
    const Ref<RaceUI> ui = RaceUI::instance;
    ui->DisableRacePanelChildren();
    ui->SetFinishedText("RACE COMPLETED");
    hide({ui->PlayerControlPanel, ui->PlayerControlPanel_bike, ui->PlayerCameraforCar, ui->PlayerCamera});
    show(ui->Camera2);
    co_await seconds(finishShotSeconds);

    // From here the finish shot is undone: its camera and text go before the driving camera
    // returns and the results are shown.
    hide({ui->Camera2});
    ui->SetFinishedText("");
    showDrivingCamera();
    if (autoStartReplay) AutoStartReplay();
    SwitchRaceState(RaceState::Complete);
    if (ui->DragRaceMode) hide({player, RivalEnmeyObject});
}

void RaceManager::AutoStartReplay() {
    const Ref<ReplayManager> replay = ReplayManager::instance;
    // With no recorded frames there is nothing to play, and the results follow directly.
    if (!replay || replay->TotalFrames <= 0) return;
    RaceUI::instance->ScreenFadeOut(0.5f);
    _raceState = RaceState::Replay;  // the end routine switches to the results at once, so no panel need follow
    replay->startPlaying();
}

// Positions count from 1. With three rows, position 3 reads index 2, while 0 and 4 give no coins.
int RaceManager::coinsFor(int position) const {
    return position >= 1 && position <= int(raceRewards.size()) ? raceRewards[position - 1].currency : 0;
}

// A position without a row returns before the reward text is touched.
void RaceManager::CalculateRaceRewards(int position) {
    if (position < 1 || position > int(raceRewards.size())) return;
    const RaceRewards& reward = raceRewards[position - 1];
    std::string coins;
    if (reward.currency > 0) {
        // The `GameManager` is optional here: without it the doubling panel is skipped, but the
        // coins are still paid. `level_reward` is set before the panel opens.
        if (const auto level = GameManager::instance) {
            level->level_reward = reward.currency;
            level->OpenDoubleRewardPanel();
        }
        PlayerData::AddCurrency(reward.currency);
        coins = grouped(reward.currency);
    }
    // Unlocking returns the name only the first time, so a vehicle or track already owned reaches
    // the panel as an empty text.
    const std::string vehicle = unlockOnce(reward.vehicleUnlock);
    RaceUI::instance->SetRewardText(coins, vehicle, unlockOnce(reward.trackUnlock));
}

}  // namespace kerb::Pelto
