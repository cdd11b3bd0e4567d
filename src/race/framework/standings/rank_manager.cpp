/*
 * Holds the racers in order and deals their ranks from it. The list is sorted every frame, but the
 * ranks follow on a half-second beat, or at once through rankNow when racers join or finish. A
 * drift race is the exception: there the rank is a medal earned by the racer's own points,
 * whatever its place in the list.
 */
#include "race/framework/standings/rank_manager.h"

#include "engine/scene/find.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/scoring/drift_point_controller.h"
#include "race/framework/standings/progress_tracker.h"
#include "race/framework/standings/statistics.h"
#include "shell/data_handler.h"

namespace kerb::Pelto {
namespace {

constexpr float firstRankDelay = 0.1f, rankInterval = 0.5f;  // seconds
constexpr float finishersScore = 1000;                       // beyond any percentage that those still racing can reach

/// Higher is better. Equal scores keep the order that they had.
float score(const Ranker& entry, RaceType type) {
    if (entry.racer->knockedOut) return -infinity;
    if (type == RaceType::SpeedTrap) return entry.racer->speedRecord;
    // The first to finish scores 999 and the second 998, so both stay ahead of a racer at 87.5
    // percent.
    return entry.finishOrder > 0 ? finishersScore - float(entry.finishOrder) : entry.tracker->raceCompletion;
}

// Returns 1 for gold, 2 for silver, 3 for bronze and 4 below that. A racer without a drift
// controller counts as having no points.
int driftMedal(const Statistics& racer, const RaceManager& race) {
    const auto scorer = racer.get<DriftPointController>();
    const float points = scorer ? scorer->totalDriftPoints : 0;
    if (points >= race.goldDriftPoints) return 1;
    if (points >= race.silverDriftPoints) return 2;
    return points >= race.bronzeDriftPoints ? 3 : 4;
}

}  // namespace

void RankManager::onCreate() {
    instance = *this;
    DataHandler::Instance->ModeCheck.set(0);
}

void RankManager::onStart() {
    callEvery(firstRankDelay, rankInterval, [this] { SetCarRank(); });
}

void RankManager::RefreshRacerCount() {
    for (const Ref<Statistics>& racer : findAll<Statistics>()) {
        // Racers already listed keep their entry, and with it their finish order, so this can be
        // called again whenever racers are added.
        const bool listed = std::ranges::find(racerRanks, racer, &Ranker::racer) != racerRanks.end();
        if (!listed && racer->enabled()) racerRanks.push_back({racer, racer->get<ProgressTracker>()});
    }
    rankNow();
}

void RankManager::noteFinish(Statistics& racer) {
    // The drift that is open at the finish counts towards the medal that is about to be paid.
    if (const auto scorer = racer.get<DriftPointController>()) scorer->bankFinalDrift();
    for (Ranker& entry : racerRanks) {
        // A second call would move the racer to a later number; FinishRace prevents that by
        // returning early once the racer has finished.
        if (entry.racer.get() == &racer) entry.finishOrder = ++finishers_;
    }
    rankNow();
}

void RankManager::rankNow() {
    sort();
    SetCarRank();
}

void RankManager::sort() {
    // Must come before the sort, because score reads through both references.
    std::erase_if(racerRanks, [](const Ranker& entry) { return !entry.racer || !entry.tracker; });
    const RaceType type = RaceManager::instance->_raceType;
    std::ranges::stable_sort(racerRanks, std::greater(), [&](const Ranker& entry) { return score(entry, type); });
    totalRacers = int(racerRanks.size());
    currentRacers =
        int(std::ranges::count_if(racerRanks, [](const Ranker& entry) { return !entry.racer->knockedOut; }));
}

void RankManager::SetCarRank() {
    const RaceManager& race = *RaceManager::instance;
    int place = 0;
    for (const Ranker& entry : racerRanks) {
        ++place;
        // The timer can land between two sorts, after a racer has gone, so the reference is tested
        // again.
        if (entry.racer) entry.racer->rank = race._raceType == RaceType::Drift ? driftMedal(*entry.racer, race) : place;
    }
}

}  // namespace kerb::Pelto
