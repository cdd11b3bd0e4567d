#pragma once

#include "engine/scene/component.h"

namespace kerb::Pelto {

class ProgressTracker;
class Statistics;

struct Ranker {
    Ref<Statistics> racer;
    Ref<ProgressTracker> tracker;
    int finishOrder = 0;  // from 1; 0 until it finishes
};

/// Keeps the racers in order: by completion, by summed speed in a speed-trap race, by medal in a drift race.
class RankManager : public Component {
public:
    static inline Ref<RankManager> instance;

    std::vector<Ranker> racerRanks;  // every racer once: the best first, the knocked out last
    int totalRacers = 0;
    int currentRacers = 0;  // not knocked out

    void RefreshRacerCount();
    /// Sorts the racers and deals their ranks without waiting for the next round.
    void rankNow();
    /// Puts the racer behind those that finished before it and ahead of the rest.
    void noteFinish(Statistics& racer);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override { sort(); }
    void sort();
    void SetCarRank();

    int finishers_ = 0;
};

}  // namespace kerb::Pelto
