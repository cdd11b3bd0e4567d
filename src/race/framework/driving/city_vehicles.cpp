/*
 * Translates between the race's common inputs and gauges and the city's own car and motorbike
 * controllers. Each physics step reads speed and gauges first, then copies the inputs one way:
 * from the controller while the player drives, or into it when the race is in charge. Both
 * directions must use the same signs and scales, or a recorded drive would not play back as it was
 * driven.
 */
#include "race/framework/driving/city_vehicles.h"

#include "engine/physics/rigid_body.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/bike_control.h"
#include "openworld/vehicles/open_world_car.h"
#include "race/framework/driving/player_control.h"
#include "race/framework/level/nitro_custom.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/scoring/drift_point_controller.h"

namespace kerb::Pelto {

void CityVehicle::onPhysicsStep() {
    measureSpeed(get<RigidBody>()->speed());
    readGauges();
    const bool playerDrives = get<PlayerControl>()->enabled();
    if (controllable && playerDrives) return followPlayer();
    // A vehicle that may not move yet is held on the handbrake through command, even if its player
    // is ready to drive. A controllable one without its player gets the inputs it already has.
    if (!controllable) {
        motorInput = brakeInput = steerInput = 0;
        handbrakeInput = 1;
    }
    command();
}

void CityCar::onCreate() {
    car_ = get<Zavik_CarControllerV3>();
    // Kept as the top speed without nitro, against which unboostedGear measures the raised one.
    topSpeed = car_->maxspeed;
}

void CityCar::setDragRating(float rating) { topSpeed = car_->maxspeed = rating; }
float CityCar::dialSpeed() const { return car_->speed; }

void CityCar::readGauges() {
    const Ref<NitroCustom> nitro = NitroCustom::instance;
    if (nitro) nitroCapacity = nitro->level();
    // Nitro lifts the top speed so far that first gear covers it, which would look silly on the dial.
    // So the dial shows the gear that the car's own gearing would be in at this speed.
    currentGear = nitro && nitro->isNitro ? unboostedGear() : car_->currentGear + 1;
    reversing = car_->direction < 0;
    if (const auto scorer = get<DriftPointController>()) scorer->drifting = car_->driftingNow;
}

int CityCar::unboostedGear() const {
    // If nitro lifts a top speed of 200 to 400, the stretch is 2. At speed 60 the comparison uses
    // 120, so a gear target of 100 counts as passed and the dial shows second gear. The floor of 1
    // avoids dividing by zero.
    const float stretch = car_->maxspeed / std::max(topSpeed, 1.f);  // of every gear, while the nitro burns
    return 1 + int(std::ranges::count_if(car_->targetSpeedForGear,
                                         [&](float target) { return car_->speed * stretch >= target; }));
}

void CityCar::followPlayer() {
    // True only on the first step after the race had command. It releases the handbrake that
    // command may have left on, before the inputs are read back below.
    if (std::exchange(car_->externalController, false)) car_->handbrakeInput = 0;
    motorInput = car_->gasInput;
    brakeInput = car_->brakeInput;
    steerInput = car_->steerInput;
    handbrakeInput = car_->handbrakeInput;
}

void CityCar::command() {
    car_->externalController = true;
    car_->gasInput = motorInput;
    car_->brakeInput = brakeInput;
    car_->steerInput = clamp(steerInput, -1, 1);
    car_->handbrakeInput = handbrakeInput;
}

void CityBike::onCreate() {
    bike_ = get<BikeControl>();
    // The limit is in dial units, so it is first turned into metres per second and then into the
    // race's unit.
    topSpeed = bike_->bikeSetting.LimitForwardSpeed / BikeControl::dialPerMps * unitsPerMps();
}

void CityBike::onStart() { RaceManager::instance->bikeCameraCustom->follow(*bike_); }

// For a motorbike the rating changes the engine's power, and topSpeed stays as it was.
void CityBike::setDragRating(float rating) { bike_->bikeSetting.bikePower = rating; }
float CityBike::dialSpeed() const { return bike_->speed; }

void CityBike::readGauges() {
    currentGear = bike_->currentGear;
    // Gear 0 is reverse on the motorbike.
    reversing = currentGear == 0;
    nitroCapacity = bike_->powerShift / 100;
}

void CityBike::followPlayer() {
    RaceManager::instance->bikeCameraCustom->setEnabled(true);
    motorInput = bike_->accelFwd;
    // The motorbike keeps braking as a negative number: -0.5 there is 0.5 here, and command turns
    // the sign back.
    brakeInput = -bike_->accelBack;
    steerInput = bike_->steerAmount;
    handbrakeInput = bike_->brake;
}

void CityBike::command() {
    // The camera would go on passing the player's controls to the motorbike, over the inputs
    // written below.
    RaceManager::instance->bikeCameraCustom->setEnabled(false);
    bike_->accelFwd = motorInput;
    bike_->accelBack = -brakeInput;
    bike_->steerAmount = clamp(steerInput, -1, 1);
    // The motorbike's brake is on or off, so even a slight handbrake input applies it fully.
    bike_->brake = handbrakeInput > 0;
    bike_->shift = usingNitro;
}

}  // namespace kerb::Pelto
