#pragma once

#include "engine/scene/component.h"

namespace kerb::Pelto {

inline constexpr float mphPerMps = 2.237f;

/// What a race needs of a vehicle, whichever physics moves it. Every driver writes the same inputs:
/// the player, the AI, the replay and the ghost.
class RaceVehicle : public Component {
public:
    enum class SpeedUnit { MPH, KPH };

    SpeedUnit _speedUnit = SpeedUnit::KPH;
    float topSpeed = 150;
    Ref<Object> chassis;  // the part of a motorbike that leans

    float motorInput = 0, brakeInput = 0, handbrakeInput = 0;  // 0..1
    float steerInput = 0;                                      // -1..1
    bool usingNitro = false;
    bool controllable = false;
    bool playingBack = false;  // a recording moves it

    float currentSpeed = 0;  // whole, in its unit
    int currentGear = 1;
    float nitroCapacity = 1;  // 0..1
    bool reversing = false, onPenaltySurface = false;

    virtual bool isMotorbike() const = 0;
    /// Takes its entry of the drag race's speed table.
    virtual void setDragRating(float rating) { topSpeed = rating; }
    /// As the vehicle's own dial would have it, in km/h.
    virtual float dialSpeed() const { return currentSpeed / unitsPerMps() * kmhPerMps; }

    float unitsPerMps() const { return _speedUnit == SpeedUnit::KPH ? kmhPerMps : mphPerMps; }
    const char* unitName() const { return _speedUnit == SpeedUnit::KPH ? "KPH" : "MPH"; }
    float speedInMph() const { return std::nearbyint(currentSpeed / unitsPerMps() * mphPerMps); }

protected:
    void measureSpeed(float metresPerSecond) { currentSpeed = std::nearbyint(metresPerSecond * unitsPerMps()); }
};

}  // namespace kerb::Pelto
