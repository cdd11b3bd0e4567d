// What the city's manager does for whoever drives: control choices, locked cars, notices and the police.
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/tween.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/pickups.h"
#include "openworld/population/police_chase.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/drive_vehicle.h"
#include "openworld/vehicles/open_world_car.h"
#include "services/max_ads_manager.h"

namespace kerb {
namespace {

using Settings = Zavik_Settings_Original;
using Steering = Settings::MobileController;

constexpr float nitroAboveArrows = 380, nitroAboveWheel = 520;  // canvas units
constexpr float nitroSlideTime = 0.25f, lowHealthTime = 5;      // seconds
constexpr float policeDistance = 20;                            // metres behind the player

}  // namespace

void MyOpenWorldManager::ControlChanger() {
    controlsteering = !controlsteering;
    // The choice goes to the settings first, because showControlChoices reads it back from there
    // and not from the flag.
    Settings::Instance()->mobileController = controlsteering ? Steering::SteeringWheel : Steering::TouchScreen;
    showControlChoices();
}

void MyOpenWorldManager::toggleVehicleBehaviour() {
    isDriftMode = !isDriftMode;
    // Leaving drift returns to Custom, the behaviour that MyGameManager sets when the scene
    // starts.
    Settings::Instance()->behaviorType = isDriftMode ? Settings::BehaviorType::Drift : Settings::BehaviorType::Custom;
    showControlChoices();
}

void MyOpenWorldManager::showControlChoices() {
    driftOnImage->setActive(isDriftMode);
    driftOffImage->setActive(!isDriftMode);

    const Steering steering = Settings::Instance()->mobileController;
    // The settings decide and the flag follows, so a call without a toggle brings the buttons into
    // line with a choice made elsewhere.
    controlsteering = steering == Steering::SteeringWheel;
    steer->setActive(!controlsteering);
    leftright->setActive(controlsteering);
    // Under any other kind of steering the nitro button stays where it is. Otherwise it slides to
    // 520 above the wheel or 380 above the arrows, keeping its x.
    if (nitroButtonLeft && (controlsteering || steering == Steering::TouchScreen)) {
        UiRect& rect = *nitroButtonLeft->get<UiRect>();
        const float height = controlsteering ? nitroAboveWheel : nitroAboveArrows;
        tween::moveAnchored(rect, {rect.anchoredPosition.x, height}, nitroSlideTime);
    }
}

void MyOpenWorldManager::disableNitroButtons() {
    for (const Ref<Object>& button : nitroButtons) button->setActive(false);
}

void MyOpenWorldManager::ResetCar() {
    // There is none while it lies wrecked.
    if (const auto car = sceneManager->activePlayerVehicle) car->ResetCarCustom(false);
}

void MyOpenWorldManager::ShowOpenWorldCarPanel(bool shown) { WatchVideoToUnlockCar->setActive(shown); }

void MyOpenWorldManager::PlayVideo() {
    // The reward hangs on the ad's callback, so without an ads manager the request ends here and
    // nothing is given.
    if (MaxAdsManager::Instance) MaxAdsManager::Instance->ShowMaxRewardedAd(*this, [this] { run(GiveReward()); });
}

Routine MyOpenWorldManager::GiveReward() {
    // Puts the reward off to the end of the frame, outside the ad's own callback.
    co_await endOfFrame();
    if (DriveVehicle::Instance) DriveVehicle::Instance->RewardForRewardedVideo();
}

void MyOpenWorldManager::showLowCarHealthNotification() { run(flashLowHealth()); }

Routine MyOpenWorldManager::flashLowHealth() {
    carLowHealthNotification->setActive(true);
    // Real seconds, so the notice lasts five seconds even in the slow motion of a failed mission.
    co_await realSeconds(lowHealthTime);
    carLowHealthNotification->setActive(false);
}

void MyOpenWorldManager::ShowSpeedText(PlayerTypeEnum type) {
    // A Vehicle call with no active car falls through both branches and changes nothing.
    if (type == PlayerTypeEnum::Vehicle && sceneManager->activePlayerVehicle) {
        // The fraction is cut off, not rounded: 87.9 reads as 87 KM/H.
        SpeedTextCar->text = fmt::format("{} KM/H", int(sceneManager->activePlayerVehicle->speed));
        SpeedEffectCar->setActive(true);
    } else if (type == PlayerTypeEnum::Bike) {
        SpeedTextBike->text = bikeCamera->BikeUI.speedText->text;  // which has its unit already
        SpeedEffectBike->setActive(true);
    }
}

void MyOpenWorldManager::HideSpeedText(PlayerTypeEnum type) {
    // Only the given type's effect goes, so a caller must pass the type it showed.
    if (type == PlayerTypeEnum::Vehicle) SpeedEffectCar->setActive(false);
    if (type == PlayerTypeEnum::Bike) SpeedEffectBike->setActive(false);
}

void MyOpenWorldManager::countPlayerHealthPickup() {
    // The first icon stands for all of them, since they are switched on together below; once it is
    // on, counting is over. activeSelf asks for the icon's own switch, so an inactive parent
    // doesn't start the count again. The list must hold at least one pickup.
    if (playerHealthPickupTriggers.at(0)->rewardedAdIcon->activeSelf()) return;
    // If freePickups were 3, the first two calls would return here and the third would turn the
    // icons on.
    if (++currentPickupHealthCount < PlayerHealthPickupTrigger::freePickups) return;
    for (const auto& pickup : playerHealthPickupTriggers) pickup->rewardedAdIcon->setActive(true);
}

void MyOpenWorldManager::PlayPoleBreakSound() { poleBreakingAundioSource->play(); }

void MyOpenWorldManager::RegisterNPCHit() {
    if (NPCHitCount++ <= 2) PoliceComingAfterYou();
}

void MyOpenWorldManager::PoliceComingAfterYou() {
    RelocateCarToPlayer();
    showPoliceMessage("You Murdered a Person!\nPolice has Found You and is Coming After you now!");
    NPCHitCount = 0;
}

void MyOpenWorldManager::PoliceInvesting() {
    showPoliceMessage("You Murdered a Person!\nPolice is investigating the crime Scene!");
}

void MyOpenWorldManager::PoliceHyperActive() {
    showPoliceMessage("You Murdered another Person!\nPolice is Looking For the criminal!");
}

// The police notices share one label, so a new one replaces the text of the last. It stays up
// until something else hides it.
void MyOpenWorldManager::showPoliceMessage(std::string message) {
    GnericMessageText->text = std::move(message);
    GnericMessageText->object().setActive(true);
}

// Brings the police car up behind whatever its AI controller is set to chase, facing it. The
// controller's player must be set.
void MyOpenWorldManager::RelocateCarToPlayer() {
    const Object& chased = *PoliceCarAIController->player;
    // Takes the car's present height, so the move neither lifts nor sinks it, and lookAt, aimed at
    // a point of equal height, keeps it level.
    const Vec3 target = withY(chased.position(), PoliceCar->position().y);
    // Flattening the direction keeps a tilted player from shifting the car up or down. With the
    // player at x 5, z 50, facing along z, the car lands at x 5, z 30.
    PoliceCar->setPosition(target - flattened(chased.forward()) * policeDistance);
    PoliceCar->lookAt(target);
    // Switched on last, so the car appears already in place and turned.
    PoliceCar->setActive(true);
}

}  // namespace kerb
