// The player races the same car or motorbike as in the city. These let the race treat it like one of its own:
// read its speed, record it, and hand it to the AI or the replay.
#pragma once

#include "race/framework/driving/race_vehicle.h"

namespace kerb {
class BikeControl;
class Zavik_CarControllerV3;
}  // namespace kerb

namespace kerb::Pelto {

/// While the player drives, the inputs mirror the city's controller; at any other time they command it.
class CityVehicle : public RaceVehicle {
private:
    void onPhysicsStep() override;
    virtual void readGauges() = 0;
    virtual void followPlayer() = 0;
    virtual void command() = 0;
};

/// Beside a `Zavik_CarControllerV3`.
class CityCar : public CityVehicle {
public:
    bool isMotorbike() const override { return false; }
    void setDragRating(float rating) override;
    float dialSpeed() const override;

private:
    void onCreate() override;
    void readGauges() override;
    int unboostedGear() const;
    void followPlayer() override;
    void command() override;

    Ref<Zavik_CarControllerV3> car_;
};

/// Beside a `BikeControl`. The race manager's bike camera carries the player's controls to it.
class CityBike : public CityVehicle {
public:
    bool isMotorbike() const override { return true; }
    void setDragRating(float rating) override;
    float dialSpeed() const override;

private:
    void onCreate() override;
    void onStart() override;
    void readGauges() override;
    void followPlayer() override;
    void command() override;

    Ref<BikeControl> bike_;
};

}  // namespace kerb::Pelto
