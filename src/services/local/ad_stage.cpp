/*
 * Shows the placeholder ads and the consent form, both timed in real seconds. showFullScreen
 * pushes a cover on the application, onFrame counts the time and grants the reward, and
 * closeFullScreen pops the cover and reports the end. The consent form waits for an answer in the
 * same way and gives one itself when time runs out.
 */
#include "services/local/ad_stage.h"

#include <fmt/core.h>

#include "engine/platform/device.h"

namespace kerb {

bool AdStage::showFullScreen(Showing showing) {
    // Refusing a second showing keeps the first one's callbacks and leaves one pushCover for each
    // popCover.
    if (showing_) return false;
    title->text = showing.format == AdFormat::Rewarded  ? "Rewarded ad"
                  : showing.format == AdFormat::AppOpen ? "App-open ad"
                                                        : "Advertisement";
    showing_ = std::move(showing);
    shownFor_ = 0;
    closeButton->setActive(false);
    fullScreenCard->setActive(true);
    app::pushCover();
    return true;
}

void AdStage::onFrame() {
    if (!showing_) return;
    shownFor_ += time::realDelta();
    const bool rewards = showing_->format == AdFormat::Rewarded;
    // Rounding up keeps the countdown above 0 until the full time has passed: 1.2 s into a
    // rewarded ad, 3 - 1.2 = 1.8 reads as 2.
    const float length = rewards ? rewardAfter : closableAfter, left = std::ceil(length - shownFor_);

    progress->fillAmount = clamp01(shownFor_ / length);
    // A rewarded ad can be closed after 2 s but pays at 3 s, so closing it in between forfeits the
    // reward.
    closeButton->setActive(shownFor_ >= closableAfter);
    if (left > 0) {
        status->text = fmt::format("{} in {}", rewards ? "Reward" : "You can close this", left);
        return;
    }
    status->text = rewards ? "Reward granted" : "You can close this now";
    // Reached on every frame after the countdown, so the callback is taken out to be called once.
    if (const auto grant = std::exchange(showing_->rewarded, {}); grant && rewards) grant();
}

void AdStage::closeFullScreen() {
    // Emptied before closed() runs, so that callback may start the next showing, and a second
    // close does nothing.
    const auto ended = std::exchange(showing_, {});
    if (!ended) return;
    fullScreenCard->setActive(false);
    app::popCover();
    ended->closed();
}

Object& AdStage::addView(AdFormat format, AdPosition position) {
    // Wherever they are asked for, they go to the places that every scene keeps clear.
    Object& view =
        format == AdFormat::Rectangle ? rectangleCard.createUnder(rectangleSpot) : bannerCard.createUnder(bannerRow);
    if (position == AdPosition::BottomLeft) view.setSiblingIndex(0);
    view.setActive(false);
    return view;
}

void ConsentForm::ask(std::function<void(bool)> answered) {
    answered_ = std::move(answered);
    waited_ = 0;
    card->setActive(true);
}

void ConsentForm::answer(bool agreed) {
    card->setActive(false);
    // Taken out first, so a late second answer finds nothing to call and the callback may ask
    // again.
    if (const auto answered = std::exchange(answered_, {})) answered(agreed);
}

void ConsentForm::onFrame() {
    if (!answered_) return;
    waited_ += time::realDelta();
    timeLeft->fillAmount = 1 - waited_ / patience;
    if (waited_ >= patience) answer(false);
}

}  // namespace kerb
