/*
 * Creates the two banner views and the rectangle through the mediation service, then shows and
 * hides them by unit id. Views start hidden, so setUpBanners has to run before a show call has
 * anything to reveal. Showing needs a connection; hiding does not. While
 * isShowAdmobAdaptiveBannerAd is set, the left banner's calls go to admobAdsManager and the right
 * banner's do nothing, but the rectangle ignores that flag.
 */
#include "engine/platform/device.h"
#include "services/admob_ads_manager.h"
#include "services/backends/services.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

constexpr float tabletBannerWidth = 1000;  // pixels

void setVisible(const std::string& unit, bool visible) { services().mediation->setViewVisible(unit, visible); }

}  // namespace

void MaxAdsManager::setUpBanners() {
    createBanner(maxAdIds.max_RightBanner_AdUnitId, max_RightBanner_AdPosition, /*fixedSize=*/true);
    createBanner(maxAdIds.max_LeftBanner_AdUnitId, max_LeftBannerAd_Position, /*fixedSize=*/false);
    services().mediation->createView(AdFormat::Rectangle, maxAdIds.max_MrecBanner_AdUnitId, max_MrecBannerAd_Position);
    recordRevenue(AdFormat::Banner);
    recordRevenue(AdFormat::Rectangle);
}

void MaxAdsManager::createBanner(const std::string& unit, AdPosition position, bool fixedSize) {
    AdMediation& mediation = *services().mediation;
    // Clears the unit first, so that a repeated set-up starts from a fresh view.
    mediation.destroyView(unit);
    mediation.createView(AdFormat::Banner, unit, position);
    if (fixedSize) mediation.setViewParameter(unit, "adaptive_banner", "false");
    if (mediation.isTablet()) {
        // Widths are given in points, so at a density of 2 the banner gets 1000 / 2 = 500 points.
        mediation.setViewWidth(unit, tabletBannerWidth / mediation.screenDensity());
        // Comes after the fixedSize line, so on a tablet a bottom-centre banner is told "true"
        // last, whatever fixedSize was.
        if (position == AdPosition::BottomCentre) mediation.setViewParameter(unit, "adaptive_banner", "true");
    }
    mediation.setViewBackground(unit, Bg_Color);
}

// While the display-ad service has the banner, its one adaptive banner stands in for both of ours.

void MaxAdsManager::ShowMaxRightBanner() {
    if (!admobAdsManager->isShowAdmobAdaptiveBannerAd && device().online())
        setVisible(maxAdIds.max_RightBanner_AdUnitId, true);
}

void MaxAdsManager::HideMaxRightBanner() {
    if (!admobAdsManager->isShowAdmobAdaptiveBannerAd) setVisible(maxAdIds.max_RightBanner_AdUnitId, false);
}

void MaxAdsManager::ShowMaxLeftBanner() {
    if (isMrecBannerActive || !device().online()) return;
    if (admobAdsManager->isShowAdmobAdaptiveBannerAd) return admobAdsManager->ShowAdmobAdaptiveBannerAd();
    setVisible(maxAdIds.max_LeftBanner_AdUnitId, true);
}

void MaxAdsManager::HideMaxLeftBanner() {
    if (admobAdsManager->isShowAdmobAdaptiveBannerAd) return admobAdsManager->HideAdmobAdaptiveBannerAd();
    setVisible(maxAdIds.max_LeftBanner_AdUnitId, false);
}

void MaxAdsManager::ShowMaxMRecBanner() {
    if (device().online()) setVisible(maxAdIds.max_MrecBanner_AdUnitId, true);
}

void MaxAdsManager::HideMaxMRecBanner() { setVisible(maxAdIds.max_MrecBanner_AdUnitId, false); }

}  // namespace kerb
