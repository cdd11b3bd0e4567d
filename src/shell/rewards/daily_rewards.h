#pragma once

#include "engine/core/event.h"
#include "engine/platform/device.h"
#include "engine/scene/find.h"
#include "engine/scene/singleton.h"
#include "engine/ui/graphics.h"
#include "shell/stored_time.h"

namespace kerb {

/// What one day of the calendar gives.
struct Reward {
    std::string unit;
    int reward = 0;
    Sprite sprite;
};

/// Hours, minutes and seconds: 23:59:07. Whole days are left out.
std::string GetFormattedTime(Ticks span);

/// The one instance of a calendar, and its clock.
template <class Calendar> class DailyRewardsCore : public Component {
public:
    static inline Ref<Calendar> _instance;

    bool isSingleton = true;  // outlives its scene
    Moment now;
    bool isInitialized = false;
    Event<> onInitialize;

    /// Makes a bare one if the scene has none.
    static Calendar& instance() {
        if (!_instance) _instance = findFirst<Calendar>();
        if (!_instance) _instance = Object::create("DailyRewards").add<Calendar>();
        return *_instance;
    }

    void InitializeDate() {
        RefreshTime();
        isInitialized = true;
    }
    void RefreshTime() { now = device().utcNow(); }
    /// Runs on real time, so the countdown goes on under a pause.
    void TickTime() {
        if (isInitialized) now += std::chrono::round<Ticks>(std::chrono::duration<double>(time::realDelta()));
    }

private:
    void onCreate() override {
        if (claimInstance(_instance, static_cast<Calendar&>(*this)) && isSingleton) object().keepAcrossLoads();
    }
};

/// One reward a day, in sequence. Missing a day starts the sequence again.
class DailyRewards : public DailyRewardsCore<DailyRewards> {
public:
    static const char* GetLastRewardKey() { return LAST_REWARD; }
    static const char* GetLastRewardTimeKey() { return LAST_REWARD_TIME; }
    static const char* GetDebugTimeKey() { return DEBUG_TIME; }

    std::vector<Reward> rewards;
    bool keepOpen = true;  // the panel opens at the start even with nothing to claim
    Event<int> onClaimPrize;

    // Days count from 1; 0 is none.
    int availableReward = 0, lastReward = 0;
    Moment lastRewardTime = earliestMoment;
    Ticks debugTime{};  // added to the clock

    void InitializeTimer();
    void LoadDebugTime();
    /// Works the state out afresh from the store and the clock.
    void CheckRewards();
    void ClaimPrize();
    /// Until the next reward.
    Ticks GetTimeDifference() const;
    const Reward& GetReward(int day) const { return rewards.at(day - 1); }
    /// Forgets every claim.
    void Reset();

private:
    static constexpr char LAST_REWARD[] = "LastReward";
    static constexpr char LAST_REWARD_TIME[] = "LastRewardTime";
    static constexpr char DEBUG_TIME[] = "DebugTime";

    void onStart() override { InitializeTimer(); }
    void onApplicationPause(bool paused) override;
};

/// Keeps a total of all that the calendar has paid.
class IntegrationDailyRewards : public Component {
    void onEnable() override;
    void onDisable() override;
    void count(int day);
};

}  // namespace kerb
