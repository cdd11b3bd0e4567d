/*
 * Writes a car's readings over the screen every frame and fills the bars for gas, brake and
 * clutch. Labels are made the first time they are needed and then reused by position: `written_`
 * starts again at 0 each frame, and each `write` takes the next label. So every frame must make
 * the same calls in the same order. The overlay destroys its own object once the car is gone.
 */
#include "vehicle/telemetry.h"

#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_wheel.h"

namespace kerb {
namespace {

constexpr float leftColumn = -390, middleColumn = -200, lineHeight = 20;

// Rounds up, not to the nearest: 12.1 shows as 13, and -0.5 as 0.
std::string whole(float value) { return std::to_string(int(std::ceil(value))); }

std::string aid(std::string_view name, bool fitted, bool acting) {
    return fmt::format("{}{}. Current State: {}", name, fitted, acting ? "Engaged" : "Safe");
}

}  // namespace

void TelemetryOverlay::onLateFrame() {
    if (!car) return object().destroy();
    written_ = 0;
    writeCar();
    writeWheels();
    gasBar->fillAmount = car->throttle();
    // Asks the car for its effective braking, not the raw pedal, so the bar stays empty while a
    // highway car at or below its minimum speed refuses to brake.
    brakeBar->fillAmount = car->braking();
    clutchBar->fillAmount = car->clutchInput;
}

void TelemetryOverlay::writeCar() {
    const CarSettings& settings = car->ZavikSettings();
    const WheelCollider& frontLeft = car->FrontLeftWheelCollider->wheelCollider();
    const std::string unit = settings.units == CarSettings::Units::KMH ? "(KM/H)" : "(MP/H)";
    // Gears count from 0, so the first shows as 1. Any direction other than 1 shows as reverse.
    const std::string gear = car->direction == 1 ? std::to_string(car->currentGear + 1) : "R";

    write(leftColumn, 10, "Engine RPM : " + whole(car->engineRPM));
    write(leftColumn, 30, "Speed " + unit + whole(car->speed));
    write(leftColumn, 50, "Steer Angle : " + whole(frontLeft.steerAngle));
    write(leftColumn, 70, std::string("Automatic Shifting : ") + (settings.useAutomaticGear ? "Automatic" : "Manual"));
    write(leftColumn, 90, car->changingGear ? "Gear No : N" : "Gear No : " + gear);
    write(leftColumn, 170, aid("ABS: ", car->ABS, car->ABSAct));
    write(leftColumn, 190, aid("TCS: ", car->TCS, car->TCSAct));
    write(leftColumn, 210, aid("ESP: ", car->ESP, car->ESPAct));
    write(leftColumn, 230, "Mobile Horizontal Tilt : " + fixed(input::acceleration().x, 2));
    write(leftColumn, 250, "Mobile Vertical Tilt : " + fixed(input::acceleration().y, 2));

    write(middleColumn, 10, std::string("Engine Running : ") + (car->engineRunning ? "Running" : "Stopped"));
    // In the air this writes an empty text instead of nothing; leaving the call out would shift
    // every later reading into its neighbour's label.
    write(middleColumn, 70,
          frontLeft.grounded() ? "Ground Grip : " + fixed(frontLeft.forwardFriction.stiffness, 2) : "");
    write(middleColumn, 90, "Engine Sound On Volume: " + fixed(car->engineSoundOn->volume, 1));
    write(middleColumn, 110, "Engine Sound On Pitch: " + fixed(car->engineSoundOn->pitch, 1));
    write(middleColumn, 130, "Engine Sound Off Volume: " + fixed(car->engineSoundOff->volume, 1));
    write(middleColumn, 150, "Engine Sound Off Pitch: " + fixed(car->engineSoundOff->pitch, 1));
    write(middleColumn, 210, "WCSpeed: " + whole(car->RearLeftWheelCollider->wheelRPMToSpeed));
    write(middleColumn, 230, fmt::format("UnderSteer: {}", car->overSteering));
    write(middleColumn, 250, fmt::format("OverSteer: {}", car->underSteering));
}

void TelemetryOverlay::writeWheels() {
    // The force is read only while the wheel is grounded, since there is no hit to look into
    // otherwise; in the air it shows 0. The grips are what the slip leaves of 1: a slip of 0.25
    // shows as 0.75.
    const auto writeWheel = [&](const std::string& name, const CarWheel& wheel, float x, float y) {
        const WheelCollider& collider = wheel.wheelCollider();
        for (const std::string& reading : {
                 "RPM : " + whole(collider.rpm()),
                 "Torque : " + whole(collider.motorTorque),
                 "brake : " + whole(collider.brakeTorque),
                 "Force : " + whole(collider.grounded() ? collider.groundHit()->force : 0),
                 "Sideways Grip : " + fixed(1 - wheel.wheelSlipAmountSideways, 2),
                 "Forward Grip : " + fixed(1 - wheel.wheelSlipAmountForward, 2),
             }) {
            write(x, y, name + " Wheel " + reading);
            y += lineHeight;
        }
    };
    writeWheel("Front Left", *car->FrontLeftWheelCollider, 0, 10);
    writeWheel("Front Right", *car->FrontRightWheelCollider, 200, 10);
    // Six lines of 20 from 10 downwards end at 110, so the rear wheels start clear of the front
    // ones at 150. A longer list of readings needs more room here.
    writeWheel("Rear Left", *car->RearLeftWheelCollider, 0, 150);
    writeWheel("Rear Right", *car->RearRightWheelCollider, 200, 150);
}

// The position counts only when the label is made; later calls change just the text. `y` is given
// downwards, while the sheet's runs upwards, hence the minus.
void TelemetryOverlay::write(float x, float y, std::string text) {
    if (written_ == lines_.size()) {
        Object& added = line.createUnder(sheet);
        added.get<UiRect>()->anchoredPosition = {x, -y};
        lines_.push_back(added.get<Label>());
    }
    lines_[written_++]->text = std::move(text);
}

}  // namespace kerb
