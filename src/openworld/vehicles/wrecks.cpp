/*
 * Replaces a vehicle or animal whose health runs out with a wreck. OnHealthZero() reports to the
 * mission, creates the wreck and then either destroys the original or hides it and hands it over
 * through StoreData(). A DestroyedCarObject runs on its own clock: it explodes, burns, disappears,
 * revives the vehicle it was given, if any, and destroys itself.
 */
#include "openworld/vehicles/wrecks.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/time/tween.h"
#include "kits/character/health.h"
#include "openworld/managers/game_manager.h"
#include "openworld/missions/heli_hunter.h"
#include "openworld/missions/mission_operator.h"
#include "openworld/population/traffic_manager.h"

namespace kerb {
namespace {

constexpr float flashSeconds = 3, burningSeconds = 7, absentSeconds = 3;
constexpr float revivedHealth = 300;
constexpr float tossHeight = 10, tossSeconds = 2;

void toss(Object& carcass) {
    const auto anyAngle = [] { return float(dice().integer(0, 180)); };
    tween::move(carcass, carcass.position() + axis::up * tossHeight, tossSeconds);
    tween::spin(carcass, {anyAngle(), anyAngle(), anyAngle()}, tossSeconds);
}

/// Gives its place in the traffic back, or the roads would empty.
void removeForGood(Object& car) {
    if (const Ref<DestroyGameObject> place = car.get<DestroyGameObject>()) place->despawn();
    car.destroy();
}

}  // namespace

void OnCarDestroy::onStart() {
    health_ = get<Health>();
    health_->refill();
    if (IsAnimal) {
        CarBodyPosition = getInChildren<Animator>()->object();
        return;
    }
    if (!IsBike && !CarBodyPosition) CarBodyPosition = object().find("Chassis")->child(0);
    if (!IsBike && !ParticlePoint) ParticlePoint = object().find("Raycast (Front)");
    if (!ParticlePoint || !MyGameManager::instance) return;

    Object& smoke = MyGameManager::instance->SmokeParticle.createUnder(ParticlePoint);
    smoke.setActive(false);
    smokeParticle = smoke.get<ParticleSystem>();
}

void OnCarDestroy::onFrame() {
    // LowHealth latches, so the smoke is switched on once and health is not looked at again until
    // bringBack() clears it. With a maximum of 300, 150 is not yet low but 149 is.
    if (IsAnimal || LowHealth) return;
    LowHealth = health_->current() < health_->maximum / 2;
    if (smokeParticle) smokeParticle->object().setActive(LowHealth);
}

void OnCarDestroy::OnHealthZero() {
    if (UsingForMission && MissionOperator::instance) MissionOperator::instance->ItemEliminated();
    if (FriendCar) HeliHunterLevelHandler::instance->LevelFailMethod(HeliHunterLevelHandler::resultDelay);
    const MyGameManager& hub = *MyGameManager::instance;
    // The pose must be read before the original goes. Without a body to take it from, the wreck
    // appears at the root.
    const Pose where = CarBodyPosition ? CarBodyPosition->pose() : object().pose();
    Object& wreck = (DestroyedCar ? DestroyedCar : hub.DestroyedCar).create(where.position, where.rotation);

    // A traffic car that the player has taken must come back, since the player goes with it.
    const bool carriesPlayer = hub.Player && hub.Player->isWithin(object());
    if (IsAnimal) {
        toss(wreck);
        object().destroy();
    } else if (TrafficCar && !carriesPlayer) {
        removeForGood(object());
    } else {
        // Hiding rather than destroying keeps the vehicle and its components alive for
        // bringBack().
        wreck.get<DestroyedCarObject>()->StoreData(object());
        object().setActive(false);
    }
}

void OnCarDestroy::OnHealthZeroforHeliHunter() {
    // The car to protect is no kill, so it counts neither for the spawner nor for the text.
    if (FriendCar) return;
    EndlessPlaneSpawner::instance->OnCarDestroy();
    HeliHunterLevelHandler::instance->OnKillDisplayText();
}

Routine DestroyedCarObject::explode() {
    blast();
    co_await seconds(burningSeconds);
    // Only the parts and the hull go for now, because this object still has to bring the vehicle
    // back.
    for (const Ref<Object>& part : object().children()) part->setActive(false);
    if (const Ref<Collider> hull = get<BoxCollider>()) hull->setEnabled(false);
    co_await seconds(absentSeconds);
    // MyCar is first read 7 + 3 = 10 seconds after the start, so StoreData() may come after the
    // routine has begun.
    if (MyCar) bringBack();
    object().destroy();
}

void DestroyedCarObject::blast() {
    ExplosionParticle.create(position()).destroy(flashSeconds);
    MyGameManager::instance->PlayCameraShake();
    if (const Ref<RigidBody> rb = get<RigidBody>()) {
        // With 1 upwards and at most 1 along each side, the push never leans more than about 55
        // degrees from the vertical.
        const Vec3 way = normalised(Vec3{dice().range(-1, 1), 1, dice().range(-1, 1)});
        rb->addForce(way * explosionForce, ForceMode::Impulse);
    }
}

void DestroyedCarObject::bringBack() {
    MyCar->setActive(true);
    Health& health = *MyCar->get<Health>();
    health.change(revivedHealth);
    health.isDead = false;
    // Left set, this would make onFrame() return early and the revived vehicle would go on
    // smoking.
    MyCar->get<OnCarDestroy>()->LowHealth = false;
}

}  // namespace kerb
