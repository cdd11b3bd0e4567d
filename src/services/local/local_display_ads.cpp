/*
 * Plays a display ad network with placeholder cards, one class being the network and the other a
 * single ad. An ad's `load` waits `localAdLoadTime` on the main thread's queue, then reports
 * either an error or that it is ready. From there the formats part: a view with a card is turned
 * on and pays as soon as it has loaded, while an app-open ad pays when `show` brings it up.
 * Consent is kept in the preferences and read back by `canRequestAds`.
 */
#include "engine/platform/preferences.h"
#include "services/local/ad_stage.h"
#include "services/local/local_services.h"

namespace kerb {
namespace {

constexpr char consentKey[] = "AdConsent";  // missing until the player has been asked
// In millionths of a dollar: 2500 is $0.0025, so 400 showings make one dollar.
constexpr long long microsPerShowing = 2500;

class LocalDisplayAd final : public DisplayAd, public std::enable_shared_from_this<LocalDisplayAd> {
public:
    LocalDisplayAd(AdFormat format, std::string unit, AdPosition position)
        : unit_(std::move(unit)), fullScreen_(format == AdFormat::AppOpen) {
        // An app-open ad has no card of its own, so `card_` stays empty and each use of it has to
        // be checked first.
        if (!fullScreen_) card_ = AdStage::instance->addView(format, position);
    }

    ~LocalDisplayAd() override {
        if (card_) card_->destroy();
    }

    void load() override { services().mainThread.post(localAdLoadTime, whileAlive(&LocalDisplayAd::finishLoading)); }
    bool canShow() const override { return ready_; }
    std::string response() const override { return "placeholder for " + unit_; }

    void show() override {
        if (!fullScreen_) return setVisible(true);
        // The exchange comes first, so the load is spent even if the display then fails. A second
        // `show` without a new load stops here and never reaches the stage.
        const bool shown = std::exchange(ready_, false) && !serviceFailures().displays.contains(unit_) &&
                           AdStage::instance->showFullScreen(
                               {.format = AdFormat::AppOpen, .closed = whileAlive(&LocalDisplayAd::close)});
        if (!shown) return openFailed("AdDisplayFailed");
        opened();
        pay();
    }

    void hide() override { setVisible(false); }

private:
    /// Also keeps the ad alive through the call, since a listener may let go of it.
    std::function<void()> whileAlive(void (LocalDisplayAd::*method)()) {
        // The weak pointer lets a queued load or a close callback outlive the ad, in which case it
        // does nothing. It works only for an ad owned by a `shared_ptr`, as `create` makes it.
        return [weak = weak_from_this(), method] {
            if (const auto self = weak.lock()) (*self.*method)();
        };
    }

    void finishLoading() {
        if (const auto error = localLoadError(unit_)) return loadFailed(*error);
        ready_ = true;
        loaded();
        if (fullScreen_) return;
        // Applies the last wish, now that `ready_` is true. A banner hidden while it was loading
        // therefore stays hidden.
        setVisible(wanted_);
        pay();
    }

    void setVisible(bool visible) {
        wanted_ = visible;
        if (card_) card_->setActive(visible && ready_);
    }

    void close() { closed(); }

    void pay() {
        impression();
        paid(AdValue{microsPerShowing, "USD"});
    }

    std::string unit_;
    bool fullScreen_;
    Ref<Object> card_;
    bool ready_ = false, wanted_ = true;
};

class LocalDisplayAds final : public DisplayAds {
public:
    std::string networkName() const override { return "local display"; }
    std::string testUnit(AdFormat format) const override {
        return format == AdFormat::AppOpen ? "test-app-open" : "test-banner";
    }

    void initialise(Outcome done) override {
        services().mainThread.post(0, [done] { done({}); });
    }

    std::shared_ptr<DisplayAd> create(AdFormat format, const std::string& unit, AdPosition position) override {
        return std::make_shared<LocalDisplayAd>(format, unit, position);
    }

    void updateConsent(bool, Outcome done) override {
        services().mainThread.post(localAdLoadTime, [done] {
            serviceFailures().consent ? done("the consent information could not be updated") : done({});
        });
    }

    void showConsentFormIfRequired(Outcome done) override {
        if (prefs::has(consentKey)) return done({});
        if (!ConsentForm::instance) return done("there is no consent form to show");
        ConsentForm::instance->ask([done](bool agreed) {
            // A refusal is stored as 0, so the key exists and the player is not asked again, yet
            // `canRequestAds` stays false.
            prefs::setInt(consentKey, agreed);
            done({});
        });
    }

    bool canRequestAds() const override { return prefs::getInt(consentKey) == 1; }
};

}  // namespace

std::shared_ptr<DisplayAds> makeLocalDisplayAds() { return std::make_shared<LocalDisplayAds>(); }

}  // namespace kerb
