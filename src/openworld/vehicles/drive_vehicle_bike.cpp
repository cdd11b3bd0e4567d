// Onto a motorbike, and off again.
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/bike_control.h"
#include "openworld/vehicles/drive_vehicle.h"
#include "openworld/vehicles/driver_system.h"
#include "openworld/vehicles/vehicle_parts.h"

namespace kerb {
namespace {

using enum PlayerBikeStatus;

constexpr float stoppingRate = 8;  // per second, for a rider who wants to get off
constexpr float walkingPace = 2;   // m/s
// How far through its animation each move begins.
constexpr float legOverSaddle = 0.4f;

}  // namespace

// A trigger without a TestHandleTriggerBike counts as the left side. With gettingOnCar false,
// beginEntry() makes the character a child of the bike itself, not of the sit point.
void DriveVehicle::HandleBikeEntry(BikeComponents& bike, Collider& trigger) {
    const Ref<TestHandleTriggerBike> side = trigger.get<TestHandleTriggerBike>();
    const bool fromRight = side && !side->isLeftTrigger;
    m_Animator->setBool("FromRight", fromRight);
    gettingOnBike = IsInBike = true;
    beginEntry(bike, *(fromRight ? bike.RighthandleTrigger : bike.LefthandleTrigger),
               MyGameManager::instance->CashPngTarget_Bike);
}

// Runs one step per call. Idle here means still walking to the handle: the status stays there
// until walkTo() reports that both place and heading match.
void DriveVehicle::stepBike() {
    switch (playerBikeStatus) {
        case Idle:
            if (!walkTo(*handleTrigger)) return;
            advanceBike(GettingOn);
            m_Animator->setBool("DriveBike", true);
            return m_Animator->play("Drive Bike");
        case GettingOn:
            parts_->driving = false;
            // The end of the animation alone finishes this step; arrival at the sit point is not
            // awaited.
            if (animationTime() >= 1) return advanceBike(Sit);
            if (animationTime() > legOverSaddle) walkTo(*parts_->sitPoint);
            return;
        case Sit: return sitOnBike();
        case GettingOff: return getOffBike();
    }
}

// The animator receives the enum's number, GettingOn as 1 and Sit as 2, so reordering
// PlayerBikeStatus changes what it is told.
void DriveVehicle::advanceBike(PlayerBikeStatus status) {
    playerBikeStatus = status;
    m_Animator->setFloat("BikeStatus", float(status));
    m_Animator->restart();
}

void DriveVehicle::sitOnBike() {
    BikeCamera& camera = *MyOpenWorldManager::Instance->bikeCamera;
    BikeControl& bike = *m_AIVehicle->get<BikeControl>();
    const auto showRider = [&](bool shown) {
        bike.CustomDriver->setActive(shown);
        CharacterHideforBike->setEnabled(!shown);
    };
    // The camera doubles as the mark that the ride has begun: takeControl() switches it on, so
    // later frames skip this block.
    if (!camera.object().active()) {
        camera.follow(bike);
        takeControl(camera.object());
        showRider(true);
    }
    m_AIVehicle->vehicleStatus = VehicleStatus::Player;
    if (animationTime() < 1 || !GameControlDriverSystem::manager->asksToGetOut()) return;

    RigidBody& body = *bike.myRigidbody;
    // Repeated each frame while the request lasts, until the bike is down to 2 m/s. With the F
    // key, letting go before then ends the braking and the rider stays on.
    body.addForce(-flattened(body.velocity()) * easeRate(stoppingRate, time::delta()), ForceMode::VelocityChange);
    if (body.speed() > walkingPace) return;
    // Set without advanceBike(), so the animation is not restarted; getOffBike() goes by position
    // instead of animation time.
    playerBikeStatus = GettingOff;
    m_Animator->setFloat("BikeStatus", float(GettingOff));
    m_AIVehicle->vehicleStatus = VehicleStatus::EmptyOn;
    showRider(false);
    giveUpControl(camera.object());
}

void DriveVehicle::getOffBike() {
    IsInBike = false;
    releaseCompanion();
    // Position alone decides here, so the heading may still be turning when standUp() takes over
    // and keeps just the yaw.
    if (!standsAt(*handleTrigger)) {
        walkTo(*handleTrigger);
        return m_Animator->setBool("DriveBike", false);
    }
    playerBikeStatus = Idle;
    standUp();
}

}  // namespace kerb
