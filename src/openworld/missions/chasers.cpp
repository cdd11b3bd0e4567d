/*
 * Steers a pursuer through its navigation agent and lets it harm and shoot at what it follows.
 * Each frame measures the gap to the target once, and speed, wheels and attack follow from it.
 * Harm is dealt directly by distance, while the bullets are drawn from a fixed pool and return to
 * it by hiding themselves.
 */
#include "openworld/missions/chasers.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "kits/character/health.h"

namespace kerb {

void CustomCarChaseController::onCreate() {
    agent = get<NavAgent>();
    if (!agent) log::error("{} has no navigation agent", object().name);
}

void CustomCarChaseController::onStart() {
    if (!Target) log::warning("Target not assigned in {}. Please assign a target.", object().name);
    if (agent) agent->speed = chaseSpeed;
    if (bulletPrefab) fillPool();
}

void CustomCarChaseController::fillPool() {
    BulletContainer = Object::create("Bullets");
    for (int i = 0; i < poolSize; ++i) {
        // The guard lasts to the end of the pass, so it still holds when the bullet is switched
        // off.
        const Construction asleep;
        bulletPool.push_back(bulletPrefab.createUnder(BulletContainer));
        bulletPool.back()->setActive(false);
    }
}

void CustomCarChaseController::onFrame() {
    if (!Target || !agent) return;
    const float gap = distance(position(), Target->position());
    // At a speed of 10 and a stopping distance of 2, a gap of 1 gives 5 and no gap gives 0.
    agent->speed = chaseSpeed * inverseLerp(0, stoppingDistance, gap);
    agent->setDestination(withY(Target->position(), position().y) + axis::back * followDistance);
    if (!IsAnimal) turnWheels();
    if (!isFriendCar) attack(gap <= DamageDistance);
}

void CustomCarChaseController::turnWheels() {
    if (!frontLeftTire || !frontRightTire || !rearLeftTire || !rearRightTire) return;
    for (const Ref<Object>& tyre : {frontLeftTire, frontRightTire, rearLeftTire, rearRightTire})
        tyre->rotate(axis::right * tireRotationSpeed * agent->speed * time::delta());
}

void CustomCarChaseController::attack(bool inReach) {
    const Object& victim = *Target->parent();
    // The harm is counted in frames, which go on under a pause.
    if (inReach && time::delta() > 0) victim.get<Health>()->takeDamage({.amount = damageValue, .attacker = object()});
    if (IsAnimal) return;
    MyShooterAniator->setBool("Shoot", inReach);
    MuzzleFlash->setActive(inReach);
    MyShooterAniator->object().lookAt(withY(victim.position(), MyShooterAniator->position().y));
    // Aim and animation go on in every frame; only the shots wait. At 0.2 seconds apart and 2
    // seconds of flight, about ten of the thirty bullets are out at once.
    if (!inReach || time::now() < nextShotAt_) return;
    nextShotAt_ = time::now() + shotInterval;
    ShootBullet();
    fired();
}

void CustomCarChaseController::ShootBullet() {
    const auto free = std::ranges::find(bulletPool, false, [](Ref<Object> bullet) { return bullet->activeSelf(); });
    if (free == bulletPool.end()) return;
    (*free)->setPose(bulletSpawnPoint->pose());
    (*free)->setActive(true);
}

void CustomCarChaseController::OnDead() {
    // An empty pool makes any later `ShootBullet` do nothing.
    bulletPool.clear();
    if (BulletContainer) BulletContainer->destroy();
}

void Bullet::onEnable() {
    callAfter(lifeTime, [this] { DeactivateBullet(); });
}

void Bullet::onFrame() { object().move(object().forward() * speed * time::delta()); }

}  // namespace kerb
