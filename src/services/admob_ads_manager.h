#pragma once

#include "engine/scene/component.h"
#include "services/backends/display_ads.h"

namespace kerb {

/// Serves the app-open ad and the banner from the display-ad service, when the remote flags hand them to it.
class AdmobAdsManager : public Component {
public:
    std::string applicationId;
    std::string appOpen_AdUnitId, topBanner_AdUnitId, mediumBanner_AdUnitId;
    AdPosition topBannerAdPostion{}, mediumBannerAdPostion{};
    bool enableTestAds = false;
    bool isShowAdmobAppOpenAd = false, isShowAdmobAdaptiveBannerAd = false, isShowAdmobMrecBannerAd = false;

    void InitializeGoogleMobileAds();

    void ShowAdmobAppOpenAd();
    void LoadAdmobAppOpenAd();

    void ShowAdmobAdaptiveBannerAd() { _bannerView ? _bannerView->show() : LoadAdmobAdaptiveBanner(); }
    void LoadAdmobAdaptiveBanner();
    void CreateAdaptiveBannerView(AdPosition position);
    void HideAdmobAdaptiveBannerAd();
    void DestroyAdmobAdaptiveBannerAd();

    void ShowAdmobMediumBannerAd() { _bannerView_Medium ? _bannerView_Medium->show() : LoadAdmobMediumBanner(); }
    void LoadAdmobMediumBanner();
    void CreateMediumBannerView(AdPosition position);
    void HideAdmobMediumBannerAd();
    void DestroyAdmobMediumBannerAd();

private:
    void onStart() override;
    std::shared_ptr<DisplayAd> createBanner(AdFormat format, const std::string& unit, AdPosition position);
    void SolarAdmobAdImpressionEvent(const std::string& unit, const std::optional<AdValue>& adValue, AdFormat format);

    std::shared_ptr<DisplayAd> appOpenAd, _bannerView, _bannerView_Medium;
    bool isAdmobSdkInit = false;
};

/// Asks for consent to ads, with time all but stopped while the form is up.
class UMPManager : public Component {
    void onStart() override;
    static void onConsentUpdated(const std::optional<std::string>& error);
};

}  // namespace kerb
