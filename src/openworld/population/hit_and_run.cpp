#include "openworld/population/hit_and_run.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kits/tags.h"
#include "openworld/managers/open_world_manager.h"
#include "shell/data_handler.h"

namespace kerb {
namespace {

constexpr float knockDownSpeed = 5;  // m/s
constexpr int killsToCount = 30;

}  // namespace

/// A bike answers to "Player" itself. A car that the player drives is tagged "Car", and has a trigger that does.
bool knocksDown(const Collider& other) {
    const Ref body = other.body();
    const Ref type = other.getInParent<PlayerType>();
    if (!body || !type || body->speed() <= knockDownSpeed) return false;
    return (other.hasTag(tags::player) || body->hasTag(tags::player) || body->hasTag(tags::car)) &&
           (type->_playerType == PlayerTypeEnum::Vehicle || type->_playerType == PlayerTypeEnum::Bike);
}

void reportHitAndRun() {
    if (DataHandler::Instance) DataHandler::Instance->Kill30Civillians.raise(killsToCount);
    if (MyOpenWorldManager::Instance) MyOpenWorldManager::Instance->RegisterNPCHit();
}

}  // namespace kerb
