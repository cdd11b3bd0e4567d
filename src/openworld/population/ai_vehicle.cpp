// How a vehicle starts out, and who sits in it.
#include "openworld/population/ai_vehicle.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/drivers.h"
#include "openworld/population/traffic_manager.h"
#include "openworld/vehicles/open_world_car.h"
#include "openworld/vehicles/vehicle_control.h"
#include "openworld/vehicles/wrecks.h"

namespace kerb {
namespace {

constexpr float settlingTime = 2, handOverTime = 0.1f;  // seconds

// Parts are optional on a vehicle, so empty references are skipped.
void hide(std::initializer_list<Ref<Object>> parts) {
    for (const Ref<Object>& part : parts) {
        if (part) part->setActive(false);
    }
}

}  // namespace

void AIVehicle::onStart() {
    if (AIContoller::manager) player = AIContoller::manager->player;
    // The character is in whatever the player drives, and is still the one to stop for once that has been left.
    if (MyGameManager::instance) player = MyGameManager::instance->Player;
    currentFwdSpeed = forwardSpeed;
    AIActive = vehicleStatus == VehicleStatus::AI;
    // Only a car that starts in traffic reads its node here, and that node must then carry a
    // `Node`. Parked vehicles need none.
    oneWay = AIActive && currentNode && currentNode->get<Node>()->mode == oneWayRoad;

    if (zavik_CarControllerV3) {
        if (const Ref<OnCarDestroy> watcher = get<OnCarDestroy>(); watcher && watcher->TrafficCar) {
            get<RigidBody>()->setKinematic(true);
        } else {
            // Other vehicles get two seconds of physics to come to rest on the ground before
            // `ActiveKinematic` freezes the empty ones.
            callAfter(settlingTime, [this] { ActiveKinematic(); });
        }
        zavik_CarControllerV3->KillEngine();
    }
    if (isbike) {
        // Undoes the kinematic state that a traffic bike was given above. An empty bike can still
        // be frozen by the settling timer.
        get<RigidBody>()->setKinematic(false);
    } else if (vehicleControl) {
        hide({vehicleControl->WheelCollidersAll});
        if (AIActive) handOverToTraffic();
    }
    if (isEmpty()) hide({SoundsObjectMain, LightsObjectMain, ShadowObjectMain});
    DriverEnable();
}

/// A vehicle that has been taken meanwhile is left free to move.
void AIVehicle::ActiveKinematic() {
    if (isEmpty()) get<RigidBody>()->setKinematic(true);
}

// Swaps the player's driving physics for the traffic's. The wheel colliders of the first go off
// before those of `vehicleControl` come on in `Hmm`, a tenth of a second later, so the two sets
// never carry the car together. The caller has already checked that `vehicleControl` exists.
void AIVehicle::handOverToTraffic() {
    hide({LightsObjectMain, ShadowObjectMain});
    if (zavik_CarControllerV3) {
        zavik_CarControllerV3->DisableOrEnableAllWheelColliders(false);
        zavik_CarControllerV3->setEnabled(false);
    }
    vehicleControl->setEnabled(true);
    callAfter(handOverTime, [this] { Hmm(); });
}

void AIVehicle::Hmm() {
    vehicleControl->WheelCollidersAll->setActive(true);
    get<RigidBody>()->setKinematic(false);
}

void AIVehicle::DriverEnable() {
    if (!DriverPoint || !MyGameManager::instance || MyGameManager::instance->DriverPrefabs.empty()) return;
    const std::vector<Template>& drivers = MyGameManager::instance->DriverPrefabs;  // the first is the officer
    // Entry 0 is kept for police cars, so the list needs at least one more for everyone else.
    const Template& model = drivers.at(IsPoliceCar ? 0 : dice().integer(1, int(drivers.size())));
    MyDriver = model.create(DriverPoint->position(), DriverPoint->rotation(), DriverPoint);
    DriverHandler& driver = *MyDriver->get<DriverHandler>();
    driver.MyCar = object();
    driver.IsPolice = IsPoliceCar;
}

void AIVehicle::evictDriver() {
    // The exchange lets the driver out once, however often this is called. Without a driver the
    // flag stays unset.
    if (MyDriver && !std::exchange(IsCarDriverOut, true)) MyDriver->get<DriverHandler>()->GetOutofVechile(door);
}

void AIVehicle::OnDamageReceived() {
    if (AIBrake) evictDriver();
}

void AIVehicle::GetCompanionInCar(Object& companion) {
    ComapanionAi = companion;
    companion.setActive(false);
    if (DummyAi) DummyAi->setActive(true);
}

void AIVehicle::GetCompanionOutOfCar() {
    const Ref<Object> companion = std::exchange(ComapanionAi, {});
    if (!companion) return;
    if (DummyAi) {
        DummyAi->setActive(false);
        companion->setPosition(DummyAi->position() + DummyAi->right() * 2.f);
    } else if (!isbike) {
        const Object& exit = door ? *door : object();
        companion->setPosition(exit.position() + exit.right() * 5.f);
    }
    companion->setRotation({});
    // Comes last, so that the companion is in place when it shows. Showing it also runs
    // `CompanionAiHandler::onEnable`, which clears `AIInCar`.
    companion->setActive(true);
}

void AIVehicle::ChangeIkStopColliderTag(bool on) {
    if (!WalltoStopIkParent) return;
    WalltoStopIkParent->setActive(on);
    for (const Ref<Object>& wall : WalltoStopIkParent->children())
        wall->tag = on ? tags::ignoreCarSide : tags::untagged;
}

}  // namespace kerb
