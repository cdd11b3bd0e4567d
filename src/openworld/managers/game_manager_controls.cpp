// What the hub does for the HUD's buttons: the map, the helicopter, the stunt ramp, the dog and the drone.
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "kits/camera_rig/camera_rig.h"
#include "kits/minimap/minimap.h"
#include "openworld/managers/game_manager.h"
#include "openworld/missions/stunt_ramps.h"
#include "openworld/population/dog.h"
#include "openworld/population/drone.h"
#include "openworld/vehicles/drive_vehicle.h"
#include "openworld/vehicles/helicopter.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

constexpr float mapDepthOnFoot = 600, mapDepthInFlight = 1000;                   // metres
constexpr float stuntLockTime = 2, droneLockTime = 1.5f, ballLeavesHand = 0.7f;  // seconds

}  // namespace

void MyGameManager::SetActivethisCanvasGroup(CanvasGroup& group, bool active) {
    group.interactable = active;
    // Hidden by transparency alone: the group's object stays active, unlike the groups in
    // SetActivePlayerButtons.
    group.alpha = active ? 1 : 0;
}

void MyGameManager::SetActivePlayerButtons(bool active) {
    for (const Ref<CanvasGroup>& group : PlayerButtonsAll) group->object().setActive(active);
}

void MyGameManager::SniperAim(bool isOn) {
    for (const Ref<Object>& button : SniperAimButtonsToDeactivate) button->setActive(isOn);
    // The argument is the reverse of the zoom: SniperAim(false) hides the listed buttons and sets
    // isSniperZoomed to true.
    isSniperZoomed = !isOn;
}

void MyGameManager::BombsUIWithTruck() {
    bombBtn->setActive(true);
    PlayerCanvas->setActive(false);
}

void MyGameManager::OpenAndCloseMap() { MiniMap->ToggleSize(); }

// Runs from the minimap's sizeChanged event, not from OpenAndCloseMap, so the banners, the map's
// buttons and its canvas order follow the map's size whoever changes it.
void MyGameManager::dressMap(bool fullScreen) {
    if (const Ref<MaxAdsManager> ads = MaxAdsManager::Instance) {
        fullScreen ? ads->HideMaxLeftBanner() : ads->ShowMaxLeftBanner();
        fullScreen ? ads->HideMaxRightBanner() : ads->ShowMaxRightBanner();
    }
    for (const auto& part : {FullScreenMiniMapBackButton, mapOuterhighL, fullScreenMapBGImage})
        part->setActive(fullScreen);
    for (const auto& part : {mapHighlighter, pauseButton}) part->setActive(!fullScreen);
    MiniMap->get<Canvas>()->order = fullScreen ? fullMapOrder : cornerMapOrder;
}

void MyGameManager::OnEnterHeli() {
    if (!CurrentHeli) return;
    Object& helicopter = CurrentHeli->object();
    setFlying(true);
    HeliVirtualCam->LookAt = HeliVirtualCam->Follow = MiniMap->target = helicopter;
    // The player is inactive by now, and is brought to the helicopter before being made its child,
    // which then carries it along for the flight.
    Player->setPose(helicopter.pose());
    Player->setParent(helicopter);
}

void MyGameManager::OnExitHeli() {
    // Undoes OnEnterHeli, and relies on CurrentHeli still being set. The player is detached first,
    // so that the helicopter no longer moves it, then placed at the enter trigger with the default
    // rotation, and only after that shown by setFlying(false).
    Player->setParent({});
    Player->setPose({CurrentHeli->MyEnterTrigger->position(), {}});
    setFlying(false);
    MiniMap->target = Player;
}

void MyGameManager::setFlying(bool flying) {
    // Two sets that trade places: what is on during a walk is off during a flight, and the other
    // way round.
    for (const auto& part : {Player, PlayerCanvas, PlayerCamera}) part->setActive(!flying);
    for (const auto& part : {HeliCam, HeliCanvas}) part->setActive(flying);
    SetActivePlayerButtons(!flying);             // the phone among them, which cannot deliver into the air
    HeliEnterButton->object().setActive(false);  // the door offers it again
    CurrentHeli->StartCheck = CurrentHeli->isDriving = flying;
    minimapCamera->farClip = flying ? mapDepthInFlight : mapDepthOnFoot;
}

void MyGameManager::MoveUp(bool held) {
    // Without a current helicopter the press is ignored. Otherwise the button's state is copied,
    // so letting go must arrive as a call with false.
    if (CurrentHeli) CurrentHeli->Up = held;
}

void MyGameManager::MoveDown(bool held) {
    if (CurrentHeli) CurrentHeli->Down = held;
}

void MyGameManager::lockFor(Button& button, float seconds) {
    button.interactable = false;
    // The timer is started on the button that its callback refers to, not on the hub.
    button.callAfter(seconds, [&button] { button.interactable = true; });
}

void MyGameManager::StuntRampAction() {
    lockFor(*stuntbtn->get<Button>(), stuntLockTime);
    log::info("player name {}", Player->name);
    log::info("{}", DriveVehicle::Instance->IsInBike ? "player name bike" : "player name car");
    // Searches from the player upwards, since whoever rides is a child of the vehicle. With no
    // Stunt found, the press still locks the button for its two seconds.
    if (const Ref<Stunt> vehicle = Player->getInParent<Stunt>()) vehicle->StuntRamp();
}

// Tells the player why as it refuses, so a caller need only return. The refusal stands even when
// the message is dropped because another pop-up is showing.
bool MyGameManager::refusedIndoors() {
    if (IsInsideHouse) ShowPopUpMessage("TRY THIS OUTSIDE FOR A BETTER EXPERIENCE.");
    return IsInsideHouse;
}

void MyGameManager::DogBtn() {
    if (refusedIndoors()) return;
    dogbtn->interactable = false;
    if (DriveVehicle::Instance) DriveVehicle::Instance->ThrowBalAnim();
    // The ball follows 0.7 seconds after the animation is asked for, to match the moment it leaves
    // the hand. It is thrown even where there is no DriveVehicle to animate.
    callAfter(ballLeavesHand, [this] { ballThrower->ThrowBall(); });
}

void MyGameManager::ToggleDroneMode() {
    if (refusedIndoors() || !DroneObject) return;
    Button& button = *droneBtn->get<Button>();
    if (const Ref<DroneCameraController> drone = DroneObject->get<DroneCameraController>()) {
        drone->setEnabled(!drone->enabled());
        // Chosen after the switch, so the sprite goes by the drone's new state.
        button.image->sprite = drone->enabled() ? droneToHumanSprite : humanToDroneSprite;
    }
    // Outside the branch above, so the button rests for 1.5 seconds even if DroneObject has no
    // controller to switch. A refusal indoors returns earlier and locks nothing.
    lockFor(button, droneLockTime);
}

}  // namespace kerb
