/*
 * Plays an ad mediation platform in memory, with ads known by their unit names. Full-screen units
 * pass through three sets: `loading_` until the load time is over, `ready_` until shown, and
 * `opening_` for the moment between the request and the showing. Banner views live in `views_`
 * instead and load when first made visible. Results are reported through `events(format)` from
 * tasks on the main thread, not from within the call that asked.
 */
#include <map>

#include "services/local/ad_stage.h"
#include "services/local/local_services.h"

namespace kerb {
namespace {

struct Tariff {
    const char* format;
    double revenue;  // dollars a showing
};

// The rows must stand in the order of the `AdFormat` values, because `pay` uses the format as an
// index: value 2 is priced as REWARDED, at 0.012 dollars.
constexpr Tariff tariffs[] = {
    {"APPOPEN", 0.004}, {"INTER", 0.006}, {"REWARDED", 0.012}, {"BANNER", 0.0002}, {"MREC", 0.0006}};

class LocalMediation final : public AdMediation {
public:
    std::string platformName() const override { return "local"; }
    void initialise(std::function<void()> done) override { services().mainThread.post(0, std::move(done)); }

    void load(AdFormat format, const std::string& unit) override {
        // A unit that is already loading is not queued twice, so two calls in a row give one
        // result.
        if (!loading_.insert(unit).second) return;
        services().mainThread.post(localAdLoadTime, [=, this] {
            // Cleared before the result is reported, so that a listener can ask for the same unit
            // again from its handler. With the entry still there, that `load` would be ignored.
            loading_.erase(unit);
            if (const auto error = localLoadError(unit)) return events(format).loadFailed(*error);
            ready_.insert(unit);
            events(format).loaded();
        });
    }

    bool ready(const std::string& unit) const override { return ready_.contains(unit); }

    void show(AdFormat format, const std::string& unit) override {
        // The ad counts as ready until it opens, so a second request in the same frame merges with the first.
        if (!opening_.insert(unit).second) return;
        services().mainThread.post(0, [=, this] {
            opening_.erase(unit);
            Events& news = events(format);
            const bool shown =
                ready_.erase(unit) > 0 && !serviceFailures().displays.contains(unit) &&
                AdStage::instance->showFullScreen({format, [&news] { news.rewarded(); }, [&news] { news.hidden(); }});
            if (!shown) return news.displayFailed("AdDisplayFailed");
            news.displayed();
            pay(format, unit);
        });
    }

    void createView(AdFormat format, const std::string& unit, AdPosition position) override {
        views_[unit] = {format, AdStage::instance->addView(format, position)};
    }

    void destroyView(const std::string& unit) override {
        // `extract` takes the entry out of the map, so a `fillView` still queued for this unit
        // finds nothing. For an unknown unit the handle is empty and nothing happens.
        if (const auto view = views_.extract(unit)) view.mapped().card->destroy();
    }

    void setViewVisible(const std::string& unit, bool visible) override {
        const auto at = views_.find(unit);
        if (at == views_.end()) return;
        View& view = at->second;
        view.wanted = visible;
        view.card->setActive(visible && view.loaded);
        // Showing a view that has no ad is also what starts its load, so after a failed load the
        // next request to show it tries again.
        if (visible && !view.loaded) services().mainThread.post(localAdLoadTime, [=, this] { fillView(unit); });
    }

    // Placeholders are the same for everybody, and the stage gives them their size and look.
    void setPrivacy(bool, bool) override {}
    void setViewParameter(const std::string&, const std::string&, const std::string&) override {}
    void setViewWidth(const std::string&, float) override {}
    void setViewBackground(const std::string&, Colour) override {}
    bool isTablet() const override { return false; }
    float screenDensity() const override { return 1; }

private:
    struct View {
        AdFormat format;
        Ref<Object> card;
        bool wanted = false, loaded = false;
    };

    void fillView(const std::string& unit) {
        const auto at = views_.find(unit);
        // The view may have been destroyed during the wait, or filled by an earlier task if it was
        // shown several times. The second check keeps it from being paid for twice.
        if (at == views_.end() || at->second.loaded) return;
        View& view = at->second;
        if (const auto error = localLoadError(unit)) return events(view.format).loadFailed(*error);
        view.loaded = true;
        // Uses the latest wish, since the view may have been hidden while it loaded.
        view.card->setActive(view.wanted);
        events(view.format).loaded();
        pay(view.format, unit);
    }

    void pay(AdFormat format, const std::string& unit) {
        const Tariff& tariff = tariffs[int(format)];
        events(format).paid(AdImpression{"placeholder", unit, unit, tariff.format, tariff.revenue});
    }

    std::set<std::string> loading_, ready_, opening_;
    std::map<std::string, View> views_;
};

}  // namespace

std::shared_ptr<AdMediation> makeLocalMediation() { return std::make_shared<LocalMediation>(); }

}  // namespace kerb
