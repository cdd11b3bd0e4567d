/*
 * Shows the current goal on a card and sets off the truck charges in turn. The card's second line
 * holds either a fixed count or a distance that is refreshed each frame, and the last call to show
 * decides which.
 */
#include "openworld/missions/mission_goals.h"

#include "engine/time/tween.h"
#include "kits/character/health.h"
#include "kits/minimap/route_line.h"
#include "kits/projectiles/projectile.h"
#include "openworld/managers/game_manager.h"
#include "openworld/missions/mission_handler.h"

namespace kerb {
namespace {

constexpr float popTime = 0.4f, fuseTime = 0.9f, smokeTime = 4;  // seconds
constexpr Blast blast{.radius = 14, .push = 12};
constexpr float blastDamage = 400;

}  // namespace

void GoalCard::show(std::string goal) {
    goalText->text = std::move(goal);
    // Lets onFrame write the distance from now on.
    counting_ = false;
    object().setActive(true);
    object().setLocalScale(Vec3(1.15f));
    tween::scale(object(), Vec3(1), popTime);
}

void GoalCard::show(std::string goal, int done, int total) {
    show(std::move(goal));
    // Must follow the call above, which clears it; otherwise the next frame would overwrite the
    // count.
    counting_ = true;
    progressText->text = fmt::format("{} / {}", done, total);
}

void GoalCard::onFrame() {
    if (counting_) return;
    const RouteLine& route = *MissionHandler::instance->PathDrawer;
    // Measured straight to the goal, not along the route.
    progressText->text =
        route.destination ? fmt::format("{:.0f} m", length(flattened(route.destination->position() - route.position())))
                          : "";
}

Routine TruckBombs::blowUp() {
    for (const Ref<Health>& truck : trucks) {
        co_await seconds(fuseTime);
        explode(truck->aimPoint(), blast, {.amount = blastDamage, .attacker = MyGameManager::instance->Player});
        // Brings the truck to zero even if the blast left it some health.
        truck->set(0);
    }
    // Counted from the last blast: three trucks take 3 x 0.9 + 4 = 6.7 seconds in all.
    co_await seconds(smokeTime);
    smokeCleared();
}

}  // namespace kerb
