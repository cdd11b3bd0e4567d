#pragma once

#include <memory>

#include "services/backends/ad_mediation.h"

namespace kerb {

struct AdValue {
    long long micros = 0;  // millionths of the currency
    std::string currency;
};

/// An ad of the display-ad service. Letting go of it destroys it.
class DisplayAd {
public:
    Event<> loaded, impression, clicked, opened, closed;
    Event<const std::string&> loadFailed, openFailed;
    Event<const std::optional<AdValue>&> paid;

    virtual ~DisplayAd() = default;

    virtual void load() = 0;
    virtual bool canShow() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual std::string response() const = 0;
};

/// The display-ad service, with its consent step. It calls back on the main thread.
class DisplayAds {
public:
    /// Told what went wrong, if anything did.
    using Outcome = std::function<void(const std::optional<std::string>& error)>;

    virtual ~DisplayAds() = default;

    virtual std::string networkName() const = 0;
    /// A unit that serves test ads only.
    virtual std::string testUnit(AdFormat format) const = 0;
    virtual void initialise(Outcome done) = 0;
    /// An app-open ad, an adaptive banner or a rectangle. The last two show as soon as they have loaded.
    virtual std::shared_ptr<DisplayAd> create(AdFormat format, const std::string& unit, AdPosition position = {}) = 0;

    virtual void updateConsent(bool underAgeOfConsent, Outcome done) = 0;
    virtual void showConsentFormIfRequired(Outcome done) = 0;
    virtual bool canRequestAds() const = 0;
};

}  // namespace kerb
