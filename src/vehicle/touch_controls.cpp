/*
 * Turns held buttons, a dragged wheel, a joystick and the device's tilt into the inputs of cars.
 * Each button eases its own value from frame to frame. The base `onFrame` picks the layout for the
 * current way of steering and gathers the values into fields, and the highway's controls then hand
 * those fields to the cars they last found. The fields must be filled before `drive` reads them,
 * so the base runs first.
 */
#include "vehicle/touch_controls.h"

#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "kits/controls/touch_controls.h"
#include "vehicle/highway_car.h"
#include "vehicle/highway_link.h"
#include "vehicle/shared_asset.h"

namespace kerb {
namespace {

template <class T> void show(const Ref<T>& control, bool shown) {
    if (control) control->object().setActive(shown);
}

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void DrivingButton::onCreate() {
    control_ = get<Control>();
    if (!control_) return;
    control_->pressed.add(*this, [this](const PointerEvent&) { OnPress(true); });
    control_->released.add(*this, [this](const PointerEvent&) { OnPress(false); });
}

void DrivingButton::onFrame() {
    // A gamepad's trigger or stick presses it only as far as it is moved.
    const float travel = control_ ? input::amount(control_->shortcut) : 0;
    const float target = !pressing ? 0 : travel > 0 ? travel : 1;
    // Settings give the rates per second: at 5, a frame of 0.02 s moves the value by 0.1. Easing a
    // half-pulled trigger down from 1 to 0.5 counts as falling.
    const float rate = target > input ? ZavikSettings().UIButtonSensitivity : ZavikSettings().UIButtonGravity;
    input = moveTowards(input, target, rate * time::delta());
}

void DrivingButton::onDisable() {
    // `GetInput` reads a button whether or not it is shown, so a value left here would go on
    // driving the car.
    input = 0;
    pressing = false;
}

const CarSettings& Zavik_UIController_Mivo::ZavikSettings() const { return requiredAsset<CustomZavikSettings>(); }

void TouchDriving::onStart() {
    if (ZavikSettings().controllerType == CarSettings::ControllerType::Mobile) {
        const UiRect& brake = *brakeButton->get<UiRect>();
        // Read before `layOut` first moves the brake; later, the borrowed place could be taken for
        // its home.
        orgBrakeButtonPos = {brake.pivot, brake.anchoredPosition};
        return;
    }
    for (const auto& button : {gasButton, brakeButton, leftButton, rightButton, handbrakeButton, headLightsButton}) {
        show(button, false);
    }
    if (!keepsNOSButton()) show(NOSButton, false);
    show(steeringWheel, false);
    show(gearButton, false);
    show(joystick, false);
    // Stops `onFrame`, whose `layOut` would show the steering controls again.
    setEnabled(false);
}

// Runs every frame, so it starts from the stored home and not from where the brake is now. The
// result is the same however often it runs.
void TouchDriving::layOut(Steering method) {
    show(leftButton, method == Steering::Buttons);
    show(rightButton, method == Steering::Buttons);
    show(steeringWheel, method == Steering::Wheel);
    show(joystick, method == Steering::Joystick);

    // Tilting leaves the left thumb free for the brake.
    Placing place = orgBrakeButtonPos;
    if (method == Steering::Tilt && leftButton) {
        const UiRect& left = *leftButton->get<UiRect>();
        place = {left.pivot, left.anchoredPosition};
    }
    UiRect& brake = *brakeButton->get<UiRect>();
    // A `Placing` holds one point for both anchors and the pivot, so the brake returns exactly
    // home only if its anchors were equal to its pivot to begin with.
    brake.anchorMin = brake.anchorMax = brake.pivot = place.anchor;
    brake.anchoredPosition = place.offset;
}

void TouchDriving::onFrame() {
    const Steering method = steering();
    layOut(method);

    gasInput = GetInput(gasButton);
    brakeInput = GetInput(brakeButton);
    leftInput = GetInput(leftButton);
    rightInput = GetInput(rightButton);
    handbrakeInput = GetInput(handbrakeButton);
    // Rests at 1, which means no boost. Were `fullBoost` 2.5, a button at 0.5 would give 1.25, and
    // one below 0.4 would still give 1.
    NOSInput = clamp(GetInput(NOSButton) * CarController::fullBoost, 1, CarController::fullBoost);
    const bool horn = headLightsButton && headLightsButton->pressing;
    // True just for the frame in which the button goes down or up.
    hornChanged_ = std::exchange(hornHeld_, horn) != horn;
    steeringWheelInput = steeringWheel ? steeringWheel->input : 0;
    gyroInput = method == Steering::Tilt ? input::acceleration().x * ZavikSettings().gyroSensitivity : 0;

    // The keys work through the arrows, and must go on working when the arrows are put away.
    if (method == Steering::Tilt || method == Steering::Wheel) {
        steeringWheelInput += input::axis(ZavikSettings().horizontalInput);
    }
    if (method == Steering::Joystick && joystick) steeringWheelInput += joystick->get<Joystick>()->value().x;
}

void TouchDriving::drive(CarController& car) const {
    audio::rideIn(car.object());
    // Boost presses the gas too: the resting 1 is taken off, so a boost of 1.5 without gas gives
    // 0.5.
    car.gasInput = clamp01(gasInput + NOSInput - 1);
    car.brakeInput = brakeInput;
    // Both arrows held fully cancel out: 1 - 1 = 0.
    car.steerInput = rightInput - leftInput + steeringWheelInput + gyroInput;
    car.boostInput = NOSInput;
    car.handbrakeInput = handbrakeInput;
    // Only as the button changes, so that the dashboard's switch can leave the high beams on.
    if (hornChanged_) car.highBeamHeadLightsOn = hornHeld_;
}

CustomZavikSettings& Zavik_MobileButtons_Mivo::ZavikSettings() const { return requiredAsset<CustomZavikSettings>(); }

TouchDriving::Steering Zavik_MobileButtons_Mivo::steering() const {
    if (ZavikSettings().useSteeringWheelForSteering) return Steering::Wheel;
    return ZavikSettings().useAccelerometerForSteering ? Steering::Tilt : Steering::Buttons;
}

// 0 clears both flags, which `steering` reads as buttons. An index out of range changes nothing.
void Zavik_MobileButtons_Mivo::ChangeController(int index) {
    if (index < 0 || index > 2) return;
    ZavikSettings().useAccelerometerForSteering = index == 1;
    ZavikSettings().useSteeringWheelForSteering = index == 2;
}

void Zavik_MobileButtons_Mivo::onEnable() {
    Zavik_CarControllerV3_Mivo::OnZavikPlayerSpawned->add(*this, [this](auto&) { run(GetVehicles()); });
    // Finds the cars that are already there, for which no event will come.
    run(GetVehicles());
}

void Zavik_MobileButtons_Mivo::onDisable() { Zavik_CarControllerV3_Mivo::OnZavikPlayerSpawned->remove(*this); }

Routine Zavik_MobileButtons_Mivo::GetVehicles() {
    co_await nextPhysicsStep();
    // Replaces the whole list, so a car is not driven twice after several spawns.
    carControllers = findAll<Zavik_CarControllerV3_Mivo>();
    const Ref<CarController> player = HighwayFlow::current ? HighwayFlow::current->playerCar() : nullptr;
    if (player && !player->useNOS) show(NOSButton, false);
}

void Zavik_MobileButtons_Mivo::onFrame() {
    // The wheel wins when both flags are set. Clearing the other means that putting the wheel away
    // later leads to the buttons, not to tilt.
    if (steering() == Steering::Wheel) ZavikSettings().useAccelerometerForSteering = false;
    TouchDriving::onFrame();
    for (const auto& car : carControllers) {
        // Asked each frame, so a car can gain or lose control without a new search.
        if (car && car->canControl) drive(*car);
    }
}

}  // namespace kerb
