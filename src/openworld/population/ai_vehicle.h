#pragma once

#include "kits/layers.h"
#include "openworld/population/path_network.h"

namespace kerb {

class AudioSource;
class DestroyGameObject;
class PlayerType;
class VehicleControl;
class Zavik_CarControllerV3;
struct Hit;

enum class VehicleStatus { EmptyOff, EmptyOn, AI, Player };
/// Which links of a path a car follows: none, the next nodes, or the previous ones.
enum class WayMove { Center = 1, Right, Left };

/// The brain of every vehicle in the city. It knows who drives, and while the traffic does, it follows the paths.
class AIVehicle : public Component {
public:
    VehicleStatus vehicleStatus = VehicleStatus::Player;
    bool isbike = false, IsPoliceCar = false;

    // Parts. Any but the sensor's origin may be missing.
    Ref<Zavik_CarControllerV3> zavik_CarControllerV3;
    Ref<VehicleControl> vehicleControl;
    Ref<DestroyGameObject> destroyGameObject;
    Ref<PlayerType> playerType;
    Ref<AudioSource> horn;
    Ref<Object> raycastPoint, door, DriverPoint, WindowPoint, TargettoShoot, WalltoStopIkParent;
    Ref<Object> SoundsObjectMain, LightsObjectMain, ShadowObjectMain, VehicleIcon;

    // Tuning
    float forwardSpeed = 1;  // 50 is full throttle
    float steerSpeed = 1;
    float nextNodeDistance = 10;  // metres from a node at which it counts as reached
    float rayCastLentgh = 1, rayCastBackLentgh = 1, rayCastAngle = 1;
    float turnThreshold = 7;  // degrees of steering from which it brakes for a turn
    LayerMask layerMask = LayerMask::all();

    // What the traffic's physics reads and writes
    bool AIActive = true;
    float AIAccel = 0, AISteer = 0;
    bool AIBrake = false;
    float vehicleSpeed = 0;  // 2.7 times metres a second
    int currentGear = 0;

    // Where it is going
    Ref<Object> currentNode, lastNode, nextNode;
    WayMove wayMove = WayMove::Center;
    std::string myStatue;  // a node in the other state is a stop line for this car
    bool oneWay = false;
    float widthDistance = 0;  // metres right of the centre line
    bool trafficStop = false, RearGear = false;
    Ref<Object> player;  // whom it stops for

    // Who is in it
    Ref<Object> MyDriver, ComapanionAi;
    Ref<Object> DummyAi;  // stands in for the companion on the passenger's seat
    bool IsCarDriverOut = false;

    bool isEmpty() const { return vehicleStatus == VehicleStatus::EmptyOff || vehicleStatus == VehicleStatus::EmptyOn; }
    /// Seats a driver at `DriverPoint`, if there is one.
    void DriverEnable();
    void evictDriver();
    /// The driver of a car that is standing gets out.
    void OnDamageReceived();
    void GetCompanionInCar(Object& companion);
    void GetCompanionOutOfCar();
    /// On, shots from the window pass through the car's sides.
    void ChangeIkStopColliderTag(bool on);

private:
    // ai_vehicle.cpp
    void onStart() override;
    void ActiveKinematic();
    void handOverToTraffic();
    void Hmm();  // ends the handover
    // ai_vehicle_driving.cpp
    void onFrame() override;
    void aimAtNextNode();
    float readSensors();
    bool keepsBehind(const Hit& hit);
    void startReversing(float shortestWait, float longestWait);
    void reverse();
    void brakeForTurn();
    float brakingDistance() const;
    // ai_vehicle_route.cpp
    void AIControl();
    void obeyLights(const Node& node);
    Ref<Object> RandomWay(Ref<Object> node, const WaysControl& junction);
    void widthDistanceRefrash(const Node& node);

    float currentFwdSpeed = 0, targetAngle = 0, raycastSteer = 0;
    float waitingTime = 0, stopTimer = 0, hittingTimer = 0, brakeTimer = 0;  // seconds
    float maxWidthDistance = 0;
    bool hitting = false, BrakeSign = false, waysActive = false;
};

}  // namespace kerb
