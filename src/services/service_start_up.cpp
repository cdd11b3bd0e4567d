/*
 * Starts the app services and the attribution service when their components start. For the app
 * services the path is a chain of callbacks: the dependency check leads to `startAppServices`, its
 * fetch to `FetchComplete`, and a successful fetch to `applyRemoteValues`. Any other outcome ends
 * the chain, and the settings keep the values they had.
 */
#include "services/service_start_up.h"

#include <climits>

#include "engine/core/log.h"
#include "services/ad_pacing.h"
#include "services/admob_ads_manager.h"
#include "services/backends/services.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

/// A value that is no number, or too large for one, leaves `setting` as it is.
template <class Number> void readWhole(const AppServices& app, std::string_view key, Number& setting) {
    // The fraction is dropped first, so 45.9 is read as 45. NaN fails both comparisons below, and
    // the range is checked before the cast because converting a double that does not fit is
    // undefined.
    const double value = std::trunc(app.remoteNumber(key));
    if (value >= INT_MIN && value <= INT_MAX) setting = Number(value);
}

void applyRemoteValues() {
    const AppServices& app = *services().app;
    log::info("Remote data loaded and ready for use. Last fetch time {0}.", app.lastFetchTime());
    // The pacing and the ads manager are looked up separately, so if one is absent the other still
    // gets its values.
    if (const auto pacing = TimerChecker::instance) {
        readWhole(app, "Min_Ads_Interval", pacing->AdsTimer);
        readWhole(app, "Forced_Ads_Interval", pacing->GamePlayAdInterval);
        readWhole(app, "OpenWorld_Rewarded_Car", pacing->openWorldRewardedCarRemoteValue);
    }
    if (const auto ads = MaxAdsManager::Instance) {
        ads->admobAdsManager->isShowAdmobAppOpenAd = app.remoteFlag("show_open_ad_admob");
        ads->admobAdsManager->isShowAdmobAdaptiveBannerAd = app.remoteFlag("show_adaptive_banner_ad_admob");
        ads->admobAdsManager->isShowAdmobMrecBannerAd = app.remoteFlag("show_mrec_ad_admob");
        ads->shouldSendTrackCustomIAPEvent = app.remoteFlag("send_custom_iap_event");
    }
}

void FetchComplete(AppServices::FetchStatus status) {
    switch (status) {
        case AppServices::FetchStatus::Success: return services().app->activate(applyRemoteValues);
        case AppServices::FetchStatus::Pending: return log::error("Retrieval hasn't finished.");
        case AppServices::FetchStatus::Failure:
            return log::error("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", "Failure");
    }
}

/// On a worker thread: it may touch nothing of the scene.
void startAppServices(AppServices& app) {
    // Crash reports are turned on before the fetch and the push listener, so that they cover those
    // as well.
    app.enableCrashReports(/*uncaughtIsFatal=*/true);
    log::info("Fetching data...");
    app.fetch(/*cacheSeconds=*/0, FetchComplete);
    app.listenForPush([](const std::string&) { log::info("Token Received"); },
                      [](const std::string& message) { log::info("Notification Received{}", message); });
}

}  // namespace

void FirebaseManager::onStart() {
    // The flag is fetched here, before the check begins, so the callback holds only the shared
    // flag and never reaches for the manager. It is null if there is no manager.
    const auto ready = MaxAdsManager::Instance ? MaxAdsManager::Instance->isFirebaseInitialized : nullptr;
    services().app->checkDependencies(
        [app = services().app, ready](AppServices::Readiness readiness, const std::string& error) {
            switch (readiness) {
                case AppServices::Readiness::Cancelled: return log::error("Firebase initialization task was canceled.");
                case AppServices::Readiness::Faulted:
                    return log::error("Firebase initialization encountered an error: {}", error);
                case AppServices::Readiness::Unavailable: return;
                case AppServices::Readiness::Available: break;
            }
            // Set before the services start, and only when the dependencies are available. After
            // each of the other results it keeps its initial false.
            if (ready) *ready = true;
            startAppServices(*app);
        });
}

void SolarEngineIntergration::onStart() {
    Attribution& attribution = *services().attribution;
    // `currentAppKey` was copied from `appKey_Android` in `onCreate`, so a key changed after that
    // has no effect here. Both calls must get the same key.
    attribution.preInitialise(currentAppKey);
    attribution.initialise(currentAppKey, userCode, {.debug = isDebug});
    if (isDebug) log::error("Distinct Id{}", attribution.distinctId());
}

}  // namespace kerb
