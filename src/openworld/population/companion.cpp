/*
 * Keeps mission companions near the player. `keepUp` decides each frame whether following
 * overrides fighting, and the one who rides boards through `AIVehicle`, which hides its object
 * until it gets out.
 */
#include "openworld/population/companion.h"

#include "engine/scene/find.h"
#include "kits/character/person_ai.h"
#include "kits/tags.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/ai_vehicle.h"
#include "openworld/vehicles/drive_vehicle.h"

namespace kerb {

void KeepsUp::onCreate() { AiCompanion = get<Companion>(); }

void KeepsUp::keepUp() {
    AiCompanion->forceFollow = distance(position(), MyGameManager::instance->Player->position()) > ChaseStartDistance;
}

void CompanionAiHandler::onStart() {
    AiCompanion->health().died.add(*this, &CompanionAiHandler::OnDead);
    if (const Ref entry = MyGameManager::instance->Player->get<DriveVehicle>()) entry->CompanionAi = this;
}

void CompanionAiHandler::onFrame() {
    keepUp();
    if (!PlayerInCar || AIInCar || !CurrentPlayerCar || AiCompanion->health().isDead) return;
    if (distance(position(), CurrentPlayerCar->position()) <= ChaseStartDistance) GetInCar();
}

void CompanionAiHandler::GetInCar() {
    // Set before boarding, because hiding this object stops its frames, and `onEnable` clears the
    // flag on return.
    AIInCar = true;
    CurrentPlayerCar->get<AIVehicle>()->GetCompanionInCar(object());
}

void CompanionAiHandler::OnDead() { MyGameManager::instance->StartMissionFailed(); }

void AiShooterHandler::onStart() { AiCompanion->leader = MyGameManager::instance->Player->get<Health>(); }

void CompanionScript::onLateFrame() {
    // Only a target that was set is replaced. If the search finds none, later frames do not search
    // again.
    if (target && !(target->active() && target->hasTag(tags::player))) target = findTagged(tags::player);
    if (!target) return;
    object().lookAt(target->position());
    // The share is per frame, not per second: at 0.005, a gap of 10 metres closes by 5
    // centimetres.
    object().setPosition(lerp(position(), target->position() + offset, clamp01(smoothSpeed)));
}

}  // namespace kerb
