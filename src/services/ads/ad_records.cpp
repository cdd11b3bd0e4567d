// What the two ad managers tell the analytics and attribution services. A record that fails never stops the game.
#include <random>

#include "engine/core/log.h"
#include "services/admob_ads_manager.h"
#include "services/backends/services.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

constexpr std::size_t longestEventName = 40;

Attribution::AdKind kindOf(AdFormat format) {
    using enum Attribution::AdKind;
    // Indexed by the number of the AdFormat, so the order here must follow that enum. A format
    // added or moved there needs the same change here, as an index past the end is not checked.
    return std::array{AppOpen, Interstitial, Rewarded, Banner, Rectangle}[int(format)];
}

// Runs a record and tells whether it returned without throwing, which does not prove that it
// arrived. An empty complaint keeps a failure out of the log.
bool trySending(std::string_view complaint, const std::function<void()>& record) {
    try {
        record();
        return true;
    } catch (const std::exception& error) {
        if (!complaint.empty()) log::error("{}{}", complaint, error.what());
        return false;
    }
}

void sendImpressionEvent(const std::string& name, const AdImpression& ad, EventParameters parameters) {
    // The list is taken by value, so that these three common keys can be added after the caller's
    // own.
    parameters.insert(parameters.end(), {{"ad_format", ad.format}, {"value", ad.revenue}, {"currency", "USD"}});
    trySending("Error logging Firebase ad impression event: ", [&] { services().app->logEvent(name, parameters); });
}

bool sendImpressionRecord(const Attribution::Impression& record) {
    return trySending("Error sending impression data: ", [&] { services().attribution->track(record); });
}

void SolarMaxAdImpressionEvent(const std::optional<AdImpression>& adInfo, Attribution::AdKind kind) {
    if (!adInfo) return log::error("adInfo is null, cannot proceed with solarEvent.");
    // The fields go by position. Revenue is given per thousand impressions: 0.0025 for this one is
    // recorded as 2.5.
    sendImpressionRecord({adInfo->network, services().mediation->platformName(), "", adInfo->placement, kind,
                          adInfo->revenue * 1000, "USD"});
}

std::string newGuid() {
    std::random_device entropy;  // not the run's dice: no two installs may draw the same
    // The fixed 4 and 8 mark a random (version 4) UUID; only the x places are drawn, 30 digits of
    // 4 bits each.
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
    }
    return guid;
}

}  // namespace

void MaxAdsManager::CallingFireBaseEvent(const std::string& name) {
    // Takes unsigned char because std::isalnum is undefined for negative values, which a plain
    // char can hold for bytes outside ASCII.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // A name that fails is dropped without a word: level_3 passes, while level 3 fails for its
    // space.
    if (!*isFirebaseInitialized || name.empty() || name.size() > longestEventName ||
        !std::ranges::all_of(name, allowed))
        return;
    trySending("", [&] { services().app->logEvent(name); });
}

void MaxAdsManager::recordRevenue(AdFormat format) {
    // Each sending catches its own failure, so one that throws does not keep the others from going
    // out. The attribution record does not wait for Firebase.
    services().mediation->events(format).paid.add(*this, [=, this](const std::optional<AdImpression>& adInfo) {
        customFirebaseAdImpression(adInfo);
        SolarMaxAdImpressionEvent(adInfo, kindOf(format));
        FirebaseMaxAdImpressionEvent(adInfo);
    });
}

bool MaxAdsManager::canLogImpression(const std::optional<AdImpression>& adInfo) const {
    if (!*isFirebaseInitialized) {
        log::warning("Firebase is not initialized. Cannot log event.");
        return false;
    }
    if (!adInfo) log::error("adInfo is null, cannot log event.");
    // True promises that adInfo holds a value, so callers dereference it unchecked.
    return adInfo.has_value();
}

void MaxAdsManager::customFirebaseAdImpression(const std::optional<AdImpression>& adInfo) {
    if (!canLogImpression(adInfo)) return;
    sendImpressionEvent("custom_ad_impression", *adInfo,
                        {{"ad_network", adInfo->network}, {"ad_unit_id", adInfo->unit}});
}

void MaxAdsManager::FirebaseMaxAdImpressionEvent(const std::optional<AdImpression>& adInfo) {
    if (!canLogImpression(adInfo)) return;
    // Google Analytics knows this event and these keys by name, so they cannot be renamed freely.
    sendImpressionEvent("ad_impression", *adInfo,
                        {{"ad_platform", services().mediation->platformName()},
                         {"ad_source", adInfo->network},
                         {"ad_unit_name", adInfo->unit}});
}

void MaxAdsManager::TrackCustomIAPEvent(std::string productId, std::string productName, std::string currencyType,
                                        double payAmount, std::string orderId, int productNum) {
    // The purchase is built inside the lambda, so that an exception from newGuid() is caught as
    // well.
    trySending("[SolarIAP] Failed to send event: ", [&] {
        services().attribution->track(Attribution::Purchase{.productName = productName,
                                                            .productId = productId,
                                                            .quantity = productNum,
                                                            .currency = currencyType,
                                                            .orderId = orderId.empty() ? newGuid() : orderId,
                                                            .payType = "googleplay",
                                                            .amount = payAmount});
    });
}

void AdmobAdsManager::SolarAdmobAdImpressionEvent(const std::string& unit, const std::optional<AdValue>& adValue,
                                                  AdFormat format) {
    if (!adValue) return log::error("adValue is null, cannot proceed with solarEvent.");
    // Micros are millionths, so 2500 of them, 0.0025 of the currency, become 2.5, the same
    // per-thousand measure as in SolarMaxAdImpressionEvent().
    const bool sent = sendImpressionRecord({services().displayAds->networkName(), "custom", applicationId, unit,
                                            kindOf(format), double(adValue->micros) / 1000, adValue->currency});
    if (sent) log::info("Ad impression tracked successfully.");
}

}  // namespace kerb
