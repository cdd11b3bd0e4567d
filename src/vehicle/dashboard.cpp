/*
 * Feeds the dashboard from the car: each frame the inputs component copies the car's state, turns
 * the needles and shows the gauges that the car has fitted. The lamps read that copy and not the
 * car, except for the blink timer. A newly spawned highway car replaces the one shown, and the
 * switches are checked again when it spawns and when it comes under control. The colour component
 * works apart from this and only tints images.
 */
#include "vehicle/dashboard.h"

#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "vehicle/highway_car.h"
#include "vehicle/shared_asset.h"

namespace kerb {
namespace {

// 100 km/h shows as 62.
constexpr float milesPerKilometre = 0.62f;

void turnNeedle(const Ref<Object>& needle, float angle) {
    // Only z turns, and the minus sign makes a growing value go clockwise. A dashboard may lack
    // any needle.
    if (needle) needle->setLocalAngles({needle->localAngles().x, needle->localAngles().y, -angle});
}

}  // namespace

void Zavik_DashboardInputs_Mivo::onEnable() {
    Zavik_CarControllerV3_Mivo::OnZavikPlayerSpawned->add(*this, &Zavik_DashboardInputs_Mivo::GetVehicle);
    if (!carController) carController = findFirst<Zavik_CarControllerV3_Mivo>();  // it spawned while this was hidden
}

// Pairs with the add in onEnable, so a hidden dashboard is not called for new cars.
void Zavik_DashboardInputs_Mivo::onDisable() { Zavik_CarControllerV3_Mivo::OnZavikPlayerSpawned->remove(*this); }

void Zavik_DashboardInputs_Mivo::GetVehicle(CarController& car) {
    carController = car;
    checkButtons();
}

void Zavik_DashboardInputs_Mivo::checkButtons() const {
    for (const auto& button : findAll<Zavik_UIDashboardButton_Mivo>()) button->Check();
}

void Zavik_DashboardInputs_Mivo::onFrame() {
    // Without a car the shared settings decide, so a dashboard that is set to None hides even
    // before one spawns.
    const CarSettings& settings = carController ? carController->ZavikSettings() : requiredAsset<CustomZavikSettings>();
    if (settings.uiType == CarSettings::UIType::None) {
        object().setActive(false);
        setEnabled(false);
        return;
    }
    if (!carController || !carController->canControl) {
        // Forgetting this makes the switches be checked again once control returns. Until then the
        // needles and the copied values stay where they were.
        hadControl_ = false;
        return;
    }
    // A car spawns before it is handed over, when the switches cannot yet tell what it has fitted.
    if (!std::exchange(hadControl_, true)) checkButtons();

    const CarController& car = *carController;
    // Must come before the needles, which use the copied RPM and KMH.
    read(car);
    if (NOSGauge) NOSGauge->setActive(car.useNOS);
    if (turboGauge) turboGauge->setActive(car.useTurbo);
    // At 50 rpm to the degree, 6000 rpm turns the needle by 120 degrees.
    turnNeedle(RPMNeedle, RPM / rpmPerDegree);
    // One degree for each unit of speed. KMH itself stays in kilometres; only the needle is
    // converted.
    turnNeedle(KMHNeedle, settings.units == CarSettings::Units::MPH ? KMH * milesPerKilometre : KMH);
    // Half of the full boost turns the needle by 135 of its 270 degrees.
    turnNeedle(BoostNeedle, car.turboBoost / CarController::fullTurboBoost * smallGaugeSweep);
    turnNeedle(NoSNeedle, car.NoS / CarController::fullNoS * smallGaugeSweep);
}

void Zavik_DashboardInputs_Mivo::read(const CarController& car) {
    RPM = car.engineRPM;
    KMH = car.speed;
    direction = car.direction;
    Gear = car.currentGear;
    changingGear = car.changingGear;
    NGear = car.NGear;
    ABS = car.ABSAct;
    ESP = car.ESPAct;
    Park = car.handbrakeInput > CarController::lightTouch;
    Headlights = car.lowBeamHeadLightsOn || car.highBeamHeadLightsOn;
    indicators = car.indicatorsOn;
}

void DashboardLamps::onLateFrame() {
    const Zavik_DashboardInputs_Mivo& inputs = *get<Zavik_DashboardInputs_Mivo>();
    // Neutral wins over reverse, and reverse over the number. Gears count from zero, so gear 0
    // shows as 1.
    gear->text = inputs.NGear ? "N" : inputs.direction == -1 ? "R" : std::to_string(inputs.Gear + 1);
    ABS->setActive(inputs.ABS);
    ESP->setActive(inputs.ESP);
    park->setActive(inputs.Park);
    headlights->setActive(inputs.Headlights);

    using enum CarController::IndicatorsOn;
    // Lit while the timer is below half a second, and dark without a car.
    const bool blink = inputs.carController && inputs.carController->indicatorTimer < 0.5f;
    leftIndicator->setActive(blink && (inputs.indicators == Left || inputs.indicators == All));
    rightIndicator->setActive(blink && (inputs.indicators == Right || inputs.indicators == All));
}

void Zavik_DashboardColors_Mivo::onCreate() {
    if (huds.empty()) setEnabled(false);
    if (!hasSliders()) return;
    // The sliders take the colour first, or the first frame would overwrite it with whatever they
    // stood at.
    hudColor_R->setValue(hudColor.r);
    hudColor_G->setValue(hudColor.g);
    hudColor_B->setValue(hudColor.b);
}

void Zavik_DashboardColors_Mivo::onFrame() {
    if (hasSliders()) hudColor = {hudColor_R->value(), hudColor_G->value(), hudColor_B->value()};
    // Each image keeps its own transparency.
    for (const Ref<Image>& image : huds) image->colour = hudColor.withAlpha(image->colour.a);
}

}  // namespace kerb
