/*
 * Turns a click or a move of the gear lever into a change on the cars that can be controlled.
 * Quality and slow motion act on the whole game and skip the cars. After a click the button's
 * picture is checked again, so it follows the state that the click produced. The lever works
 * through its slider instead, and acts only when it reaches another notch.
 */
#include "engine/render/quality.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "vehicle/dashboard.h"
#include "vehicle/highway_car.h"

namespace kerb {
namespace {

constexpr float slowMotion = 0.2f;
constexpr Colour switchedOff{0.25f, 0.25f, 0.25f};

auto controllableCars() {
    auto carControllers = findAll<Zavik_CarControllerV3_Mivo>();
    // Leaves out parked cars and others that nobody may steer at the moment.
    std::erase_if(carControllers, [](const auto& car) { return !car->canControl; });
    return carControllers;
}

/// Off, low beams, high beams, off.
void cycleHeadlights(CarController& car) {
    // Both are read before either is written, since each new value depends on the old pair. High
    // beams keep the low ones lit: off and off becomes on and off, then on and on, then off and
    // off.
    const bool low = car.lowBeamHeadLightsOn, high = car.highBeamHeadLightsOn;
    car.lowBeamHeadLightsOn = !high;
    car.highBeamHeadLightsOn = low && !high;
}

}  // namespace

void Zavik_UIDashboardButton_Mivo::onStart() {
    // For other types the slider stays empty, and nothing is hooked up below.
    if (_buttonType == ButtonType::Gear) gearSlider = getInChildren<Slider>();
    if (gearSlider) gearSlider->changed.add(*this, [this](float) { ChangeGear(); });
}

void Zavik_UIDashboardButton_Mivo::OnClicked() {
    switch (_buttonType) {
        case ButtonType::Low: quality::setLevel(quality::Level::Low); break;
        case ButtonType::Med: quality::setLevel(quality::Level::Medium); break;
        case ButtonType::High: quality::setLevel(quality::Level::High); break;
        // The exact comparison relies on the scale having been set from this same constant. Any
        // other scale turns into slow motion.
        case ButtonType::SlowMo: time::setScale(time::scale() == slowMotion ? 1 : slowMotion); break;
        default:
            for (const auto& car : controllableCars()) {
                operate(*car);
                if (_buttonType == ButtonType::Headlights && car->highBeamHeadLightsOn) break;  // one horn is enough
            }
    }
    Check();
}

void Zavik_UIDashboardButton_Mivo::operate(CarController& car) const {
    using Indicators = CarController::IndicatorsOn;
    switch (_buttonType) {
        case ButtonType::Start: return car.KillOrStartEngine();
        case ButtonType::Headlights: return cycleHeadlights(car);
        case ButtonType::LeftIndicator: return car.toggleIndicators(Indicators::Left);
        case ButtonType::RightIndicator: return car.toggleIndicators(Indicators::Right);
        case ButtonType::HazardLights: return car.toggleIndicators(Indicators::All);
        case ButtonType::GearUp: return car.shiftUp();
        case ButtonType::GearDown: return car.shiftDown();
        default:
            // Types without an aid give null here and do nothing.
            if (bool* aid = aidOf(car)) *aid = !*aid;
    }
}

// Points into the car, so a click can flip the flag and Check can read it through one mapping. The
// pointer must not outlive the car.
bool* Zavik_UIDashboardButton_Mivo::aidOf(CarController& car) const {
    switch (_buttonType) {
        case ButtonType::ABS: return &car.ABS;
        case ButtonType::ESP: return &car.ESP;
        case ButtonType::TCS: return &car.TCS;
        case ButtonType::SH: return &car.steeringHelper;
        default: return nullptr;
    }
}

void Zavik_UIDashboardButton_Mivo::Check() {
    const Ref<Button> button = get<Button>();
    // A gear lever, for one, may have no button to colour.
    if (!button || !button->image) return;
    const auto show = [&](bool on) { button->image->colour = on ? colours::white : switchedOff; };

    // Each car that counts paints over the one before, so the last one decides. If none counts,
    // the colour stays as it was.
    for (const auto& car : findAll<Zavik_CarControllerV3_Mivo>()) {
        if (_buttonType == ButtonType::Headlights) {
            show(car->highBeamHeadLightsOn || (car->canControl && car->lowBeamHeadLightsOn));
        } else if (const bool* aid = aidOf(*car); aid && car->canControl) {
            show(*aid);
        }
    }
}

void Zavik_UIDashboardButton_Mivo::ChangeGear() {
    constexpr int drive = 0, neutral = 1;
    // With a slider from 0 to 1, only 0 itself is drive; 0.3 rounds up to 1, neutral, and 0.7 to
    // 2, reverse.
    const int notch = int(std::ceil(2 * inverseLerp(gearSlider->min, gearSlider->max, gearSlider->value())));
    // The slider reports each small movement, but the gear should change once per notch. The
    // exchange stores the new notch while comparing with the old.
    if (notch == std::exchange(gearDirection, notch)) return;

    for (const auto& car : controllableCars()) {
        car->semiAutomaticGear = true;
        car->NGear = notch == neutral;
        // Neutral leaves the gear itself alone. Drive starts from gear 0, the first.
        if (notch != neutral) car->ChangingGear(notch == drive ? 0 : CarController::reverseGear);
    }
}

void Zavik_UIDashboardButton_Mivo::onDisable() {
    // Only the lever sets the semi-automatic flag, so only the lever clears it when it goes away.
    if (_buttonType != ButtonType::Gear) return;
    for (const auto& car : controllableCars()) car->semiAutomaticGear = false;
}

}  // namespace kerb
