/*
 * Runs the offers that interrupt play for a rewarded ad. Enabling a panel stops time and calls its
 * makeOffer(); a watched ad starts time again and runs its giveReward(), which closes the panel
 * when done, while declining asks for a forced ad and closes at once. Either way onDisable()
 * undoes what is left. The objects are reused, so makeOffer() must put back what the last reward
 * changed.
 */
#include "services/ad_breaks/ad_break_panels.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "services/ad_breaks/ad_break_timer.h"
#include "services/max_ads_manager.h"
#include "shell/cash_manager.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

constexpr int cashShares = 5;
constexpr float carShownFor = 3, prizeShownFor = 1;  // seconds
constexpr float sweepLength = 1000;                  // units that the strip races to and fro before it settles
constexpr float knobTolerance = 10;                  // units

}  // namespace

void AdBreakPanel::onEnable() {
    claimRewardButton->clicked.add(*this, [this] {
        if (MaxAdsManager::Instance) MaxAdsManager::Instance->ShowMaxRewardedAd(*this, [this] { onWatched(); });
    });
    laterButton->clicked.add(*this, &AdBreakPanel::LaterButtonClick);
    // The offer hides the road and the controls, so the city must wait for the answer.
    holdsTime_ = true;
    time::setScale(0);
    // Comes after the hold on time, because the car offer may close the panel from in here, and
    // onDisable() then has to let the time go.
    makeOffer();
    log::info("Ad break: {}", object().name);
}

void AdBreakPanel::onDisable() {
    // Pairs with the adds in onEnable(), which run at each opening.
    claimRewardButton->clicked.remove(*this);
    laterButton->clicked.remove(*this);
    releaseTime();
    log::info("Ad break over");
}

void AdBreakPanel::onWatched() {
    // Time must run before the reward does: its waits are in game seconds, which do not pass at
    // scale 0.
    releaseTime();
    run(giveReward());
}

void AdBreakPanel::releaseTime() {
    // Acts once for each hold. After a watched ad onDisable() calls it again, and must not
    // overwrite a time scale that something else has set since.
    if (std::exchange(holdsTime_, false)) time::setScale(1);
}

void AdBreakPanel::LaterButtonClick() {
    if (MaxAdsManager::Instance) MaxAdsManager::Instance->ShowMaxForcedAd();
    close();
}

void AdBreakPanel::payCash(int amount) { CashManager::instance->AnimateMultipleCash(amount / cashShares, cashShares); }

void ForcedAdCarsPanelHandler::makeOffer() {
    descriptionText->text = forcedAdCarDescription;
    // The last reward left the picture at twice its size and the buttons hidden.
    carImage->object().setLocalScale(Vec3(1));
    showButtons(true);

    std::vector<int> lockedCarIndices;
    for (int i = 0; i < std::ssize(carNames); ++i) {
        if (DataHandler::Instance->GetUnlockedVehicles(carNames[i]) == 0) lockedCarIndices.push_back(i);
    }
    if (lockedCarIndices.empty()) return handOver();
    selectedCarIndex = dice().pick(lockedCarIndices);
    carImage->sprite = carSprites.at(selectedCarIndex);
}

void ForcedAdCarsPanelHandler::handOver() {
    close();  // first, so that it lets the time go before the next offer holds it
    for (const auto& panel : GameplayForcedAdScript::instance->adBreakPanels) {
        if (panel != object()) return panel->setActive(true);
    }
}

void ForcedAdCarsPanelHandler::showButtons(bool shown) {
    claimRewardButton->object().setActive(shown);
    laterButton->object().setActive(shown);
}

Routine ForcedAdCarsPanelHandler::giveReward() {
    co_await endOfFrame();
    if (selectedCarIndex >= 0 && selectedCarIndex < std::ssize(carNames)) {
        const std::string& name = carNames[selectedCarIndex];
        DataHandler::Instance->SetUnlockedVehicles(name);
        log::info("Unlocked: {}", name);
    }

    showButtons(false);
    tween::scale(carImage->object(), Vec3(2), 1).ease(Ease::OutBack);
    descriptionText->text = vehicleUnlockSuccessMessage;
    vehiclePanelAudioSource->playOneShot(vehicleRewardAudioClip);
    co_await seconds(carShownFor);
    close();
}

void ForcedAdCashPanelHandler::makeOffer() {
    rewardAmount = dice().integer(minReward, maxReward + 1);
    rewardText->text = "+" + std::to_string(rewardAmount);
}

Routine ForcedAdCashPanelHandler::giveReward() {
    co_await endOfFrame();
    payCash(rewardAmount);
    close();
}

void ForcedAdSpinPanelHandler::onStart() {
    for (std::size_t i = 0; i < rewardCashValues.size(); ++i)
        cashAmountText.at(i)->text = std::to_string(rewardCashValues[i]);
}

void ForcedAdSpinPanelHandler::makeOffer() { lockButtons(false); }

void ForcedAdSpinPanelHandler::lockButtons(bool locked) {
    claimRewardButton->interactable = laterButton->interactable = !locked;
}

float ForcedAdSpinPanelHandler::offsetFromKnob(int prize) const {
    return knob->screenToLocal(rewardItems.at(prize)->screenPosition()).x;
}

std::optional<int> ForcedAdSpinPanelHandler::prizeUnderKnob() const {
    std::optional<int> nearest;
    for (int i = 0; i < std::ssize(rewardItems); ++i) {
        const float away = std::abs(offsetFromKnob(i));
        // The first prize must lie within the tolerance; after that only a nearer one replaces it.
        // Offsets of 14, 6 and -3 give none, then prize 1, then prize 2.
        if (nearest ? away < std::abs(offsetFromKnob(*nearest)) : away <= knobTolerance) nearest = i;
    }
    return nearest;
}

Routine ForcedAdSpinPanelHandler::giveReward() {
    if (std::exchange(isSpinning, true)) co_return;
    spinPanelAudioSource->play();
    lockButtons(true);
    scrollRect->inertia = false;
    scrollRect->elasticity = 0;

    const Ref<UiRect> content = scrollRect->content;
    const int drawn = dice().integer(0, int(rewardItems.size()));
    const auto slideTo = [&](float x, float duration) {
        return tween::field(*content, content->anchoredPosition.x, x, duration);
    };
    Sequence spin(*this);
    // With the defaults this is 3 * 2 * 0.3 = 1.8 seconds of sweeps, then 2.5 to settle.
    for (int i = 0; i < loopCount; ++i)
        spin.then(slideTo(-sweepLength, loopSpeed).ease(Ease::Linear)).then(slideTo(0, loopSpeed).ease(Ease::Linear));
    // Measured before the strip has moved. With the strip at -200 and the prize 350 to the right
    // of the knob, the target is -550, which brings that prize under it.
    const float target = content->anchoredPosition.x - offsetFromKnob(drawn);
    spin.then(slideTo(target, finalSpinDuration).ease(finalEase));
    while (spin.running()) co_await nextFrame();
    content->anchoredPosition.x = target;

    isSpinning = false;
    spinPanelAudioSource->stop();
    const std::optional<int> found = prizeUnderKnob();
    if (!found) log::warning("No reward found under knob. Try increasing threshold.");
    // The prize seen under the knob counts, even if it is not the drawn one, which is the fallback
    // when none is near enough.
    const int prize = found.value_or(drawn);

    co_await seconds(prizeShownFor);
    // A prize without a cash value pays nothing, but the panel still closes.
    if (prize < std::ssize(rewardCashValues)) {
        log::info("Reward: {0} | Cash: {1}", prize, rewardCashValues[prize]);
        payCash(rewardCashValues[prize]);
    } else {
        log::warning("Invalid reward index or cash value not set.");
    }
    close();
}

}  // namespace kerb
