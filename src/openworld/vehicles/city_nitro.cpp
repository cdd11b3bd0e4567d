/*
 * Burns nitro on the player's current car and rations the one-tap shots. Holding the button starts
 * a burn, and letting go, disabling the component or running dry ends it; an empty tank then
 * refills in a routine. Two tap buttons feed the same onButtonDown, each with its own count of
 * free shots and its own lock, and turn to a rewarded video once the count is spent.
 */
#include "openworld/vehicles/city_nitro.h"

#include "engine/platform/device.h"
#include "engine/ui/graphics.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/open_world_car.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

constexpr float boostedSpeed = 350;        // km/h
constexpr float brakesAfterBoost = 5000;   // N·m, whatever the car had before
constexpr float refillInterval = 0.01f;    // seconds
constexpr float secondsBetweenShots = 10;  // of the free ones

// Dereferences the active vehicle unchecked, so callers such as the button handlers test for it
// first.
Zavik_CarControllerV3& playersCar() { return *Zavik_SceneManager::Instance()->activePlayerVehicle; }

}  // namespace

void OpenWorldCustomNitro::onCreate() {
    if (!instance) instance = *this;
}

bool OpenWorldCustomNitro::canBurn() const { return playersCar().direction == 1; }

void OpenWorldCustomNitro::onButtonDown() {
    // The vehicle test has to come before canBurn, which reads the car's direction.
    if (!live() || !Zavik_SceneManager::Instance()->activePlayerVehicle || !canBurn()) return;
    if (!engage(playersCar(), boostedSpeed, myPlayerCamera)) return;
    // The car's first child must be its flames. The reference is kept so that release turns off
    // this same object even if the active vehicle has changed since.
    flames_ = playersCar().object().child(0);
    flames_->setActive(true);
}

/// Out of a forward gear the button lets go of nothing: the drain ends the burn at its next step.
void OpenWorldCustomNitro::onButtonUp() {
    if (Zavik_SceneManager::Instance()->activePlayerVehicle && canBurn()) release();
}

void OpenWorldCustomNitro::release() {
    if (disengage(brakesAfterBoost) && flames_) flames_->setActive(false);
}

void OpenWorldCustomNitro::onEmpty() {
    showButtons(false);
    release();
    run(refill());
}

Routine OpenWorldCustomNitro::refill() {
    // nitrouse must be above zero, or the loop cannot fill the tank by itself and the buttons stay
    // hidden.
    while (Nitro_value < fullTank) {
        Nitro_value += nitrouse;
        showLevel();
        co_await seconds(refillInterval);
    }
    NitroTank::resetNitro();  // brimful, though a step may not divide the tank
    showButtons(true);
}

/// The one-shot buttons bring back the button of the layout that fires them.
void OpenWorldCustomNitro::resetNitro() {
    // The qualified name calls the base version; a plain call would re-enter this override without
    // end.
    CarNitro::resetNitro();
    if (nitro_button) nitro_button->setActive(true);
}

void OpenWorldCustomNitro::USENOSBRO() {
    if (!CanUseNos || !MyOpenWorldManager::Instance) return;
    if (ADcount > 0) {
        --ADcount;
        CanUseNos = false;
        // The timer does more than lift the lock: ActivateSteeringNOS also fills the tank for the
        // next shot.
        callAfter(secondsBetweenShots, [this] { ActivateSteeringNOS(); });
        device().vibrate();
        onButtonDown();
    } else if (MaxAdsManager::Instance) {
        MaxAdsManager::Instance->ShowMaxRewardedAd(*this, [this] { run(ResetNos()); });
    }
    showShots("+");
}

// ADcount stays at zero here, so the next tap asks for a video again.
Routine OpenWorldCustomNitro::ResetNos() {
    co_await endOfFrame();
    onButtonDown();
    ActivateSteeringNOS();
}

void OpenWorldCustomNitro::ActivateSteeringNOS() {
    CanUseNos = true;
    resetNitro();
}

void OpenWorldCustomNitro::showShots(std::string_view prefix) {
    for (const Ref<Object>& mark : AdIcons) mark->setActive(ADcount <= 0);
    for (const Ref<Label>& counter : AdCountText) counter->text = fmt::format("{}{}", prefix, ADcount);
}

void SteeringNOSScenario::USENOSBRO() {
    if (!CanNosUsingSteeringWheel || !myOpenWorldManager) return;
    if (count > 0) {
        --count;
        CanNosUsingSteeringWheel = false;
        // Unlike the other button's timer, this one only lifts the lock and leaves the tank as it
        // is.
        callAfter(secondsBetweenShots, [this] { CanNosUsingSteeringWheel = true; });
        device().vibrate();
        myOpenWorldManager->openWorldCustomNitro->onButtonDown();
    } else if (MaxAdsManager::Instance) {
        MaxAdsManager::Instance->ShowMaxRewardedAd(*this, [this] { run(ResetNos()); });
    }
    showShots();
}

Routine SteeringNOSScenario::ResetNos() {
    // The shot fired below is not taken off the count, so one video yields three: this one and two
    // later taps.
    count = freeShots;
    ADIcon->setActive(false);
    co_await endOfFrame();
    OpenWorldCustomNitro& nitro = *myOpenWorldManager->openWorldCustomNitro;
    nitro.resetNitro();
    nitro.onButtonDown();
    CanNosUsingSteeringWheel = true;
}

void SteeringNOSScenario::showShots() {
    ADIcon->setActive(count <= 0);
    ADCounts->text = fmt::format("+{}", count);
}

}  // namespace kerb
