/*
 * Creates the service objects of the start-up scene and fills in their settings. The ad managers,
 * attribution, analytics and pump share one "Services" object, and the notices, ad stage and
 * connection check hang below it as canvases of their own. The managers come first, because the
 * settings and the notices are written into them. The two timers and the consent step stand on
 * separate objects.
 */
#include "content/scenes/services/service_objects.h"

#include "content/theme/theme.h"
#include "services/ad_hooks.h"
#include "services/ad_pacing.h"
#include "services/admob_ads_manager.h"
#include "services/backends/services.h"
#include "services/connection_check.h"
#include "services/max_ads_manager.h"
#include "services/service_start_up.h"

namespace kerb {
namespace {

using namespace theme;

/// What a publisher fills in: ad units, keys and pages.
void applySettings(MaxAdsManager& ads, AdmobAdsManager& displayAds, SolarEngineIntergration& attribution) {
    // These go by position, so their order must stay the one that MaxAdsManager reads them in.
    ads.maxAdIds = {"app-open",     "right-banner", "left-banner", "rectangle",
                    "interstitial", "backfill",     "forced",      "rewarded"};
    ads.max_RightBanner_AdPosition = AdPosition::BottomRight;
    ads.max_LeftBannerAd_Position = AdPosition::BottomLeft;
    ads.max_MrecBannerAd_Position = AdPosition::CentreLeft;
    ads.storeUrl = "https://store.example.com";
    ads.moreGamesPlaystoreUrl = "https://example.com/games";
    ads.privacyUrl = "https://example.com/privacy";

    displayAds.applicationId = "kerbside-display";
    displayAds.appOpen_AdUnitId = "display-app-open";
    displayAds.topBanner_AdUnitId = "display-banner";
    displayAds.mediumBanner_AdUnitId = "display-rectangle";
    // Whatever the field's name says, this banner is placed at the bottom of the screen, between
    // the two corner banners set above.
    displayAds.topBannerAdPostion = AdPosition::BottomCentre;
    displayAds.mediumBannerAdPostion = AdPosition::CentreLeft;

    attribution.appKey_Android = "kerbside";
    attribution.userCode = "0000000000000000";
}

Object& lastingCanvas(Object& owner, std::string name, int order) {
    Object& root = canvas(std::move(name), order);
    root.setParent(owner);
    return root;
}

void addAdNotices(MaxAdsManager& ads) {
    // One below the ads' own order, so that a full-screen ad covers these notices.
    Object& root = lastingCanvas(ads.object(), "Ad Notices", order::ads - 1);
    ads.adLoadingScreen = panel(root, "Ad Loading", fill(), surface).object();
    label(*ads.adLoadingScreen, "Loading ad", {.size = {600, 100}}, Text::Heading);
    ads.adLoadingScreen->setActive(false);

    // The manager is given the parent of what notice() returns, so the whole notice is switched
    // and not just its inner part.
    ads.rewardedVideoNotAvailableScreen = notice(root, "No Video", "No video is available right now").object().parent();
    ads.rewardedVideoNotAvailableScreen->add<DisablePanel>();
}

void addConnectionCheck(Object& owner) {
    Object& root = lastingCanvas(owner, "Connection", order::banners + 1);
    // The check sits on the canvas, so its own object stays active while the strip and the panel
    // are hidden.
    auto& check = root.add<ConnectionCheck>();

    // In the banners' strip, the one place that is free in every scene. Offline, the banners have nothing to show.
    Object& strip = panel(root, "Offline Notice", {anchor::bottom, {}, bannerStrip}, bad.shaded(0.6f)).object();
    check.ToastSmall = strip;
    check.connectionStatusText =
        label(strip, "", {anchor::left, {28, 0}, {460, bannerStrip.y}}, Text::Body, anchor::left);
    Button& open = button(strip, "Fix", {anchor::right, {}, {200, bannerStrip.y}}, Style::Primary, "wifi_off");
    // Needs a lambda because OpenPanel takes an argument; the two settings buttons below can name
    // their methods directly.
    open.clicked.add(check, [&check] { check.OpenPanel(true); });
    check.OpenPanelBtn = open.object();
    strip.setActive(false);

    const Dialog help = dialog(root, "Connection Panel", "You are offline", {900, 480});
    check.connectionStatusPanel = help.root;
    help.addCloseButton();
    label(help.body, "You can play on, but videos and their rewards need a connection.", {anchor::top, {}, {760, 150}});
    button(help.body, "Wi-Fi", {anchor::bottomLeft, {}, {400, 110}}, Style::Primary, "wifi")
        .clicked.add(check, &ConnectionCheck::OpenWIFISettings);
    button(help.body, "Mobile data", {anchor::bottomRight, {}, {400, 110}}, Style::Plain, "signal_cellular_alt")
        .clicked.add(check, &ConnectionCheck::OpenMOBILEDATASettings);
}

}  // namespace

void addServiceObjects() {
    Object::create("TimerChecker").add<TimerChecker>();
    Object::create("TimerClass").add<TimerClass>();

    // All of this hangs from the ad manager, and so shares its fate when a second one is made.
    Object& root = Object::create("Services");
    auto& ads = root.add<MaxAdsManager>();
    ads.admobAdsManager = root.add<AdmobAdsManager>();
    // Reads the display manager through the pointer set on the line before, so the two cannot
    // change places.
    applySettings(ads, *ads.admobAdsManager, root.add<SolarEngineIntergration>());
    root.add<FirebaseManager>();
    root.add<ServicePump>();
    addAdNotices(ads);
    addAdStage(root);
    addConnectionCheck(root);

    // Kept off "Services", so the consent step does not share that object's lifetime.
    Object::create("Consent").add<UMPManager>();
    addConsentForm();
}

}  // namespace kerb
