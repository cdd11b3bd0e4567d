/*
 * Makes a pedestrian respond to a gun, a car and its own death, by changing what its PersonAi
 * detects, its walking speed and its animator flags. HandsUp runs a coroutine from surrender
 * through flight back to a normal walk, while the SetPlayerLayerTarget methods turn the person on
 * the player. A fatal car contact only empties the health; the bounty, the dropped cash, the body
 * and the replacement belong to OnMyDeathSpawnAnother.
 */
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kits/character/person_ai.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/population/pedestrians.h"
#include "openworld/population/voices.h"
#include "openworld/population/waves.h"
#include "shell/cash_manager.h"

namespace kerb {
namespace {

// Seconds.
constexpr float reactionTime = 0.5f, handsUpTime = 2, flightTime = 10;
constexpr float waveBodyLingers = 4, strayBodyLingers = 10;
// Metres a second.
constexpr float flightSpeed = 10, fatalCarSpeed = 0.1f;

constexpr int bounty = 50;  // coins for one of a wave

}  // namespace

void PedistrianAiHandler::onCreate() {
    AiMeleeController = get<PersonAi>();
    // Taken before any fright alters walkSpeed, since takeFright and Delay both restore the pace
    // from it.
    defaultWalkSpeed = AiMeleeController->walkSpeed;
}

void PedistrianAiHandler::SetPlayerLayerTarget() { AiMeleeController->detects = PlayerLayer; }

void PedistrianAiHandler::SetPlayerLayerTargetForOnce() {
    SetPlayerLayerTarget();
    callAfter(reactionTime, [this] { ThreatSound(); });
}

void PedistrianAiHandler::ThreatSound() const { cryOut(Cry::Threat, Male); }

void PedistrianAiHandler::HandsUp() {
    // Someone already scared is refused, because a second routine would overlap the first and
    // fight over the same speed and flags.
    if (!isScared && !AiMeleeController->target() && !AiMeleeController->health().isDead) run(takeFright());
}

Routine PedistrianAiHandler::takeFright() {
    const Ref animator = get<Animator>();
    isScared = true;
    AiMeleeController->walkSpeed = 0;
    // Delay may have left this flag set in an earlier fright.
    animator->setBool("BackToNormal", false);
    animator->setBool("HandsUp", true);
    cryOut(Cry::Panic, Male);

    co_await seconds(handsUpTime);
    animator->setBool("HandsUp", false);
    animator->setBool("Run", true);
    cryOut(Cry::Scream, Male);
    AiMeleeController->walkSpeed = flightSpeed;

    co_await seconds(flightTime);
    AiMeleeController->walkSpeed = defaultWalkSpeed;
    animator->setBool("Run", false);
    animator->setBool("BackToNormal", false);
    // Reached 2 + 10 = 12 s after the hands went up. Clearing both flags lets the person be
    // threatened and frightened again.
    isScared = isDetected = false;
}

void PedistrianAiHandler::BackToNormal() {
    callAfter(reactionTime, [this] { Delay(); });
}

void PedistrianAiHandler::Delay() {
    // Half a second has passed since BackToNormal was called, so the fright may be over or the
    // target out of sight.
    if (!isScared || !AiMeleeController->seesTarget()) return;
    AiMeleeController->walkSpeed = defaultWalkSpeed;
    get<Animator>()->setBool("BackToNormal", true);
}

void PedistrianAiHandler::OnMyDeathSpawnAnother() {
    stopRoutines();  // the dead do not scream
    // This drops a threat or a Delay still pending, which could otherwise fire while the body
    // lingers.
    cancelCalls();
    MyGameManager& hub = *MyGameManager::instance;
    // One of a wave earns its bounty directly and returns here, so it drops no cash bundle and
    // calls for no replacement from a zone.
    if (MobileSpawnerAI) {
        if (CashManager::instance) CashManager::instance->AddCash(bounty, true);
        if (hub.mobileAiSpawner) hub.mobileAiSpawner->OnAiKilled();
        if (Zombie) object().find("ZombieSound")->get<AudioSource>()->stop();
        return object().destroy(waveBodyLingers);
    }
    cryOut(Cry::Death, Male);
    if (hub.CashBundle) hub.CashBundle.create(position());
    if (!Myspawner) return object().destroy(strayBodyLingers);
    // The body gets no timer in this case. spawnAt placed it under the zone's container, and it
    // goes when that is destroyed.
    Myspawner->SpawnSingleAi();
}

void PedistrianAiHandler::onContactEnter(const Contact& contact) {
    Health& health = AiMeleeController->health();
    if (health.isDead) return;
    const Object& other = contact.otherObject();
    if (!other.hasTag(tags::car)) return;
    const Ref brain = other.get<AIVehicle>();
    const Ref body = other.get<RigidBody>();
    if (brain && brain->vehicleStatus == VehicleStatus::EmptyOff) return;
    // A car without a rigid body kills at any speed. With one, 0.05 m/s does no harm and 0.1 m/s
    // is fatal.
    if (!body || body->speed() >= fatalCarSpeed) health.set(0);
}

}  // namespace kerb
