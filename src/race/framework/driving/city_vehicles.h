// The player races the same car or motorbike as in the city. These let the race treat it like one of its own:
// read its speed, record it, and hand it to the AI or the replay.
#pragma once

#include "race/framework/driving/race_vehicle.h"

namespace kerb {
class Zavik_CarControllerV3;
}

namespace kerb::Pelto {

class PlayerControl;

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
    void followPlayer() override;
    void command() override;

    Ref<Zavik_CarControllerV3> car_;
};

}  // namespace kerb::Pelto
