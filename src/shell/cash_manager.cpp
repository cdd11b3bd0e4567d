/*
 * Pays coins into the `DataHandler` balance and keeps the counter texts in step. `AddCash` pays at
 * once and also feeds a separate running total, while a burst pays icon by icon as each one lands.
 * `inFlight_` holds what a burst still owes, so that `onDestroy` can settle it.
 */
#include "shell/cash_manager.h"

#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "engine/scene/singleton.h"
#include "engine/time/tween.h"
#include "engine/ui/graphics.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

constexpr SavedInt giftGranted{"FreeCash"};
constexpr int welcomeGift = 500;
constexpr float flightTime = 1;     // seconds, of a single icon
constexpr float burstScatter = 50;  // canvas units

void credit(long long coins) {
    if (DataHandler::Instance) DataHandler::Instance->Currency.add(coins);
}

/// Flies the icon to the target and removes it there.
Tween fly(Object& icon, const Object& target, float seconds, Referent& owner, std::function<void()> landed) {
    return tween::moveOnScreen(*icon.get<UiRect>(), target.get<UiRect>()->screenPosition(), seconds)
        .onComplete(owner, [icon = Ref(icon), landed = std::move(landed)] {
            landed();
            icon->destroy();
        });
}

}  // namespace

void CashManager::onCreate() { claimInstance(instance, *this); }

void CashManager::onStart() {
    if (giftGranted() == 0) {
        // Paid without an icon, because the hub's target and image are taken over only further
        // down.
        AddCash(welcomeGift, false);
        giftGranted.set(1);
    }
    if (const Ref<CashHub> hub = findFirst<CashHub>()) {
        CashTarget = hub->CashPngTarget_TPS;
        CashImage = hub->CashPng;
        CashSpawnPoint = hub->PlayerControlButtons;
        RampCashSpawnPoint = hub->rampCashSpawnParent;
    }
    UpdateCashUI();
}

void CashManager::onDestroy() {
    if (inFlight_ != 0) credit(inFlight_);
}

void CashManager::AddCash(int Amount, bool animate) {
    credit(Amount);
    if (!animate) return record(Amount);
    fly(CashImage.createUnder(CashSpawnPoint), *CashTarget, flightTime, *this, [this, Amount] { record(Amount); });
}

void CashManager::record(int amount) {
    SavedInt{CashString.c_str()}.add(amount);
    UpdateCashUI();
}

void CashManager::AnimateMultipleCash(int amountPerImage, int count) {
    // Widened before multiplying so that a large burst does not overflow, and a negative count
    // promises nothing, just as the loop in `burst` then launches nothing. Three icons of 50
    // promise 150; if two have landed when the scene goes, the last 50 are paid in `onDestroy`.
    inFlight_ += static_cast<long long>(amountPerImage) * std::max(count, 0);
    run(burst(amountPerImage, count));
}

Routine CashManager::burst(int amountPerImage, int count) {
    for (int i = 0; i < count; ++i) {
        Object& icon = CashImage.createUnder(RampCashSpawnPoint);
        icon.get<UiRect>()->anchoredPosition += Vec2{dice().range(-1, 1), dice().range(-1, 1)} * burstScatter;
        iconLaunched();
        fly(icon, *CashTarget, dice().range(0.8f, 1.2f), *this, [this, amountPerImage] {
            // The promise shrinks in the same step as the balance grows, so no coins are paid both
            // here and in `onDestroy`.
            inFlight_ -= amountPerImage;
            credit(amountPerImage);
            UpdateCashUI();
        }).ease(Ease::InOutQuad);
        // The gap is shorter than any flight, 0.25 seconds at most against at least 0.8, so the
        // icons overlap in the air.
        co_await seconds(dice().range(0.1f, 0.25f));
    }
}

void CashManager::UpdateCashUI() {
    if (!DataHandler::Instance) return;
    for (const Ref<Label>& text : CashTextList) {
        if (text) text->text = std::to_string(DataHandler::Instance->Currency());
    }
}

int CashManager::GetCash() const { return prefs::getInt(CashString); }

}  // namespace kerb
