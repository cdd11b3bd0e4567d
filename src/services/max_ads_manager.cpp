// The manager's life and its web pages. Its ads and records are in ads/.
#include "services/max_ads_manager.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/singleton.h"
#include "services/backends/services.h"
#include "shell/data_handler.h"

namespace kerb {

void MaxAdsManager::onCreate() {
    if (!claimLastingInstance(Instance, *this)) return;
    device().keepScreenAwake(true);
    log::setEnabled(logsEnabled);
}

void MaxAdsManager::onStart() {
    services().mediation->setPrivacy(/*hasConsent=*/true, /*doNotSell=*/false);
    services().mediation->initialise([self = Ref(*this)] {
        self->isMaxSdkInit = true;
        self->setUpAppOpenAd();
        self->setUpBanners();
        self->setUpInterstitials();
        self->setUpRewardedAd();
    });
}

void MaxAdsManager::onApplicationPause(bool paused) {
    if (isSplashScreen || (DataHandler::Instance && !DataHandler::Instance->IsTutorialCompleted())) return;
    if (paused) {
        if (!isMaxSdkInit) return;
        HideMaxRightBanner();
        HideMaxLeftBanner();
        if (isMrecBannerActive) HideMaxMRecBanner();
        return;
    }
    isMrecBannerActive ? ShowMaxMRecBanner() : ShowMaxLeftBanner();
    ShowMaxRightBanner();
    // A return from the player's own trip away earns an ad; the return from that ad, or any of ours, does not.
    appOpenAdCounter = 1 - appOpenAdCounter;
    if (appOpenAdCounter == 1) ShowMaxInterstitialAd();
}

void MaxAdsManager::OpenRateUs() {
    device().openUrl(fmt::format("{}/store/apps/details?id={}", storeUrl, app::identifier));
}
void MaxAdsManager::OpenMoreGames() { device().openUrl(moreGamesPlaystoreUrl); }
void MaxAdsManager::OpenPrivacyPolicy() { device().openUrl(privacyUrl); }

}  // namespace kerb
