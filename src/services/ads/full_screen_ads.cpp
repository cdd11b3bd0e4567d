/*
 * Loads app-open, interstitial and rewarded ads ahead of time, shows one if it is ready, and loads
 * again once it is hidden or fails to display. The setUp methods subscribe to the mediation events
 * and, through listenToFullScreen, start the first load. Showing goes through showIfReady, which
 * puts up the loading screen; the hidden or displayFailed event takes it down again. Failed loads
 * are retried after a growing wait for interstitials and rewarded ads.
 */
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "services/ad_breaks/ad_break_timer.h"
#include "services/ad_pacing.h"
#include "services/admob_ads_manager.h"
#include "services/backends/services.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

constexpr int mostDoublings = 6;  // of the wait between failed loads: 64 s

AdMediation& mediation() { return *services().mediation; }

bool adIsDue() { return TimerChecker::instance->canShowAd && device().online(); }

// The handler keeps only the pointer, so the text must outlive it, as the string literals passed
// here do.
std::function<void(const std::string&)> complain(const char* opening) {
    return [opening](const std::string& errorCode) { log::error("{}{}", opening, errorCode); };
}

}  // namespace

void MaxAdsManager::setUpAppOpenAd() { listenToFullScreen(AdFormat::AppOpen, &MaxAdsManager::loadAppOpenAd); }

void MaxAdsManager::setUpInterstitials() {
    AdMediation::Events& events = mediation().events(AdFormat::Interstitial);
    events.loaded.add([] { log::info("Interstitial loaded"); });
    events.loadFailed.add(complain("Interstitial failed to load with error code: "));
    events.displayFailed.add(complain("Interstitial failed to display with error code: "));
    // Has to come before listenToFullScreen, which starts the first load, so that a failure of
    // that load is already listened for.
    retryFailedLoads(AdFormat::Interstitial, interstitialRetryAttempt, &MaxAdsManager::LoadMaxInterstitial);
    listenToFullScreen(AdFormat::Interstitial, &MaxAdsManager::LoadMaxInterstitial);
}

void MaxAdsManager::setUpRewardedAd() {
    AdMediation::Events& events = mediation().events(AdFormat::Rewarded);
    events.loadFailed.add(complain("Rewarded ad failed to load with error code: "));
    events.displayFailed.add(complain("Rewarded ad failed to display with error code: "));
    events.rewarded.add(*this, [this] {
        // The callback is taken out before it is called, so a repeated event pays nothing more,
        // and a callback that stores a new reward does not have it wiped afterwards.
        if (const auto reward = std::exchange(RewardedAd_SuccessCallBackAction, {})) reward();
    });
    retryFailedLoads(AdFormat::Rewarded, rewardedRetryAttempt, &MaxAdsManager::LoadMaxRewardedAd);
    listenToFullScreen(AdFormat::Rewarded, &MaxAdsManager::LoadMaxRewardedAd);
}

void MaxAdsManager::listenToFullScreen(AdFormat format, Reload reload) {
    AdMediation::Events& events = mediation().events(format);
    events.hidden.add(*this, [=, this] {
        if (adLoadingScreen) adLoadingScreen->setActive(false);
        // Both timers restart after a full-screen ad of any kind closes, rewarded ones included. A
        // failed display leaves them alone, since no ad was seen.
        if (TimerChecker::instance) TimerChecker::instance->ResetTimer();
        if (GameplayForcedAdScript::instance) GameplayForcedAdScript::instance->ResetTimer();
        (this->*reload)();
    });
    events.displayFailed.add(*this, [=, this](const std::string&) {
        abandonFullScreenAd();
        (this->*reload)();
    });
    recordRevenue(format);
    (this->*reload)();
}

// The handlers keep a reference to attempts, so it must live as long as they do; a caller's local
// variable would dangle.
void MaxAdsManager::retryFailedLoads(AdFormat format, int& attempts, Reload reload) {
    AdMediation::Events& events = mediation().events(format);
    events.loaded.add(*this, [&attempts] { attempts = 0; });
    // One retry at a time: each reloads every unit of the kind, so a retry for each failure would multiply.
    events.loadFailed.add(*this, [=, this, &attempts, retry = std::make_shared<Job>()](const std::string&) {
        // Leaves before attempts is raised, so several units failing during one wait count as a
        // single failure.
        if (retry->running()) return;
        // The first failure waits 1 << 1 = 2 s, the next 4 s, and the sixth and later ones 1 << 6
        // = 64 s. A successful load starts the count again.
        const int wait = 1 << std::min(++attempts, mostDoublings);
        *retry = callAfter(float(wait), [=, this] { (this->*reload)(); });
    });
}

void MaxAdsManager::loadAppOpenAd() { mediation().load(AdFormat::AppOpen, maxAdIds.max_AppOpen_AdUnitId); }

void MaxAdsManager::LoadMaxRewardedAd() { mediation().load(AdFormat::Rewarded, maxAdIds.max_Rewarded_AdUnitId); }

void MaxAdsManager::LoadMaxInterstitial() {
    for (const auto& unit : {maxAdIds.max_Interstitial_AdUnitId, maxAdIds.max_BackFill_Interstitial_AdUnitId,
                             maxAdIds.max_Forced_Interstitial_AdUnitId}) {
        // Units that still hold a ready ad are skipped, so the reload after one interstitial does
        // not ask again for the others.
        if (!mediation().ready(unit)) mediation().load(AdFormat::Interstitial, unit);
    }
}

void MaxAdsManager::beginFullScreenAd() {
    appOpenAdCounter = 1;
    if (adLoadingScreen) adLoadingScreen->setActive(true);
}

// Undoes beginFullScreenAd when the ad could not be displayed, the counter included.
void MaxAdsManager::abandonFullScreenAd() {
    appOpenAdCounter = 0;
    if (adLoadingScreen) adLoadingScreen->setActive(false);
}

bool MaxAdsManager::showIfReady(AdFormat format, const std::string& unit, std::string_view complaint,
                                std::function<void()> reward) {
    if (!mediation().ready(unit)) {
        log::info("{}", complaint);
        return false;
    }
    // This and the stored reward come before show, so that an event raised during that call
    // already finds the loading screen and the callback in place.
    beginFullScreenAd();
    if (reward) RewardedAd_SuccessCallBackAction = std::move(reward);
    mediation().show(format, unit);
    return true;
}

void MaxAdsManager::ShowMaxInterstitialAd() {
    // An ad that is not due ends here without touching either unit. The backfill unit is tried
    // only when an ad is due and the main unit is not ready.
    if (!adIsDue() ||
        showIfReady(AdFormat::Interstitial, maxAdIds.max_Interstitial_AdUnitId, "Max Interstitial Ad Not Ready Yet"))
        return;
    showIfReady(AdFormat::Interstitial, maxAdIds.max_BackFill_Interstitial_AdUnitId,
                "Max BackFill Interstitial Ad Not Ready Yet");
}

void MaxAdsManager::ShowMaxForcedAd() {
    if (adIsDue())
        showIfReady(AdFormat::Interstitial, maxAdIds.max_Forced_Interstitial_AdUnitId, "Max Forced Ad Not Ready Yet");
}

void MaxAdsManager::ShowAppOpenAd(bool isFirstTimeAppOpenAd) {
    if (!isFirstTimeAppOpenAd && !TimerChecker::instance->canShowAd) return;
    if (admobAdsManager->isShowAdmobAppOpenAd) return admobAdsManager->ShowAdmobAppOpenAd();
    // App-open ads have no retry after a failed load, so finding none ready is also the moment to
    // ask for another.
    if (adIsDue() && !showIfReady(AdFormat::AppOpen, maxAdIds.max_AppOpen_AdUnitId, "Max AppOpen Ad Not Ready Yet"))
        loadAppOpenAd();
}

void MaxAdsManager::ShowMaxRewardedAd(std::function<void()> reward) {
    if (!device().online()) {
        log::error("Internet Not Connected");
    } else if (showIfReady(AdFormat::Rewarded, maxAdIds.max_Rewarded_AdUnitId, "Max Rewarded Ad Not Ready Yet",
                           std::move(reward))) {
        return;
    }
    // Reached when offline or when no ad is ready; the reward is then dropped without being
    // called.
    rewardedVideoNotAvailableScreen->setActive(true);
}

void MaxAdsManager::ShowMaxRewardedAd(Referent& owner, std::function<void()> reward) {
    // The owner is checked when the reward is paid, not when the ad starts, so an owner that goes
    // away during the ad is not called back.
    ShowMaxRewardedAd([owner = Ref(owner), reward = std::move(reward)] {
        if (owner) reward();
    });
}

}  // namespace kerb
