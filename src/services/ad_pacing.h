#pragma once

#include <atomic>
#include <thread>

#include "engine/scene/component.h"

namespace kerb {

/// Says when the next full-screen ad may show, and carries the city's two remote values. It lives for the whole run.
class TimerChecker : public Component {
public:
    static inline Ref<TimerChecker> instance;

    float AdsTimer = 15;                      // real seconds between ads
    int GamePlayAdInterval = 30;              // seconds of play between the city's ad breaks
    int openWorldRewardedCarRemoteValue = 0;  // parked cars that the player may take without an ad
    bool canShowAd = false;

    void ResetTimer();

private:
    void onCreate() override;
    void onStart() override { run(countSeconds()); }
    Routine countSeconds();

    int elapsedTime = 0;
};

/// The same count by the wall clock, on a thread of its own. It lives for the whole run.
class TimerClass : public Component {
public:
    static inline Ref<TimerClass> Instance;

    int AdsTimer = 15;  // seconds
    std::atomic<int> elapsedTime = 0;
    std::atomic<bool> canShowAd = false;

    void ResetTimer();

private:
    void onCreate() override;
    void onStart() override;

    std::jthread worker_;  // last, so that it has ended before what it writes is gone
};

/// Puts the time scale back to 1 after every fifteen seconds of play.
class AdsCallingforOpenWorldGameplay : public Component {
public:
    static inline Ref<AdsCallingforOpenWorldGameplay> instance;
    static constexpr float totalTime = 15;

    bool InMission = false;

    /// Slows the game for three real seconds, and then starts the count afresh.
    Routine WaitToShowAD();

private:
    void onCreate() override;
    void onFrame() override;
    void ShowAd();

    float currentTime = 0;
    bool CanCount = true;
};

/// Moves the stored resume counter on from 1 to 2.
class ResumeAdsManager : public Component {
    void onEnable() override;
};

}  // namespace kerb
