/*
 * Keeps the garage's bars and labels in step with the car on show, and turns taps into changes on
 * that car. A tap checks ownership and the balance; an upgrade then changes the car's
 * `Mivo_ModApplier` and runs `UpdateStats`, while an unlockable marks itself owned, and either
 * purchase ends in `BuyProperty`. The car is looked up afresh through `currentApplier`, so the
 * screens follow the menu's choice. The handler's frame update copes with no car, but the upgrade
 * and button calls dereference the result and need one.
 */
#include "highway/mod_shop.h"

#include "highway/assets.h"
#include "highway/menu.h"
#include "highway/mod_applier.h"
#include "shell/data_handler.h"
#include "vehicle/customization_menu.h"
#include "vehicle/highway_car.h"

namespace kerb {
namespace {

// Values that fill a bar completely. Current and maximum bars share them, so the two can be
// compared: a limit of 220 reaches 220 / 350, about 0.63.
constexpr float fullSpeedScale = 350, fullAidScale = 10;

}  // namespace

Ref<Mivo_ModApplier> Mivo_ModHandler::currentApplier() const {
    return menuHandler->currentCar ? menuHandler->currentCar->get<Mivo_ModApplier>() : nullptr;
}

void Mivo_ModHandler::onFrame() {
    const Ref<Mivo_ModApplier> mods = currentApplier();
    if (!mods) return;
    // Closes a part of the gap in each frame instead of jumping. At 0.02 s a frame the part is a
    // tenth, so a bar at 0 heading for 0.5 goes to 0.05, then 0.095.
    const auto show = [](Image& bar, float share) { bar.fillAmount = lerp(bar.fillAmount, share, 5 * time::delta()); };
    show(*speedBar, mods->carController->maxspeed / fullSpeedScale);
    show(*handlingBar, mods->carController->highwaySteeringHelper / fullAidScale);
    show(*brakeBar, mods->carController->highwayBrakingHelper / fullAidScale);
    show(*maxSpeedBar, mods->maxUpgradeSpeed / fullSpeedScale);
    show(*maxHandlingBar, mods->maxUpgradeHandling / fullAidScale);
    show(*maxBrakeBar, mods->maxUpgradeBrake / fullAidScale);

    showLevel(*speedUpgradeLevel, mods->speedLevel);
    showLevel(*handlingUpgradeLevel, mods->handlingLevel);
    showLevel(*brakeUpgradeLevel, mods->brakeLevel);
    // The siren reads as attached, not as purchased, so one that is owned but off the car shows
    // "OFF".
    showSwitch(*sirenUpgradeLevel, mods->isSirenAttached);
    showSwitch(*nosUpgradeLevel, mods->isNOSPurchased);
    showSwitch(*turboUpgradeLevel, mods->isTurboPurchased);
}

void Mivo_ModHandler::showLevel(Label& label, int level) const {
    label.text = std::to_string(level);
    label.colour = level > 0 ? fittedColour : unfittedColour;
}

void Mivo_ModHandler::showSwitch(Label& label, bool on) const {
    label.text = on ? "ON" : "OFF";
    label.colour = on ? fittedColour : unfittedColour;
}

void Mivo_ModHandler::ChooseClass(Object& tab) {
    for (const Ref<Object>& each : {colorClass, wheelClass, upgradesClass}) each->setActive(each.get() == &tab);
}

void Mivo_ModHandler::CheckButtonColors(Button& chosen) {
    for (const Ref<Button>& each : {bodyPaintButton, rimButton, upgradeButton}) {
        each->image->colour = each.get() == &chosen ? chosenButtonColor : orgButtonColor;
    }
}

void Mivo_ModHandler::ChangeChassisColor(Colour colour) {
    currentApplier()->bodyColor = colour;
    currentApplier()->UpdateStats();
}

void Mivo_ModHandler::ChangeWheels(int index) { currentApplier()->ChangeWheels(index); }

// `level` has to belong to the car on show, because that is the car whose stats are updated. The
// cap turns 4 into 5 and leaves 5 at 5.
void Mivo_ModHandler::raise(int& level) {
    level = std::min(level + 1, Mivo_ModApplier::topLevel);
    currentApplier()->UpdateStats();
}

void Mivo_ModHandler::UpgradeSpeed() { raise(currentApplier()->speedLevel); }
void Mivo_ModHandler::UpgradeHandling() { raise(currentApplier()->handlingLevel); }
void Mivo_ModHandler::UpgradeBrake() { raise(currentApplier()->brakeLevel); }

void Mivo_ModHandler::UpgradeSiren() {
    currentApplier()->isSirenPurchased = true;
    currentApplier()->UpdateStats();
}

void Mivo_ModHandler::UpgradeNOS() {
    currentApplier()->isNOSPurchased = true;
    currentApplier()->UpdateStats();
}

void Mivo_ModHandler::UpgradeTurbo() {
    currentApplier()->isTurboPurchased = true;
    currentApplier()->UpdateStats();
}

// Does not check the balance; callers do that first. They also record the purchase before calling,
// so that this one save comes after both the goods and the payment.
void Mivo_ModHandler::BuyProperty(int price) {
    DataHandler::Instance->Currency.add(-price);
    prefs::save();
}

void TuningBay::onEnable() {
    const Mivo_ModApplier& mods = *handler->currentApplier();
    tuning->car = mods.carController;
    tuning->SetCustomizationMode(true);
    tuning->NOS->interactable = tuning->turbo->interactable = false;
    // Torque has no level of its own and opens with speed. With speed at 5 and brakes at 4, speed
    // and torque can be tuned while the brake stays shut behind its lock.
    const bool speedOpen = mods.speedLevel == Mivo_ModApplier::topLevel;
    const bool brakeOpen = mods.brakeLevel == Mivo_ModApplier::topLevel;
    tuning->maxSpeed->interactable = tuning->maxTorque->interactable = speedOpen;
    tuning->maxBrake->interactable = brakeOpen;
    for (const Ref<Object>& lock : {speedLock, torqueLock}) {
        if (lock) lock->setActive(!speedOpen);
    }
    if (brakeLock) brakeLock->setActive(!brakeOpen);
}

void TuningBay::onDisable() {
    if (!tuning || !tuning->car) return;
    tuning->SetCustomizationMode(false);
    // Set after customization mode ends, so that it holds whatever that call does to the flag.
    tuning->car->canControl = false;  // it is still only on show
}

Mivo_ModApplier& ModificationButton::applier() const { return *handler->currentApplier(); }

bool ModificationButton::canAfford(int price) { return DataHandler::Instance->Currency() >= price; }

void ModificationButton::showPrice(int price, bool owned, const char* ownedText) const {
    priceLabel->text = owned ? ownedText : std::to_string(price);
    // Dimmed only while the item is neither owned nor affordable: a price of 500 is faint at a
    // balance of 499 and solid at 500.
    priceLabel->colour.a = owned || canAfford(price) ? 1 : 0.4f;
    priceImage->setActive(!owned);
}

bool Mivo_ModificationUpgrade::fullyUpgraded() const {
    const Mivo_ModApplier& mods = applier();
    const auto atTop = [](int level) { return level >= Mivo_ModApplier::topLevel; };
    // Indexed by `UpgradeClass`, so the order must match the enum, as in `upgrade`. Levels are
    // full at the top; the extras are full after one purchase.
    const std::array byClass{atTop(mods.speedLevel), atTop(mods.handlingLevel), atTop(mods.brakeLevel),
                             mods.isSirenPurchased,  mods.isNOSPurchased,       mods.isTurboPurchased};
    return byClass.at(int(upgradeClass));
}

void Mivo_ModificationUpgrade::upgrade() const {
    using Shop = Mivo_ModHandler;
    constexpr std::array byClass{&Shop::UpgradeSpeed, &Shop::UpgradeHandling, &Shop::UpgradeBrake,
                                 &Shop::UpgradeSiren, &Shop::UpgradeNOS,      &Shop::UpgradeTurbo};
    (*handler.*byClass.at(int(upgradeClass)))();
}

void Mivo_ModificationUpgrade::OnClick() {
    if (fullyUpgraded()) return upgrade();  // free, and it changes nothing
    if (canAfford(upgradePrice)) BuyUpgrade();
}

// Buys a single step: going from level 0 to 5 takes five taps and five payments.
void Mivo_ModificationUpgrade::BuyUpgrade() const {
    upgrade();
    handler->BuyProperty(upgradePrice);
}

// The key starts with the car's name, so a car named "A" stores wheel 3 under "AOwnedWheel3", and
// another car has to buy that wheel again.
bool UnlockableModification::unlocked() const { return prefs::getInt(applier().key(ownedSuffix())) == 1; }

void UnlockableModification::onFrame() {
    // Something free becomes owned without a tap, so the first tap already fits it. The second
    // test avoids writing the store again in later frames.
    if (price() <= 0 && !unlocked()) prefs::setInt(applier().key(ownedSuffix()), 1);
    showPrice(price(), unlocked(), "UNLOCKED");
}

/// The first tap buys it, the next fits it.
void UnlockableModification::OnClick() {
    if (unlocked()) return apply();
    if (!canAfford(price())) return;
    prefs::setInt(applier().key(ownedSuffix()), 1);
    handler->BuyProperty(price());
}

int Mivo_ModificationWheel::price() const { return Mivo_Wheels::Instance().wheels.at(wheelIndex).price; }

}  // namespace kerb
