#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kerb {

class AIVehicle;
class Animator;
class BikeComponents;
class CarComponents;
class CompanionAiHandler;
class LimbIk;
class Minimap;
class RigidBody;
class SkinnedMeshRenderer;
class VehicleParts;

enum class PlayerCarStatus { Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor };
enum class PlayerBikeStatus { Idle, GettingOn, Sit, GettingOff };

/// What rests while the character is seated.
struct CharacterComponents {
    Ref<RigidBody> body;
    std::vector<Ref<Component>> parts;  // its collider among them
    Ref<Object> footsteps;
};

/// On the character: offers a vehicle at its door, and takes the character in and out of it.
class DriveVehicle : public Component {
public:
    static inline Ref<DriveVehicle> Instance;

    CharacterComponents characterComponents;
    Ref<Minimap> _MiniMap;
    Ref<SkinnedMeshRenderer> CharacterHideforBike;  // a bike shows a rider of its own
    Ref<LimbIk> LeftIk, RightIK;
    Ref<CompanionAiHandler> CompanionAi;
    Ref<Object> TargetLocked;  // what a shooter at the window aims at

    PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
    PlayerBikeStatus playerBikeStatus = PlayerBikeStatus::Idle;
    bool gettingOnCar = false, gettingOnBike = false;  // from the first step to the door to the last one from it
    bool isPlayerGetInVehicle = false;
    bool IsInBike = false, isQuadBike = false;
    bool InCar = false;  // seated at the window

    // Of the vehicle last taken
    Ref<AIVehicle> m_AIVehicle;
    Ref<CarComponents> m_CarComponents;

    /// Takes the parked car that was on offer for a video.
    void RewardForRewardedVideo();
    void ThrowBalAnim();
    /// Out onto the sill, or back to the seat.
    void SitOnWindow();

private:
    // drive_vehicle.cpp
    void onCreate() override { Instance = this; }
    void onStart() override;
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
    void offerVehicle(Collider& trigger);
    void withdrawOffer();
    void leaveDoor();
    void showGadgetButtons(bool shown);

    // drive_vehicle_seat.cpp: what cars and bikes have in common
    void beginEntry(VehicleParts& parts, Object& handle, Ref<Object> cashTarget);
    void takeControl(Object& camera);
    void giveUpControl(Object& camera);
    void showRunning(bool running);
    void standUp();
    void ComponentsStatus(bool active);
    void LetComapnionSit();
    void releaseCompanion();
    Pose placeOf(const Object& target) const;
    bool standsAt(const Object& target) const;
    bool walkTo(const Object& target);
    float animationTime() const;

    // drive_vehicle_car.cpp
    void HandleCarEntry(CarComponents& car);
    void stepCar();
    void advanceCar(PlayerCarStatus status);
    void approachCar();
    void climbIn();
    void sitInCar();
    void HMM();  // hands the car to the player's controller
    void climbOut();
    void shutDoorBehind();
    void stepAway();
    void holdHandlebar(bool held);
    void soundSiren(bool on);

    // drive_vehicle_bike.cpp
    void HandleBikeEntry(BikeComponents& bike, Collider& trigger);
    void stepBike();
    void advanceBike(PlayerBikeStatus status);
    void sitOnBike();
    void getOffBike();

    Ref<Animator> m_Animator;
    Ref<VehicleParts> parts_;
    Ref<Object> handleTrigger;
    Ref<Collider> myother;  // the door trigger that the character last stood in
    bool atDoor_ = false;
    Job seatingCompanion_;
    std::optional<bool> _lastActiveState;
};

}  // namespace kerb
