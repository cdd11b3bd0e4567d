// What races along the endless road under the helicopter.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace kerb {

class Animator;
class NavAgent;

/// Steers its navigation agent after a target, and hurts the target's parent on every frame that it is close.
class CustomCarChaseController : public Component {
public:
    Ref<Object> Target;
    float followDistance = 5;  // it heads for a point this far down the road from the target
    float chaseSpeed = 10;
    float stoppingDistance = 2;  // within this it slows
    float DamageDistance = 2, damageValue = 0.5f;
    bool IsAnimal = false;     // it has neither wheels nor a shooter
    bool isFriendCar = false;  // it hurts nobody

    Ref<Object> frontLeftTire, frontRightTire, rearLeftTire, rearRightTire;
    float tireRotationSpeed = 360;  // degrees for each metre

    Ref<Animator> MyShooterAniator;
    Ref<Object> MuzzleFlash, bulletSpawnPoint;
    Template bulletPrefab;  // its root has a `Bullet`; none leaves the pool empty
    int poolSize = 30;
    float shotInterval = 0.2f;  // seconds
    Event<> fired;

    void SetTarget(Ref<Object> newTarget) { Target = newTarget; }
    /// Only for show, and only while a bullet is free.
    void ShootBullet();
    void OnDead();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void fillPool();
    void turnWheels();
    void attack(bool inReach);

    Ref<NavAgent> agent;
    Ref<Object> BulletContainer;
    std::vector<Ref<Object>> bulletPool;
    float nextShotAt_ = 0;
};

/// Flies straight on for a while, and then hides until it is shot again.
class Bullet : public Component {
public:
    float speed = 200, lifeTime = 2;

private:
    void onEnable() override;
    void onFrame() override;
    void DeactivateBullet() { object().setActive(false); }
};

}  // namespace kerb
