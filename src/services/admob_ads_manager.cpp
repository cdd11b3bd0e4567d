/*
 * Drives the display-ad service for one app-open ad and two banners, and asks for consent to ads.
 * InitializeGoogleMobileAds() can be reached both from the manager's start and from the consent
 * steps; when it succeeds, the first app-open ad is loaded, and each one that closes loads its
 * successor. Banners are made on first show, then hidden and shown again until destroyed. Paid
 * events go on to the attribution record.
 */
#include "services/admob_ads_manager.h"

#include "engine/core/log.h"
#include "services/backends/services.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

// At this scale ten real seconds move the game on by one millisecond.
constexpr float consentTimeScale = 0.0001f;

std::function<void()> say(const char* line) {
    // Keeps the bare pointer, so the text must outlive the ad; pass string literals.
    return [line] { log::info("{}", line); };
}

void hide(const std::shared_ptr<DisplayAd>& view, const char* line) {
    if (!view) return;
    log::info("{}", line);
    view->hide();
}

void destroy(std::shared_ptr<DisplayAd>& view, const char* line) {
    // Empties the caller's pointer, so that the next show finds none and loads a new banner.
    if (std::exchange(view, nullptr)) log::info("{}", line);
}

void initialiseIfAllowed() {
    if (services().displayAds->canRequestAds() && MaxAdsManager::Instance)
        MaxAdsManager::Instance->admobAdsManager->InitializeGoogleMobileAds();
}

}  // namespace

void AdmobAdsManager::onStart() {
    // Has to come before the initialisation, whose success loads the app-open ad with the unit id
    // set here.
    if (enableTestAds) {
        appOpen_AdUnitId = services().displayAds->testUnit(AdFormat::AppOpen);
        topBanner_AdUnitId = mediumBanner_AdUnitId = services().displayAds->testUnit(AdFormat::Banner);
    }
    InitializeGoogleMobileAds();
}

void AdmobAdsManager::InitializeGoogleMobileAds() {
    if (isAdmobSdkInit) return log::info("Google Mobile Ads SDK is already initialized.");
    services().displayAds->initialise([self = Ref(*this)](const auto& error) {
        if (error) return log::error("Google Mobile Ads initialization failed.");
        // Set only on success, so that a later call can try again after a failure.
        self->isAdmobSdkInit = true;
        log::info("Google Mobile Ads initialization complete.");
        self->LoadAdmobAppOpenAd();
    });
}

void AdmobAdsManager::LoadAdmobAppOpenAd() {
    log::info("Loading the app open ad.");
    // Each load gets a new ad object in place of the last, with its handlers attached before
    // load() so that no event is missed.
    appOpenAd = services().displayAds->create(AdFormat::AppOpen, appOpen_AdUnitId);
    DisplayAd& ad = *appOpenAd;
    ad.loadFailed.add(
        [](const std::string& error) { log::error("App open ad failed to load an ad with error : {}", error); });
    // Holds a plain reference because the handler belongs to the ad; a shared pointer would make
    // the ad keep itself alive.
    ad.loaded.add([&ad] { log::info("App open ad loaded with response : {}", ad.response()); });
    ad.paid.add(*this, [this](const std::optional<AdValue>& value) {
        if (value) log::info("App open ad paid {0} {1}.", value->micros, value->currency);
        SolarAdmobAdImpressionEvent(appOpen_AdUnitId, value, AdFormat::AppOpen);
    });
    ad.impression.add(say("App open ad recorded an impression."));
    ad.clicked.add(say("App open ad was clicked."));
    ad.opened.add(say("App open ad full screen content opened."));
    ad.openFailed.add([](const std::string& error) {
        log::error("App open ad failed to open full screen content with error : {}", error);
        if (MaxAdsManager::Instance) MaxAdsManager::Instance->abandonFullScreenAd();
    });
    ad.closed.add(*this, [this] {
        if (const auto ads = MaxAdsManager::Instance; ads && ads->adLoadingScreen)
            ads->adLoadingScreen->setActive(false);
        log::info("App open ad full screen content closed.");
        LoadAdmobAppOpenAd();
    });
    ad.load();
}

void AdmobAdsManager::ShowAdmobAppOpenAd() {
    if (!appOpenAd || !appOpenAd->canShow()) {
        log::info("Admob AppOpen Ad Not Ready Yet");
        return LoadAdmobAppOpenAd();
    }
    // Comes before show(), so that a failure reported from within it finds something to abandon.
    if (MaxAdsManager::Instance) MaxAdsManager::Instance->beginFullScreenAd();
    appOpenAd->show();
}

std::shared_ptr<DisplayAd> AdmobAdsManager::createBanner(AdFormat format, const std::string& unit,
                                                         AdPosition position) {
    const auto view = services().displayAds->create(format, unit, position);
    DisplayAd& ad = *view;
    ad.loaded.add([&ad] { log::info("Banner view loaded an ad with response : {}", ad.response()); });
    ad.loadFailed.add(
        [](const std::string& error) { log::error("Banner view failed to load an ad with error : {}", error); });
    // Copies the unit, because the event may arrive after the caller's reference has ended.
    ad.paid.add(*this, [this, unit](const std::optional<AdValue>& value) {
        if (value) log::info("Banner view paid {0} {1}.", value->micros, value->currency);
        SolarAdmobAdImpressionEvent(unit, value, AdFormat::Banner);
    });
    ad.impression.add(say("Banner view recorded an impression."));
    ad.clicked.add(say("Banner view was clicked."));
    ad.opened.add(say("Banner view full screen content opened."));
    ad.closed.add(say("Banner view full screen content closed."));
    return view;
}

void AdmobAdsManager::CreateAdaptiveBannerView(AdPosition position) {
    DestroyAdmobAdaptiveBannerAd();
    _bannerView = createBanner(AdFormat::Banner, topBanner_AdUnitId, position);
}

void AdmobAdsManager::LoadAdmobAdaptiveBanner() {
    // A changed position takes effect at the next load; showing a view that exists keeps the place
    // it was made with.
    CreateAdaptiveBannerView(topBannerAdPostion);
    log::info("Loading Adaptive banner ad.");
    _bannerView->load();
}

void AdmobAdsManager::HideAdmobAdaptiveBannerAd() { hide(_bannerView, "Hide Adaptive banner view."); }
void AdmobAdsManager::DestroyAdmobAdaptiveBannerAd() { destroy(_bannerView, "Destroying Adaptive banner view."); }

void AdmobAdsManager::CreateMediumBannerView(AdPosition position) {
    DestroyAdmobMediumBannerAd();
    _bannerView_Medium = createBanner(AdFormat::Rectangle, mediumBanner_AdUnitId, position);
}

void AdmobAdsManager::LoadAdmobMediumBanner() {
    CreateMediumBannerView(mediumBannerAdPostion);
    log::info("Loading Medium banner ad.");
    _bannerView_Medium->load();
}

void AdmobAdsManager::HideAdmobMediumBannerAd() { hide(_bannerView_Medium, "Hide Medium banner view."); }
void AdmobAdsManager::DestroyAdmobMediumBannerAd() { destroy(_bannerView_Medium, "Destroying Medium banner view."); }

void UMPManager::onStart() {
    services().displayAds->updateConsent(/*underAgeOfConsent=*/false, onConsentUpdated);
    // Does not wait for the answer, since ads may be allowed already; if not, the end of the
    // consent form tries again.
    initialiseIfAllowed();
}

void UMPManager::onConsentUpdated(const std::optional<std::string>& error) {
    // From here each path must set the scale back to 1: the error below at once, and the form's
    // callback whether or not the form failed.
    time::setScale(consentTimeScale);
    if (error) {
        log::error("{}", *error);
        return time::setScale(1);
    }
    services().displayAds->showConsentFormIfRequired([](const std::optional<std::string>& formError) {
        formError ? log::error("{}", *formError) : initialiseIfAllowed();
        time::setScale(1);
    });
}

}  // namespace kerb
