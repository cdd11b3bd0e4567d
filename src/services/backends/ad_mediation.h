#pragma once

#include <optional>
#include <string>

#include "engine/core/colour.h"
#include "engine/core/event.h"

namespace kerb {

enum class AdFormat { AppOpen, Interstitial, Rewarded, Banner, Rectangle };

// clang-format off
enum class AdPosition {
    TopLeft, TopCentre, TopRight, Centre, CentreLeft, CentreRight, BottomLeft, BottomCentre, BottomRight
};
// clang-format on

/// One paid showing of an ad.
struct AdImpression {
    std::string network, placement, unit, format;
    double revenue = 0;  // dollars
};

/// The ad-mediation service. Its events are raised on the main thread.
class AdMediation {
public:
    struct Events {
        Event<> loaded, displayed, clicked, hidden, rewarded;
        Event<const std::string&> loadFailed, displayFailed;  // with the error code's name
        Event<const std::optional<AdImpression>&> paid;
    };

    virtual ~AdMediation() = default;

    Events& events(AdFormat format) { return events_[int(format)]; }

    /// As the revenue records name the service.
    virtual std::string platformName() const = 0;
    virtual void setPrivacy(bool hasConsent, bool doNotSell) = 0;
    virtual void initialise(std::function<void()> done) = 0;

    // Full-screen ads
    virtual void load(AdFormat format, const std::string& unit) = 0;
    virtual bool ready(const std::string& unit) const = 0;
    virtual void show(AdFormat format, const std::string& unit) = 0;

    // Banners and rectangles, which are created hidden
    virtual void createView(AdFormat format, const std::string& unit, AdPosition position) = 0;
    virtual void destroyView(const std::string& unit) = 0;
    virtual void setViewParameter(const std::string& unit, const std::string& name, const std::string& value) = 0;
    virtual void setViewWidth(const std::string& unit, float points) = 0;
    virtual void setViewBackground(const std::string& unit, Colour colour) = 0;
    virtual void setViewVisible(const std::string& unit, bool visible) = 0;

    virtual bool isTablet() const = 0;
    /// Pixels a point.
    virtual float screenDensity() const = 0;

private:
    Events events_[int(AdFormat::Rectangle) + 1];
};

}  // namespace kerb
