/*
 * Moves fighters and aim points. CombatAbility lunges at the nearest living opponent that no
 * obstacle hides. For shooting from a car, WindowSights switches the ZavikShooterCamera on and off
 * with the player's place at the window; enabling it fetches the car's target object, which it
 * then moves each frame to where the crosshair points.
 */
#include "openworld/weapons/combat.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "kits/character/character_motor.h"
#include "kits/character/person_ai.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/drive_vehicle.h"

namespace kerb {
namespace {

constexpr float lungeTime = 0.2f;                    // seconds
constexpr float cameraRise = 0.15f, cameraLift = 2;  // metres and degrees
constexpr LayerMask obstacles = layers::scenery | LayerMask{layers::vehicle};

}  // namespace

void CombatAbility::MoveToClosestEnemy() {
    lungeAtClosest([](const Health& other) { return other.get<Brawler>() || other.get<Gunman>(); });
}

void CombatAbility::MoveToClosestPlayer() {
    lungeAtClosest([](const Health& other) { return other.get<Companion>() || other.hasTag(tags::player); });
}

void CombatAbility::lungeAtClosest(bool (*isOpponent)(const Health&)) {
    const Vec3 chest = get<Health>()->aimPoint();
    Ref<Health> closest;
    // The limit shrinks with each opponent accepted, so the costlier line test runs only for
    // nearer ones. With a radius of 10 and opponents at 8, 5 and 6, it goes from 10 to 8 to 5, and
    // the last is skipped.
    float within = detectionRadius;
    for (const Ref<Health>& other : Health::all()) {
        const float range = distance(position(), other->position());
        if (range > within || other->isDead || !isOpponent(*other)) continue;
        if (physics::linecast(chest, other->aimPoint(), {obstacles})) continue;  // it would end up inside something
        closest = other, within = range;
    }
    if (!closest) return;
    // Taking the attacker's own height keeps the lunge level. An opponent 3 metres away is
    // approached by 3 - 0.4 = 2.6 metres.
    const Vec3 target = withY(closest->position(), position().y);
    tween::move(object(), target - normalised(target - position()) * standOff, lungeTime).ease(Ease::Linear);
    tween::lookAt(object(), target, lungeTime);
}

void CombatAbility::OnDead() { MyGameManager::instance->StartMissionFailed(); }

void ZavikShooterCamera::onEnable() {
    const Ref<AIVehicle> car = cam->playerCar ? cam->playerCar->get<AIVehicle>() : nullptr;
    // Without an AIVehicle the target stays null, and onFrame() leaves everything alone.
    CurrentTarget = car ? car->TargettoShoot : nullptr;
}

void ZavikShooterCamera::onFrame() {
    if (!CurrentTarget || !cam->playerCar) return;
    // It starts over the car, as what lies between that and the camera is behind the gun.
    Ray sight = cam->thisCam->viewportRay({0.5f, 0.5f});
    // The dot product is how far along the sight the car lies. The floor of 0 keeps the start from
    // moving backwards when the car is behind the camera.
    sight.origin = sight.at(std::max(dot(cam->playerCar->position() - sight.origin, sight.direction), 0.f));
    const std::optional<Hit> hit = firstInSight(sight);
    // Only a collider with this tag blocks the shot, and the target then stays where it was.
    const bool blocked = hit && hit->collider->hasTag(tags::ignoreCarSide);
    CrosshairImage->sprite = blocked ? Cross : CrossHair;
    // With nothing in the way the aim is at the ray's end, not wherever it last found something.
    if (!blocked)
        CurrentTarget->setPosition(withY(hit ? hit->point : sight.at(rayLength), CurrentTarget->position().y));
}

std::optional<Hit> ZavikShooterCamera::firstInSight(const Ray& sight) const {
    for (const Hit& hit : physics::raycastAll(sight.origin, sight.direction, rayLength,
                                              {.layers = SelectEnemyLayer, .triggers = true})) {
        // Triggers are looked through unless they carry the tag. Returning the first match relies
        // on the hits coming nearest first.
        if (!hit.collider->isTrigger || hit.collider->hasTag(tags::ignoreCarSide)) return hit;
    }
    return {};
}

void WindowSights::onFrame() {
    const DriveVehicle& seat = *DriveVehicle::Instance;
    offer->setActive(seat.m_AIVehicle && seat.m_AIVehicle->WindowPoint);
    for (const Ref<Object>& part : shown) part->setActive(seat.InCar);
    // The enabled state doubles as the memory of the last frame, so the camera is shifted once per
    // change. Doing it every frame would make it climb without end; this way 0.15 up is matched by
    // 0.15 down.
    if (aim->enabled() == seat.InCar) return;
    aim->setEnabled(seat.InCar);
    const float way = seat.InCar ? 1 : -1;
    aim->cam->TPSHeight += way * cameraRise;
    aim->cam->TPSPitchAngle -= way * cameraLift;
}

}  // namespace kerb
