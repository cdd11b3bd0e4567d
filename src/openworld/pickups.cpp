/*
 * Answers whatever is tagged as the player when it touches a health pickup, a coin, a gem or a
 * pole, and chooses which coins show at the start. What is taken or knocked over is hidden or
 * switched off, and a `callAfter` timer brings it back, so those timers have to outlast the
 * hiding. Health pickups share their count, particles and notice canvas through
 * `MyOpenWorldManager`, while coins and gems pay into `DataHandler` and then have `CashManager`
 * redraw the total.
 */
#include "openworld/pickups.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "kits/character/health.h"
#include "kits/tags.h"
#include "openworld/managers/open_world_manager.h"
#include "openworld/player_type.h"
#include "openworld/vehicles/car_scene_manager.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_car.h"
#include "services/max_ads_manager.h"
#include "shell/cash_manager.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

// The child that sparkles for a coin. The one for a gem comes next.
constexpr int carCoinEffect = 2, bikeCoinEffect = 0;

constexpr float poleShake = 0.012f, poleShakeSeconds = 0.5f, poleBrokenSeconds = 10;

}  // namespace

void PlayerHealthPickupTrigger::onStart() { boxCollider = get<Collider>(); }

void PlayerHealthPickupTrigger::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::player)) return;
    // Kept in a field because `healInFull` still needs it after the video, when this call has long
    // returned.
    playerController = other.get<Health>();
    if (!playerController) {
        log::error("{} has no health to restore", other.object().name);
    } else if (playerController->current() >= playerController->maximum) {
        announce(healthAlreadyFullNotification);
    } else if (MyOpenWorldManager::Instance->currentPickupHealthCount < freePickups) {
        // The share is taken of the maximum, not of the current health: 10 percent of a maximum of
        // 200 adds 20.
        playerController->change(healthPercentageToAdd / 100 * playerController->maximum);
        useUp(healthIncreaseNotification, "health_pickup_simple");
    } else if (MaxAdsManager::Instance) {
        MaxAdsManager::Instance->ShowMaxRewardedAd(*this, [this] { run(healInFull()); });
    }
}

Routine PlayerHealthPickupTrigger::healInFull() {
    co_await endOfFrame();
    playerController->refill();
    useUp(healthIncreaseWithRewardedAdNotification, "health_pickup_rewarded");
}

// The free and the rewarded heal both end here, so either one is counted and rests the pickup for
// `reactivationDelay`.
void PlayerHealthPickupTrigger::useUp(const Template& notice, const std::string& event) {
    announce(notice);
    if (MaxAdsManager::Instance) MaxAdsManager::Instance->CallingFireBaseEvent(event);
    MyOpenWorldManager::Instance->playerHealthPickupParticles->setActive(true);
    MyOpenWorldManager::Instance->countPlayerHealthPickup();
    setReady(false);
    // Not a routine: that would end when the player drives off and the pickups are hidden.
    callAfter(reactivationDelay, [this] { setReady(true); });
}

void PlayerHealthPickupTrigger::setReady(bool ready) {
    boxCollider->setEnabled(ready);
    pickupHealthParticles->setActive(ready);
}

void PlayerHealthPickupTrigger::announce(const Template& notice) {
    if (const Ref<CanvasGroup> hud = MyOpenWorldManager::Instance->PlayerCanvas)
        currentNotification.show(notice, hud->object());
}

void GemCollection::onTriggerEnter(Collider& other) {
    // The test for an active object keeps a second collider from being paid for a coin that
    // `collect` has just hidden.
    if (!other.hasTag(tags::player) || !object().active()) return;
    Audio->play();
    if (playerTypeOf(other) == PlayerTypeEnum::Vehicle)
        collect(Zavik_SceneManager::Instance()->activePlayerVehicle->object(), carCoinEffect);
    if (playerTypeOf(other) == PlayerTypeEnum::Bike) collect(other.object(), bikeCoinEffect);
}

void GemCollection::collect(Object& vehicle, int coinEffect) {
    const bool gems = str == "gems";
    if (!gems && str != "coins") return;
    (gems ? DataHandler::Instance->DiamondsEarned : DataHandler::Instance->Currency).add(reward);
    if (CashManager::instance) CashManager::instance->UpdateCashUI();
    // `gems` adds 0 or 1, so a car lights child 2 for a coin and 3 for a gem, and a bike 0 and 1.
    // The vehicle's children must keep that order.
    vehicle.child(coinEffect + gems).setActive(true);
    object().setActive(false);
    callAfter(delay, [this] { object().setActive(true); });
}

void CashCollectorParent::onStart() {
    const int count = object().childCount();
    // The limit is drawn anew before each child. The lowest roll is 1, so the first child shows,
    // and each further one needs another lucky roll.
    for (int i = 0; i < count && i < dice().integer(1, count); ++i) object().child(i).setActive(true);
}

void ParticlesPoleHandler::GetParticleandMesh() {
    Particles = object().child(0);
    Mesh = object().child(1);
    setBroken(false);
}

void ParticlesPoleHandler::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::player) || !isPlayersVehicle(other)) return;
    _myOpenWorldManager->PlayPoleBreakSound();
    setBroken(true);
    callAfter(poleBrokenSeconds, [this] { setBroken(false); });

    if (const Ref<Zavik_Camera> chase = Zavik_SceneManager::Instance()->activePlayerCamera) {
        chase->thisCam->filters.shake = poleShake;
        // The lens is captured by value, so the camera that was shaken is the one steadied, even
        // if another has become active meanwhile.
        callAfter(poleShakeSeconds, [lens = chase->thisCam] { lens->filters.shake = 0; });
    }
}

void ParticlesPoleHandler::setBroken(bool broken) {
    Mesh->setActive(!broken);
    Particles->setActive(broken);
}

}  // namespace kerb
