// The people aboard racing machines.
#pragma once

#include "engine/scene/component.h"

namespace kerb {
class Animator;
}

namespace kerb::Pelto {

class RaceVehicle;

/// On a driver or rider, below the vehicle: keeps them seated, on the controls and looking into the turn.
class IKRacer : public Component {
public:
    bool enableIK = true;
    Vec3 seatPosition;  // local
    Ref<Object> rightHandTarget, leftHandTarget, rightFootTarget, leftFootTarget, driverLookTarget;
    Ref<Object> leftHandRef, rightHandRef;  // whatever hangs below the hands copies its pose from below these

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void holdControls();

    Ref<Animator> animator;
    Ref<RaceVehicle> vehicle_;
    float initialDriverLookX = 0;
};

/// Marks the skeleton of a rider for inspection.
class IKBoneViewer : public Component {};

}  // namespace kerb::Pelto

namespace kerb {

/// On an opponent's motorbike: the rider leans with the steering, and puts a foot down when slow.
class BikeAnimation_AI : public Component {
public:
    struct IKPointsClass {
        Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
    };

    Ref<Object> player;  // the rider
    bool ikActive = true;
    IKPointsClass IKPoints;
    bool grounded = true;

private:
    void onCreate() override;
    void onFrame() override;
    void holdControls(float speed);

    Ref<Animator> animator;
    Ref<Pelto::RaceVehicle> BikeScript;
    float steer = 0;
};

}  // namespace kerb
