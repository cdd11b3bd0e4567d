// Into a car or onto a quad bike, and out again. Each step is timed by the animation that goes with it.
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/controls.h"
#include "kits/minimap/minimap.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/traffic_manager.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/drive_vehicle.h"
#include "openworld/vehicles/driver_system.h"
#include "openworld/vehicles/open_world_car.h"
#include "openworld/vehicles/vehicle_control.h"
#include "openworld/vehicles/vehicle_parts.h"

namespace kerb {
namespace {

using enum PlayerCarStatus;

constexpr float pullSpeed = 300, doorSpeed = 250, squareUpSpeed = 500;  // degrees a second
constexpr float handOverDelay = 1;                                      // seconds in the seat
constexpr float stoppingRate = 5;                                       // per second, while its driver climbs out
// How far through its animation each move begins.
constexpr float handlePulled = 0.6f, doorReached = 0.5f, doorShut = 0.2f, doorPushed = 0.1f, weightShifted = 0.3f;

// Kinematic while out of use, the car is not moved by forces. That is why climbOut(), which brakes
// with addForce(), calls this last.
void markInUse(AIVehicle& car, bool inUse) {
    car.playerType->_playerType = inUse ? PlayerTypeEnum::Vehicle : PlayerTypeEnum::None;
    car.playerType->isInPlayerUse = inUse;
    car.get<RigidBody>()->setKinematic(!inUse);
    // While it carries the player, it must not be cleared away with them.
    if (car.destroyGameObject) car.destroyGameObject->setEnabled(!inUse);
}

void soundDoor(const CarComponents& car, bool opening) {
    const VehicleControl::CarSounds& sounds = car.get<VehicleControl>()->carSounds;
    const Ref<AudioSource> sound = opening ? sounds.openDoor : sounds.closeDoor;
    if (sound) sound->play();
}

// The speed test lets the player leave a car that rests with INAIR set, for instance one lying on
// its roof.
bool inMidAir(const AIVehicle& car) { return car.zavik_CarControllerV3->INAIR && car.get<RigidBody>()->speed() > 1; }

}  // namespace

// gettingOnCar must be set before beginEntry(), which reads it to choose the character's parent.
// m_AIVehicle is the new car only after that call, so the driver, engine and siren come later.
void DriveVehicle::HandleCarEntry(CarComponents& car) {
    m_CarComponents = car;
    isQuadBike = car.IsQuadBike;
    gettingOnCar = true;
    beginEntry(car, *car.handleTrigger, MyGameManager::instance->CashPngTarget_Vehicle);
    if (car.GetInParticle) car.GetInParticle->setActive(false);
    if (car.isOpenWorldCar) ++MyOpenWorldManager::Instance->currentAllowedOpenWorldCarPick;
    m_AIVehicle->evictDriver();
    m_AIVehicle->zavik_CarControllerV3->StartEngine();
    soundSiren(true);
}

// Runs one step per call, and Idle during an entry means walking to the door. The thresholds are
// shares of the current animation, so 0.6 is 60% of the way through it.
void DriveVehicle::stepCar() {
    CarComponents& car = *m_CarComponents;
    switch (playerCarStatus) {
        case Idle: return approachCar();
        case OpenDoor:
            if (isQuadBike) {  // no door to open, so on in one move
                // Set without advanceCar(), so the animation runs on and climbIn() measures its
                // thresholds from the start of this same move.
                playerCarStatus = inCar;
                return;
            }
            if (animationTime() >= 1) return advanceCar(inCar);
            if (animationTime() > handlePulled) car.swingDoor(true, pullSpeed);
            return;
        case inCar: return climbIn();
        case RollDoor:
            if (isQuadBike) {
                playerCarStatus = Sit;
                m_Animator->setFloat("CarStatus", float(Sit));
                return;
            }
            if (animationTime() >= 1) {
                advanceCar(Sit);
                return soundDoor(car, false);
            }
            if (animationTime() > doorReached) car.swingDoor(false, doorSpeed);
            return;
        case Sit: return sitInCar();
        case OutCar: return climbOut();
        case CloseDoor: return shutDoorBehind();
    }
}

// The animator receives the enum's number, Sit as 4 and OutCar as 5, so the order of
// PlayerCarStatus matters. The restart lets the next step measure animationTime() from its own
// beginning.
void DriveVehicle::advanceCar(PlayerCarStatus status) {
    playerCarStatus = status;
    m_Animator->setFloat("CarStatus", float(status));
    m_Animator->restart();
}

void DriveVehicle::approachCar() {
    // Must be reached in both place and heading before the door animation starts, or the hand
    // would miss the handle.
    if (!walkTo(*handleTrigger)) return;
    advanceCar(OpenDoor);
    m_Animator->setBool(isQuadBike ? "DriveQuad" : "DriveCar", true);
    m_Animator->play("Drive Car");
    soundDoor(*m_CarComponents, true);
}

// First turns the character square to the seat, then moves it in. Its parent is the sit point, so
// an empty local rotation means facing as the seat does. The step ends when both the walk and the
// animation are done, whichever takes longer.
void DriveVehicle::climbIn() {
    m_CarComponents->driving = false;
    if (animationTime() <= weightShifted) {
        object().setLocalRotation(rotateTowards(object().localRotation(), {}, squareUpSpeed * time::delta()));
    } else if (walkTo(*parts_->sitPoint) && animationTime() >= 1) {
        advanceCar(RollDoor);
    }
}

void DriveVehicle::sitInCar() {
    GameControlDriverSystem& system = *GameControlDriverSystem::manager;
    AIVehicle& car = *m_AIVehicle;
    // Called on each seated frame, so a door that was still ajar when RollDoor ended goes on
    // closing.
    m_CarComponents->swingDoor(false, doorSpeed);
    // An inactive camera means that this is the first seated frame; takeControl() switches it on,
    // so the handover below is not repeated.
    if (Zavik_Camera& camera = *system.zavik_Camera; !camera.object().active()) {
        camera.playerCar = car.object();
        takeControl(camera.object());
        _MiniMap->target = car.object();
        markInUse(car, true);
        // delay() goes by the status at the moment it runs. If the driver is already climbing out
        // after that second, the status is EmptyOn and the player's controller stays off.
        callAfter(handOverDelay, [this] { HMM(); });
        holdHandlebar(isQuadBike);
        system.getOutVehicle->get<Button>()->image->sprite =
            isQuadBike ? system.getOutQuadBikeSprite : system.getOutCarSprite;
    }
    car.vehicleStatus = VehicleStatus::Player;
    car.object().tag = tags::car;
    // A request in mid-air is not stored: with the F key, the key must still be held once the car
    // has landed.
    if (animationTime() < 1 || !system.asksToGetOut() || inMidAir(car)) return;

    if (InCar) SitOnWindow();
    advanceCar(OutCar);
    // Has to happen in the step that leaves Sit, because each seated frame sets the status back to
    // Player.
    car.vehicleStatus = VehicleStatus::EmptyOn;
    _MiniMap->target = object();
    soundDoor(*m_CarComponents, true);
}

void DriveVehicle::HMM() {
    if (m_AIVehicle) GameControlDriverSystem::manager->delay(*m_AIVehicle);
}

// Brakes the car on each frame while the driver gets out. Up to 0.1 of the animation nothing else
// moves; then the door swings, and past 0.3, with the door open, the character starts for the
// handle. Once the animation is over the door is no longer waited for.
void DriveVehicle::climbOut() {
    m_AIVehicle->zavik_CarControllerV3->KillEngine();
    m_AIVehicle->object().tag = tags::vehicle;
    RigidBody& body = *m_AIVehicle->get<RigidBody>();
    body.addForce(-flattened(body.velocity()) * easeRate(stoppingRate, time::delta()), ForceMode::VelocityChange);
    if (animationTime() < 1) {
        if (animationTime() <= doorPushed || !m_CarComponents->swingDoor(true, doorSpeed)) return;
        if (animationTime() <= weightShifted) return;
        holdHandlebar(false);
    }
    // walkTo() stands first in the condition so that it moves the character on frames where the
    // animation is unfinished too.
    if (!walkTo(*handleTrigger) || animationTime() < 1) return;

    advanceCar(CloseDoor);
    giveUpControl(GameControlDriverSystem::manager->zavik_Camera->object());
    GameControlDriverSystem::manager->delay(*m_AIVehicle);
    markInUse(*m_AIVehicle, false);
}

// Waits for the door to be shut and for 0.2 of the animation. With the door shut, 0.3 leads to
// stepAway() and 0.6 ends the exit, which leaves Idle ready for the next entry.
void DriveVehicle::shutDoorBehind() {
    if (!m_CarComponents->swingDoor(false, doorSpeed) || animationTime() <= doorShut) return;
    if (animationTime() <= doorReached) return stepAway();
    playerCarStatus = Idle;
    soundDoor(*m_CarComponents, false);
    standUp();
}

// May run on several frames in a row, while the animation goes from 0.2 to 0.5.
void DriveVehicle::stepAway() {
    m_Animator->setBool("DriveCar", false);
    m_Animator->setBool("DriveQuad", false);
    releaseCompanion();
    soundSiren(false);
}

void DriveVehicle::holdHandlebar(bool held) {
    LeftIk->target = m_CarComponents->LeftHandIk;
    RightIK->target = m_CarComponents->RightHandIK;
    LeftIk->setEnabled(held);
    RightIK->setEnabled(held);
}

// Other vehicles may carry an AudioSource of their own, so the police flag is tested as well.
void DriveVehicle::soundSiren(bool on) {
    const Ref<AudioSource> siren = m_AIVehicle->get<AudioSource>();
    if (m_AIVehicle->IsPoliceCar && siren) on ? siren->play() : siren->stop();
}

}  // namespace kerb
