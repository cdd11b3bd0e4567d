#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls.h"
#include "services/backends/ad_mediation.h"

namespace kerb {

/// Where the local back ends show their placeholder cards. It lives for the whole run.
class AdStage : public Component {
public:
    static inline Ref<AdStage> instance;

    static constexpr float closableAfter = 2, rewardAfter = 3;  // real seconds

    struct Showing {
        AdFormat format;
        std::function<void()> rewarded, closed;
    };

    Ref<Object> fullScreenCard;
    Ref<Label> title, status;
    Ref<Image> progress;
    Ref<Object> closeButton;
    Ref<Object> bannerRow, rectangleSpot;
    Template bannerCard, rectangleCard;

    /// Pauses the application until the card is closed. False while another is up.
    bool showFullScreen(Showing showing);
    void closeFullScreen();
    /// A banner or rectangle, hidden at first. Destroy it when done.
    Object& addView(AdFormat format, AdPosition position);

private:
    void onCreate() override { instance = *this; }
    void onFrame() override;

    std::optional<Showing> showing_;
    float shownFor_ = 0;  // real seconds
};

/// The local consent form, which the start-up scene carries.
class ConsentForm : public Component {
public:
    static inline Ref<ConsentForm> instance;

    Ref<Object> card;
    Ref<Image> timeLeft;
    float patience = 10;  // real seconds, after which no answer counts as a no

    void ask(std::function<void(bool agreed)> answered);
    void answer(bool agreed);

private:
    void onCreate() override { instance = *this; }
    void onFrame() override;

    std::function<void(bool)> answered_;
    float waited_ = 0;
};

}  // namespace kerb
