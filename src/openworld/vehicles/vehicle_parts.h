// What someone who gets into a vehicle needs to know of it. Each sits on the vehicle's root.
#pragma once

#include "engine/audio/audio_source.h"

namespace kerb {

class VehicleParts : public Component {
public:
    Ref<Object> sitPoint;
    Ref<Object> handleTriggerParticles;  // marks where to get in
    Ref<Object> driver;                  // a dummy in the seat, if any
    std::vector<ClipPtr> deathSoundClips;
    bool driving = true;  // the seat is still the dummy's

protected:
    /// False once the dummy has lost its seat.
    bool holdDriver();
};

/// Of a car or a quad bike.
class CarComponents : public VehicleParts {
public:
    /// A child of the root, tagged "HandleTrigger", posed as the character stands at the door.
    Ref<Object> handleTrigger;
    Ref<Object> door;
    bool isCadillacCar = false;   // the door swings up rather than out
    bool isOpenWorldCar = false;  // it is parked in the street, and counts against the free ones
    Ref<Object> GetInParticle;    // tells that it may cost a video
    bool IsQuadBike = false;
    Ref<Object> LeftHandIk, RightHandIK;  // on a quad's handlebar

    /// Turns the door towards open or shut, and returns whether it is there. True without a door.
    bool swingDoor(bool open, float degreesPerSecond);

private:
    void onFrame() override;
};

class BikeComponents : public VehicleParts {
public:
    Ref<Object> LefthandleTrigger, RighthandleTrigger;  // children of the root, each with a `TestHandleTriggerBike`

private:
    void onFrame() override { holdDriver(); }
};

/// Says on which side of a bike a trigger is.
class TestHandleTriggerBike : public Component {
public:
    bool isLeftTrigger;

    explicit TestHandleTriggerBike(bool left) : isLeftTrigger(left) {}
};

}  // namespace kerb
