/*
 * Keeps several independent clocks for ads. Two count seconds, one in a routine and one on its own
 * thread, and raise canShowAd, which stays up until ResetTimer(); the third counts down play time
 * and restores the time scale.
 */
#include "services/ad_pacing.h"

#include <condition_variable>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/singleton.h"

namespace kerb {

void TimerChecker::onCreate() { claimLastingInstance(instance, *this); }

Routine TimerChecker::countSeconds() {
    while (true) {
        co_await realSeconds(1);
        if (AdsTimer <= float(++elapsedTime)) canShowAd = true;
    }
}

void TimerChecker::ResetTimer() {
    elapsedTime = 0;
    canShowAd = false;
}

void TimerClass::onCreate() { claimLastingInstance(Instance, *this); }

void TimerClass::onStart() {
    worker_ = std::jthread([this](std::stop_token stop) {
        // Guards nothing; the wait below just needs a lock to hold.
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleeper;  // unlike a plain sleep, it does not keep the game from quitting
        // False means a full second passed and counts; true means stop was asked for.
        while (!sleeper.wait_for(lock, stop, std::chrono::seconds(1), [&] { return stop.stop_requested(); })) {
            if (++elapsedTime >= AdsTimer) canShowAd = true;
        }
    });
}

void TimerClass::ResetTimer() {
    elapsedTime = 0;
    canShowAd = false;
}

void AdsCallingforOpenWorldGameplay::onCreate() {
    if (!instance) instance = *this;
}

void AdsCallingforOpenWorldGameplay::onFrame() {
    if (!CanCount || InMission || (currentTime -= time::delta()) > 0) return;
    currentTime = 0;
    // Stops the count, or the next frames would each book another ShowAd() during the second's
    // wait.
    CanCount = false;
    log::info("In Timer ADs");
    callAfter(1, [this] { ShowAd(); });
}

void AdsCallingforOpenWorldGameplay::ShowAd() {
    time::setScale(1);
    CanCount = true;
    currentTime = totalTime;
}

Routine AdsCallingforOpenWorldGameplay::WaitToShowAD() {
    constexpr float slowMotion = 0.1f, warningTime = 3;
    const time::BorrowedScale slowly(slowMotion);
    // Three real seconds at 0.1 are 0.3 seconds of play.
    co_await realSeconds(warningTime);
    ShowAd();
}

void ResumeAdsManager::onEnable() {
    if (prefs::getInt("ResumeCounter") == 1) prefs::setInt("ResumeCounter", 2);
}

}  // namespace kerb
