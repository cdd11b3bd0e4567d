// What the character is offered at a vehicle's door.
#include "openworld/vehicles/drive_vehicle.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "kits/character/player_input.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/phone/phone.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/driver_system.h"
#include "openworld/vehicles/vehicle_parts.h"

namespace kerb {

void DriveVehicle::onStart() {
    m_Animator = get<Animator>();
    ComponentsStatus(true);
}

void DriveVehicle::onFrame() {
    if (gettingOnCar) stepCar();
    // Getting in is spread over frames: while its flag is set, the matching step function advances
    // it once a frame.
    if (gettingOnBike) stepBike();
    if (InCar && TargetLocked) TargetLocked->setPosition(m_AIVehicle->TargettoShoot->position());
    // A vehicle that is taken away never reports that it has been left.
    if (atDoor_ && !(myother && myother->live())) leaveDoor();
}

// Repeats for as long as the character overlaps a trigger, so an offer withdrawn while the sniper
// scope is zoomed comes back by itself afterwards.
void DriveVehicle::onTriggerStay(Collider& other) {
    if (MyGameManager::instance->isSniperZoomed) return withdrawOffer();
    if (other.hasTag(tags::handleTrigger) && !gettingOnCar && !gettingOnBike) offerVehicle(other);
    if (other.hasTag(tags::house)) PlayerMobileHanlder::Instance->CanSpawn = false;
}

void DriveVehicle::onTriggerLeave(Collider& other) {
    if (other.hasTag(tags::handleTrigger)) leaveDoor();
    if (other.hasTag(tags::house)) PlayerMobileHanlder::Instance->CanSpawn = true;
}

// Claims the door for this trigger, then shows either the panel for a car beyond the free
// allowance or the get-in button, and starts the entry once the player has asked for it. The
// trigger must be a direct child of the vehicle.
void DriveVehicle::offerVehicle(Collider& trigger) {
    if (atDoor_ && myother.get() != &trigger) return;  // between two vehicles, the first keeps the offer
    MyOpenWorldManager& city = *MyOpenWorldManager::Instance;
    GameControlDriverSystem& system = *GameControlDriverSystem::manager;
    Object& vehicle = *trigger.object().parent();
    const Ref<CarComponents> car = vehicle.get<CarComponents>();
    myother = trigger;
    atDoor_ = true;
    showGadgetButtons(false);
    // With an allowance of 3, counts of 0 to 2 pass and a count of 3 brings up the panel. Bikes
    // have no CarComponents and skip this test.
    if (car && car->isOpenWorldCar && city.currentAllowedOpenWorldCarPick >= city.allowedFreeOpenWorldCars) {
        return city.ShowOpenWorldCarPanel(true);
    }

    system.getInVehicle->get<Button>()->image->sprite = !car              ? system.getInBikeSprite
                                                        : car->IsQuadBike ? system.getInQuadBikeSprite
                                                                          : system.getInCarSprite;
    system.getInVehicle->setActive(true);
    // Where vehicles are not available the button still shows, but a press is not looked at.
    if (!city.IsAvailableForVehicle) return;
    Zavik_SceneManager::Instance()->MyCustomActiveVehicle = vehicle;
    if (!system.asksToGetIn()) return;
    if (car) {
        HandleCarEntry(*car);
    } else if (const Ref<BikeComponents> bike = vehicle.get<BikeComponents>()) {
        HandleBikeEntry(*bike, trigger);
    }
}

// Hides both the button and the panel, whichever was up. myother is kept, so a video that ends
// after this can still find its car.
void DriveVehicle::withdrawOffer() {
    atDoor_ = false;
    GameControlDriverSystem::manager->getInVehicle->setActive(false);
    MyOpenWorldManager::Instance->ShowOpenWorldCarPanel(false);
}

void DriveVehicle::leaveDoor() {
    withdrawOffer();
    Zavik_SceneManager::Instance()->MyCustomActiveVehicle = {};
    // Once the character is getting in or inside, the gadget buttons stay hidden and the press
    // stays valid.
    if (isPlayerGetInVehicle) return;
    showGadgetButtons(true);
    // A press that came too late is forgotten, or it would take the next vehicle passed.
    if (std::exchange(*GameControlDriverSystem::driving, false)) GameControlDriverSystem::manager->drivingTimer = 0;
}

void DriveVehicle::showGadgetButtons(bool shown) {
    const MyGameManager& hub = *MyGameManager::instance;
    if (hub.droneBtn) hub.droneBtn->setActive(shown);
    if (hub.dogbtn) hub.dogbtn->object().setActive(shown);
}

void DriveVehicle::RewardForRewardedVideo() {
    const Ref<CarComponents> car = myother ? myother->getInParent<CarComponents>() : nullptr;
    if (!car || gettingOnCar || gettingOnBike) return;
    // This also takes the car out of the allowance test in offerVehicle, so it is not charged for
    // again.
    car->isOpenWorldCar = false;
    GameControlDriverSystem::manager->GetInVehicle();
    *GameControlDriverSystem::driving = true;  // paid for, so neither the cooldown nor a jump may refuse it
    HandleCarEntry(*car);
}

void DriveVehicle::ThrowBalAnim() {
    if (m_Animator) m_Animator->setTrigger("ballthrow");
}

void DriveVehicle::SitOnWindow() {
    // Climbing out needs a seated character and a car with a WindowPoint; climbing back in is not
    // held to either.
    if (!InCar && (playerCarStatus != PlayerCarStatus::Sit || !m_AIVehicle->WindowPoint)) return;
    // Flipped first, because every line below reads InCar as the new state: true puts the
    // character at the window, false back at sitPoint.
    InCar = !InCar;
    object().setPosition((InCar ? m_AIVehicle->WindowPoint : parts_->sitPoint)->position());
    get<SeatedAim>()->setEnabled(InCar);
    // Out of the window, the target becomes a child of the car and onFrame keeps it at
    // TargettoShoot; back inside, it is detached.
    if (TargetLocked) TargetLocked->setParent(InCar ? Ref(m_AIVehicle->object()) : nullptr);
    m_AIVehicle->ChangeIkStopColliderTag(InCar);
}

}  // namespace kerb
