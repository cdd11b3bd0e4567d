#pragma once

#include <atomic>

#include "engine/scene/component.h"
#include "services/backends/ad_mediation.h"

namespace kerb {

class AdmobAdsManager;

struct MaxAdIds {
    std::string max_AppOpen_AdUnitId = "ENTER_MAX_AppOpen_AD_UNIT_ID_HERE";
    std::string max_RightBanner_AdUnitId = "ENTER_MAX_RIGHT_BANNER_AD_UNIT_ID_HERE";
    std::string max_LeftBanner_AdUnitId = "ENTER_MAX_LEFT_BANNER_AD_UNIT_ID_HERE";
    std::string max_MrecBanner_AdUnitId = "ENTER_MAX_MREC_BANNER_AD_UNIT_ID_HERE";
    std::string max_Interstitial_AdUnitId = "ENTER_MAX_Interstitial_AD_UNIT_ID_HERE";
    std::string max_BackFill_Interstitial_AdUnitId = "ENTER_MAX_BackFill_Interstitial_AD_UNIT_ID_HERE";
    std::string max_Forced_Interstitial_AdUnitId = "ENTER_MAX_Forced_Interstitial_AD_UNIT_ID_HERE";
    std::string max_Rewarded_AdUnitId = "ENTER_MAX_REWARD_AD_UNIT_ID_HERE";
};

/// The one way in to ads, named analytics events and the game's web pages. It lives for the whole run.
class MaxAdsManager : public Component {
public:
    static inline Ref<MaxAdsManager> Instance;

    MaxAdIds maxAdIds;
    AdPosition max_RightBanner_AdPosition{}, max_LeftBannerAd_Position{}, max_MrecBannerAd_Position{};
    Colour Bg_Color{0, 0, 0, 0.2f};
    std::string storeUrl;
    std::string moreGamesPlaystoreUrl = "YOUR_MORE_GAMES_URL";
    std::string privacyUrl = "YOUR_PRIVACY_POLICY_URL";
    bool logsEnabled = true;      // for the whole application
    Ref<Object> adLoadingScreen;  // covers the game from the request for a full-screen ad until it closes
    Ref<Object> rewardedVideoNotAvailableScreen;
    Ref<AdmobAdsManager> admobAdsManager;

    bool isSplashScreen = true;
    bool isMrecBannerActive = false;
    bool shouldSendTrackCustomIAPEvent = false, customIAPEventSentThisSession = false;
    /// Shared, because a worker thread sets it and may not follow a `Ref` to get here.
    const std::shared_ptr<std::atomic<bool>> isFirebaseInitialized = std::make_shared<std::atomic<bool>>();

    // Full-screen ads. All but the rewarded one wait for `TimerChecker` to allow them.
    void ShowMaxInterstitialAd();
    void ShowMaxForcedAd();
    void ShowAppOpenAd(bool isFirstTimeAppOpenAd);
    /// `reward` runs once if the ad is watched, while it is still up. The last caller wins.
    void ShowMaxRewardedAd(std::function<void()> reward);
    /// The same, for a reward that is void once `owner` is gone; it may capture the owner.
    void ShowMaxRewardedAd(Referent& owner, std::function<void()> reward);
    /// Marks the coming pause as our own ad's, and raises the cover.
    void beginFullScreenAd();
    /// Undoes that for an ad that did not come up after all.
    void abandonFullScreenAd();

    void ShowMaxLeftBanner();
    void HideMaxLeftBanner();
    void ShowMaxRightBanner();
    void HideMaxRightBanner();
    void ShowMaxMRecBanner();
    void HideMaxMRecBanner();

    /// Dropped unless the app services are ready and the name is 1 to 40 letters, digits and underscores.
    void CallingFireBaseEvent(const std::string& name);
    void TrackCustomIAPEvent(std::string productId, std::string productName, std::string currencyType, double payAmount,
                             std::string orderId, int productNum);

    void OpenRateUs();
    void OpenMoreGames();
    void OpenPrivacyPolicy();

private:
    void onCreate() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;

    using Reload = void (MaxAdsManager::*)();

    void setUpAppOpenAd();
    void setUpInterstitials();
    void setUpRewardedAd();
    void listenToFullScreen(AdFormat format, Reload reload);
    void retryFailedLoads(AdFormat format, int& attempts, Reload reload);
    /// A reward is held from before the show, so that an ad which rewards at once still finds it.
    bool showIfReady(AdFormat format, const std::string& unit, std::string_view complaint,
                     std::function<void()> reward = {});
    void loadAppOpenAd();
    void LoadMaxInterstitial();
    void LoadMaxRewardedAd();

    void setUpBanners();
    void createBanner(const std::string& unit, AdPosition position, bool fixedSize);

    void recordRevenue(AdFormat format);
    void customFirebaseAdImpression(const std::optional<AdImpression>& adInfo);
    void FirebaseMaxAdImpressionEvent(const std::optional<AdImpression>& adInfo);
    bool canLogImpression(const std::optional<AdImpression>& adInfo) const;

    std::function<void()> RewardedAd_SuccessCallBackAction;
    int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0;  // failed loads in a row
    int appOpenAdCounter = 0;  // 1 while the next return from the background is from our own ad
    bool isMaxSdkInit = false;
};

}  // namespace kerb
