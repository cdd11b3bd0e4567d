/*
 * Ties small effects to the enabling of a panel or button. Opening one swaps the ad banners,
 * starts a delayed close or starts a picture cycle, and the banner swap is undone on disabling.
 */
#include "services/ad_hooks.h"

#include "engine/core/log.h"
#include "services/max_ads_manager.h"

namespace kerb {

void NativeBannerAdSCript::onEnable() {
    const auto ads = MaxAdsManager::Instance;
    if (!ads) return;
    ads->isMrecBannerActive = true;
    ads->ShowMaxMRecBanner();
    ads->HideMaxLeftBanner();
}

void NativeBannerAdSCript::onDisable() {
    const auto ads = MaxAdsManager::Instance;
    if (!ads) return;
    ads->isMrecBannerActive = false;
    ads->ShowMaxLeftBanner();
    ads->HideMaxMRecBanner();
}

Routine DisablePanel::closeLater() {
    // Real time, so that the panel closes even while the game is paused.
    co_await realSeconds(disableTime);
    object().setActive(false);
}

Routine RewardedBuyButtonSpritesHandler::cycle() {
    // An empty list would break front() and the modulo below.
    if (rewardedBuyButtonSprites.empty()) co_return;
    rewardedBuyButtonImage->sprite = rewardedBuyButtonSprites.front();
    while (true) {
        co_await seconds(waitTimeToChangeSprite);
        currentSpriteIndex = (currentSpriteIndex + 1) % rewardedBuyButtonSprites.size();
        rewardedBuyButtonImage->sprite = rewardedBuyButtonSprites[currentSpriteIndex];
    }
}

void ShowAD::onEnable() {
    if (_adToShow == ADToShow::RectBanner) log::info("OnEnable");
}

}  // namespace kerb
