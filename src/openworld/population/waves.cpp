/*
 * Runs zombie and police waves and keeps the flag that says one is active. A zombie wave is a
 * routine that brings up its units one by one around the spawn point. A police call creates a
 * helicopter, which flies to the player, can ask for officers twice and is sent off once the waves
 * it started have finished. `countCalls` joins the open calls and the unit count into
 * `IsAiWaveActive`, so a call that is opened must also be closed.
 */
#include "openworld/population/waves.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "engine/ui/graphics.h"
#include "kits/character/health.h"
#include "kits/layers.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/airspace.h"

namespace kerb {
namespace {

// Seconds.
constexpr float warningTime = 2, zombieInterval = 0.5f, officerInterval = 0.2f, afterLastUnit = 1.7f, departureTime = 5;
constexpr float zombieTurnTime = 0.2f, officerTurnTime = 0.5f;
// Metres.
constexpr float approachDistance = 30, approachHeight = 20, departureHeight = 100, hoverTolerance = 0.1f;
constexpr float groundSearch = 25, approachRoom = 6;
constexpr float spareRoom = 0.3f;  // between a hover point and where the helicopter would start to climb
constexpr int zombieScatter = 4;

constexpr int officersPerWave = 6;
constexpr float climbSpeed = 9;  // m/s

MyGameManager& hub() { return *MyGameManager::instance; }

/// At the same height, but never inside a building.
Vec3 overOpenGround(Vec3 point) {
    return withY(nav::nearestPoint(flattened(point), groundSearch).value_or(point), point.y);
}

}  // namespace

// The helicopter

void DroneFollow::onStart() { target = hub().Player; }

void DroneFollow::onFrame() {
    if (!target) return;
    const Vec3 hoverPoint = openSpot(target->position(), offset, rotorRadius + spareRoom);
    flyTowards(hoverPoint);
    if (const Vec3 way = flattened(target->position() - position()); way != Vec3(0))
        object().setRotation(rotateTowards(rotation(), lookRotation(way), rotationSpeed * time::delta()));
    // It must go on flying while it leaves, but the checks below have to stop: the second wave may
    // still be unstarted, and `target` is now the exit.
    if (leaving_) return;

    if (distance(position(), hoverPoint) < hoverTolerance && !std::exchange(debugTriggered, true)) {
        log::info("Drone reached the desired position for the first time.");
        dropWave();
    }
    if (distance(position(), target->position()) <= PlayerDetectionRadius && !std::exchange(IsAiSpawned, true))
        dropWave();
}

// It climbs whatever building is in its way.
void DroneFollow::flyTowards(Vec3 point) {
    const Vec3 next = lerp(position(), point, clamp01(smoothingFactor * followSpeed * time::delta()));
    // The full step is tried first, then the same step without its change of height, which slides
    // it along level. Only when both are blocked does it climb.
    for (const Vec3 step : {next, withY(next, position().y)}) {
        if (!buildingNear(step, rotorRadius)) return object().setPosition(step);
    }
    object().move(axis::up * climbSpeed * time::delta());
}

void DroneFollow::dropWave() { hub().mobileAiSpawner->SpawnPoliceWave(officersPerWave, *this); }

// The waves

Routine MobileAiSpawner::ZombieWave(int amount) {
    // Counted before the warning, so that the wave is active while none of its units exists yet.
    countCalls(+1);
    ZombieSpawnPoint->setActive(true);
    GiveMessage(true, "Zombie are Spawning !!");
    co_await seconds(warningTime);

    const auto scatter = [] { return float(dice().integer(-zombieScatter, zombieScatter)); };
    for (int i = 0; i < amount; ++i) {
        const Vec3 grave = ZombieSpawnPoint->position() + Vec3{scatter(), 0, scatter()};
        spawnUnit(hub().ZombiePrefabs, grave, zombieTurnTime)
            .get<Animator>()
            ->setController(dice().pick(hub().ZombieAnimators));
        co_await seconds(zombieInterval);
    }
    // All the units are out, so from here on `SpawnedAiAmount` keeps the flag up until they are
    // dead.
    countCalls(-1);
    hub().ZombieLoading->setActive(false);
    co_await seconds(afterLastUnit);
    ZombieSpawnPoint->setActive(false);
}

void MobileAiSpawner::SpawnHeli() {
    countCalls(+1);
    const Object& player = *hub().Player;
    const Vec3 approach = player.forward() * approachDistance + axis::up * approachHeight;
    hub().SpawnerHelicopter.create(openSpot(player.position(), approach, approachRoom));
    GiveMessage(true, "Police is Coming!!");
}

Routine MobileAiSpawner::PoliceWave(int amount, Ref<DroneFollow> helicopter) {
    // A wave of six takes about 2 + 6 * 0.2 + 1.7 = 4.9 seconds. If the second wave starts within
    // that time, the count stays above 0 when the first ends and the helicopter waits; otherwise
    // it leaves after one.
    ++helicopter->wavesAboard_;
    co_await seconds(warningTime);
    for (int i = 0; i < amount; ++i) {
        const bool first = std::exchange(useSpawnPoint1, !useSpawnPoint1);
        spawnUnit(hub().PolicePrefabs, (first ? helicopter->SpawnPoint : helicopter->SpawnPoint_2)->position(),
                  officerTurnTime);
        co_await seconds(officerInterval);
    }
    GiveMessage(false, "Police is Comming !!");
    co_await seconds(afterLastUnit);
    if (--helicopter->wavesAboard_ == 0) sendAway(*helicopter);
}

void MobileAiSpawner::sendAway(DroneFollow& helicopter) {
    Object& exit = object().child(0);
    exit.setPosition(helicopter.position() + axis::up * departureHeight);
    helicopter.target = exit;
    helicopter.leaving_ = true;
    helicopter.object().destroy(departureTime);
    countCalls(-1);
}

Object& MobileAiSpawner::spawnUnit(const std::vector<Template>& kinds, Vec3 position, float turnSeconds) {
    Object& unit = dice().pick(kinds).create(position);
    // Aiming at the player's position but at the unit's own height turns the unit without tilting
    // it.
    tween::lookAt(unit, withY(hub().Player->position(), position.y), turnSeconds);
    ++SpawnedAiAmount;
    return unit;
}

void MobileAiSpawner::GiveMessage(bool show, std::string text) {
    hub().ZombieLoading->child(0).get<Label>()->text = std::move(text);
    hub().ZombieLoading->setActive(show);
}

void MobileAiSpawner::OnAiKilled() {
    // With six units out, the fifth death leaves 5 of 6 and the sixth clears both counts. They can
    // also clear in mid-wave, when the dead catch up with the units brought so far; the open call
    // then keeps the flag up.
    if (++TotalAiKilled >= SpawnedAiAmount) TotalAiKilled = SpawnedAiAmount = 0;
    countCalls(0);
}

void MobileAiSpawner::countCalls(int change) {
    openCalls_ += change;
    hub().IsAiWaveActive = openCalls_ > 0 || SpawnedAiAmount > 0;
}

void AheadOfPlayer::onEnable() {
    const Vec3 eyes = hub().Player->position() + axis::up;
    const Ref camera = Camera::main();
    const Vec3 ahead = normalised(flattened(camera ? camera->object().forward() : hub().Player->forward()));
    Vec3 spot = eyes + ahead * range;
    for (const float turn : bearings) {
        spot = eyes + euler(0, turn, 0) * ahead * range;
        // The first bearing with a clear line from 1 m above the player wins. If all are blocked,
        // the last one tried stands.
        if (!physics::linecast(eyes, spot, {layers::scenery})) break;
    }
    const Vec3 above = overOpenGround(spot);
    const auto ground = physics::raycast(above, axis::down, infinity, {layers::scenery});
    // `above` is still 1 m over the player's height, so without a hit the object ends up level
    // with the player.
    object().setPosition(ground ? ground->point : above - axis::up);
}

void AiEliminateByDistance::onPhysicsStep() {
    if (distance(position(), hub().Player->position()) <= Radius) return;
    get<Health>()->set(0);
    // Switched off after the kill, so that the health is set once.
    setEnabled(false);
}

}  // namespace kerb
