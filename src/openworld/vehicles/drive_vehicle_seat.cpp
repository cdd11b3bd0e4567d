// The steps that getting into a car and onto a bike have in common.
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "kits/character/arsenal.h"
#include "kits/character/orbit_camera.h"
#include "kits/minimap/minimap.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/companion.h"
#include "openworld/population/traffic_manager.h"
#include "openworld/vehicles/drive_vehicle.h"
#include "openworld/vehicles/vehicle_parts.h"

namespace kerb {
namespace {

// At 50 frames a second, walkTo() covers up to 0.06 m and 5 degrees per frame.
constexpr float walkSpeed = 3, turnSpeed = 250;  // metres and degrees a second
constexpr float companionDelay = 3;              // seconds

void show(const Ref<Object>& part, bool shown) {
    if (part) part->setActive(shown);
}

/// Coins fly out of an element that shows, which the on-foot controls do not in a vehicle.
void sendCashTo(Ref<Object> target, Ref<Object> from) {
    if (!CashManager::instance || !target) return;
    CashManager::instance->CashTarget = target;
    CashManager::instance->CashSpawnPoint = from;
}

// The traffic is centred on the vehicle during a ride and on the character again afterwards.
void gatherTrafficRound(Object& centre) {
    if (AIContoller::manager) AIContoller::manager->player = centre;
}

}  // namespace

// Expects gettingOnCar to be set already. The vehicle's references are stored first because the
// later steps, and the delayed companion call, work from them.
void DriveVehicle::beginEntry(VehicleParts& parts, Object& handle, Ref<Object> cashTarget) {
    MyGameManager& hub = *MyGameManager::instance;
    parts_ = parts;
    handleTrigger = handle;
    m_AIVehicle = parts.get<AIVehicle>();
    isPlayerGetInVehicle = true;
    MyOpenWorldManager::Instance->IsAvailableForVehicle = false;
    MyOpenWorldManager::Instance->isDrivingCar = gettingOnCar;

    withdrawOffer();
    show(parts.handleTriggerParticles, false);
    show(hub.DogObject, false);
    hub.ChangeWeapon(slots::fists);
    sendCashTo(cashTarget, hub.rampCashSpawnParent);
    // The job is kept so that releaseCompanion() can cancel it if the character gets out within
    // the three seconds.
    seatingCompanion_ = callAfter(companionDelay, [this] { LetComapnionSit(); });

    // From here until standUp() the character moves with the vehicle. placeOf() depends on this
    // parent, and climbIn() on its being the sit point.
    object().setParent(gettingOnCar ? *parts.sitPoint : parts.object());
    ComponentsStatus(false);
}

// Switching the camera on has further effects: the seated steps test it to see whether the
// handover is done, and GameUI::onFrame() chooses the controls by it.
void DriveVehicle::takeControl(Object& camera) {
    MyGameManager::instance->PlayerCamera->setActive(false);
    camera.setActive(true);
    gatherTrafficRound(m_AIVehicle->object());
    m_AIVehicle->vehicleStatus = VehicleStatus::Player;
    showRunning(true);
}

// Gives back the view and the sounds, but leaves the character attached and its components off,
// since it still has to walk or shut the door. standUp() finishes the job.
void DriveVehicle::giveUpControl(Object& camera) {
    const MyGameManager& hub = *MyGameManager::instance;
    camera.setActive(false);
    hub.PlayerCamera->setActive(true);
    gatherTrafficRound(object());
    show(hub.DogObject, true);
    sendCashTo(hub.CashPngTarget_TPS, hub.PlayerControlButtons);
    isPlayerGetInVehicle = false;
    showRunning(false);
}

// The map icon is the reverse of the rest: it shows while the vehicle stands without its rider.
void DriveVehicle::showRunning(bool running) {
    const AIVehicle& vehicle = *m_AIVehicle;
    for (const auto& part : {vehicle.SoundsObjectMain, vehicle.LightsObjectMain, vehicle.ShadowObjectMain})
        show(part, running);
    show(vehicle.VehicleIcon, !running);
    audio::rideIn(running ? Ref(vehicle.object()) : nullptr);
}

void DriveVehicle::standUp() {
    constexpr float headroom = 1.5f;  // metres
    gettingOnCar = gettingOnBike = false;
    object().setParent({});
    // Keeps the yaw alone, so that a character leaving a tilted vehicle stands upright.
    object().setAngles({0, object().angles().y, 0});
    // The door of a vehicle on its side, or against a wall or a bank, may lie within the scenery.
    const Vec3 above = m_AIVehicle->position() + axis::up * headroom;
    // A hit means that scenery lies between the point above the vehicle and the character. A
    // normal.y over 0.5 is a slope under 60 degrees: a 45-degree bank gives 0.71 and the character
    // stands on it, while a wall gives 0 and it is put above the vehicle.
    if (const auto hit = physics::linecast(above, position(), {layers::scenery})) {
        object().setPosition(hit->normal.y > 0.5f ? hit->point : above);
    }
    // Comes after the move, so that physics does not take hold of the body while it is still
    // inside the scenery.
    ComponentsStatus(true);
    showGadgetButtons(true);
    MyOpenWorldManager::Instance->IsAvailableForVehicle = true;
}

void DriveVehicle::ComponentsStatus(bool active) {
    characterComponents.body->setKinematic(!active);
    characterComponents.body->interpolate = active;  // seated, it must move exactly as the vehicle is shown to
    for (const Ref<Component>& part : characterComponents.parts) part->setEnabled(active);
    show(characterComponents.footsteps, active);
    // The optional starts empty, so the first call gets past this whichever way it switches. Later
    // calls with the same value leave the triggers below as they are.
    if (std::exchange(_lastActiveState, active) == active) return;
    show(MyOpenWorldManager::Instance->playerHealthTriggers, active);
    show(MyOpenWorldManager::Instance->allMissionTriggers, !active);
}

void DriveVehicle::LetComapnionSit() {
    if (!CompanionAi) return;
    CompanionAi->CurrentPlayerCar = m_AIVehicle->object();
    CompanionAi->PlayerInCar = true;
}

void DriveVehicle::releaseCompanion() {
    // Without this, a quick exit would let the pending call set PlayerInCar after the character
    // has left.
    seatingCompanion_.stop();
    if (CompanionAi) CompanionAi->PlayerInCar = false;
    m_AIVehicle->GetCompanionOutOfCar();
}

/// Measured against the vehicle, so that it arrives however fast that moves, and however far out in the city.
Pose DriveVehicle::placeOf(const Object& target) const {
    // Needs a parent, so the functions that build on this may run only between beginEntry() and
    // standUp().
    const Pose& frame = object().parent()->pose();
    return {frame.toLocal(target.position()), inverse(frame.rotation) * target.rotation()};
}

bool DriveVehicle::standsAt(const Object& target) const {
    // The limit is a squared length: 1e-10 means 0.01 mm. It can be this tight because
    // moveTowards() ends on the goal itself.
    return lengthSquared(object().localPosition() - placeOf(target).position) < 1e-10f;
}

bool DriveVehicle::walkTo(const Object& target) {
    const Pose goal = placeOf(target);
    object().setLocalPose({moveTowards(object().localPosition(), goal.position, walkSpeed * time::delta()),
                           rotateTowards(object().localRotation(), goal.rotation, turnSpeed * time::delta())});
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle, so 0.999999 allows about 0.16 degrees.
    return standsAt(target) && std::abs(dot(object().localRotation(), goal.rotation)) > 0.999999f;
}

float DriveVehicle::animationTime() const { return m_Animator->normalisedTime(); }

}  // namespace kerb
