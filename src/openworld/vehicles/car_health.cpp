// A car's health in the city: what a crash costs, and the two ways to pay for a repair.
#include "engine/ui/controls.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/vehicles/open_world_car.h"
#include "services/max_ads_manager.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

constexpr float damagePerHit = 15;
constexpr float graceTime = 2;  // seconds: one crash is often several hits
constexpr int warningPercentage = 60;
constexpr float speedLeftByCut = 0.95f, limpingSpeed = 100;  // the last cuts stop at that km/h
constexpr float wreckedTimeScale = 0.1f;
constexpr int repairPrice = 1000;

/// Takes the button from whichever car had it.
void claim(Button& button, Ref<Zavik_CarControllerV3> car, void (Zavik_CarControllerV3::*repair)()) {
    button.clicked.remove(button);
    button.clicked.add(button, [car, repair] {
        if (car) (*car.*repair)();
    });
}

}  // namespace

void Zavik_CarControllerV3::joinCity() {
    myOpenWorldManager = MyOpenWorldManager::Instance;
    if (!myOpenWorldManager) return;

    claim(*myOpenWorldManager->CarReapirButtonAD, this, &Zavik_CarControllerV3::RepairNowAD);
    claim(*myOpenWorldManager->CarReapirButtonADPanel, this, &Zavik_CarControllerV3::RepairNowAD);
    claim(*myOpenWorldManager->CarReapirButtonCoinPanel, this, &Zavik_CarControllerV3::RepairNowCoin);
    if (keepsHealth()) showHealth(dataHandler->GetDamageStatusVehicles(get<PlayerType>()->CarIndexForDamage));
}

bool Zavik_CarControllerV3::keepsHealth() const { return myOpenWorldManager && dataHandler && get<PlayerType>(); }

int Zavik_CarControllerV3::healthPercentage() const { return int(CarHealthCurrent * 100 / CarHealthMax); }

void Zavik_CarControllerV3::showHealth(float health) {
    CarHealthCurrent = clamp(health, 0, CarHealthMax);
    myOpenWorldManager->CarHealthText->text = fmt::format("{}%", healthPercentage());
    myOpenWorldManager->CarReapirButtonAD->object().setActive(CarHealthCurrent < CarHealthMax);
}

void Zavik_CarControllerV3::saveHealth() const {
    dataHandler->SetDamageStatusVehicles(get<PlayerType>()->CarIndexForDamage, CarHealthCurrent);
}

void Zavik_CarControllerV3::onDented() {
    // A car that the player has left is still dented by the traffic, but that must not stop the game.
    if (!live() || !canTakeDamage || !keepsHealth()) return;
    canTakeDamage = false;
    callAfter(graceTime, [this] { ReactivateCollisionDetection(); });

    showHealth(CarHealthCurrent - damagePerHit);
    saveHealth();

    // From full health, every other hit costs some top speed.
    const int percentage = healthPercentage();
    if (percentage % 20 != 0) {
        maxspeed = std::max(maxspeed * speedLeftByCut, percentage < 20 ? std::min(maxspeed, limpingSpeed) : 0);
    }
    if (percentage == warningPercentage) myOpenWorldManager->showLowCarHealthNotification();
    if (CarHealthCurrent == 0) {
        time::setScale(wreckedTimeScale);
        myOpenWorldManager->CarReapirPanel->setActive(true);
    }
}

void Zavik_CarControllerV3::RepairNowCoin() {
    time::setScale(1);
    if (!keepsHealth()) return;
    if (dataHandler->Currency() < repairPrice) return myOpenWorldManager->LowCashPanel->setActive(true);
    dataHandler->Currency.add(-repairPrice);
    restoreHealth();
}

void Zavik_CarControllerV3::RepairNowAD() {
    time::setScale(1);
    if (MaxAdsManager::Instance) MaxAdsManager::Instance->ShowMaxRewardedAd(*this, [this] { RepairReward(); });
}

void Zavik_CarControllerV3::RepairReward() { run(repairAtEndOfFrame()); }

Routine Zavik_CarControllerV3::repairAtEndOfFrame() {
    co_await endOfFrame();
    restoreHealth();
}

void Zavik_CarControllerV3::restoreHealth() {
    repairNow = true;
    CarHealthCurrent = CarHealthMax;
    if (!keepsHealth()) return;
    showHealth(CarHealthMax);
    saveHealth();
    myOpenWorldManager->VehicleRepairedPanel->setActive(true);
    myOpenWorldManager->CarReapirPanel->setActive(false);
}

}  // namespace kerb
