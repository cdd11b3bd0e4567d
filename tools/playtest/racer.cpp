#include "playtest/racer.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/standings/progress_tracker.h"

namespace kerb {
namespace {

using namespace Pelto;

constexpr float braking = 10;      // m/s²
constexpr float boostMargin = 22;  // m/s in hand before the nitro is worth it
constexpr float fullLockAngle = 16;

/// In m/s: the most from which the bends ahead can still be made.
float safeSpeed(WaypointCircuit& route, float progress, float grip) {
    constexpr float horizon = 260, step = 20;
    float squared = infinity;
    for (float ahead = 0; ahead < horizon; ahead += step / 2) {
        const auto direction = [&](float offset) { return route.GetRoutePoint(progress + ahead + offset).direction; };
        const float radius = step / std::max(distance(direction(-step / 2), direction(step / 2)), 1e-3f);
        squared = std::min(squared, grip * radius + 2 * braking * ahead);
    }
    return std::sqrt(squared);
}

void pressKeys(const Object& vehicle, WaypointCircuit& route, float grip) {
    const ProgressTracker& tracker = *vehicle.get<ProgressTracker>();
    const RigidBody& body = *vehicle.get<RigidBody>();
    const float spare = safeSpeed(route, tracker.progressDistance, grip) - body.speed();
    input::feed::key(Key::W, spare > 0);
    input::feed::key(Key::S, spare < -1);
    input::feed::key(Key::LeftShift, spare > boostMargin && body.speed() > 15);

    // Keys are all or nothing, so it taps them to hold the wheel about where it wants it.
    const Vec3 travel = normalised(body.velocity() + vehicle.forward() * 12.f);
    const Vec3 aim = route.GetRoutePosition(tracker.progressDistance + 8 + 0.35f * body.speed()) - vehicle.position();
    const float wanted = signedAngle(flattened(travel), flattened(aim)) / fullLockAngle;
    const float wheel = vehicle.get<RaceVehicle>()->steerInput;
    input::feed::key(Key::D, wanted > std::max(wheel, 0.05f));
    input::feed::key(Key::A, wanted < std::min(wheel, -0.05f));
}

}  // namespace

void raceByKeys(HeadlessRun& run, float grip, float seconds, const std::function<bool()>& done) {
    run.waitUntil(seconds, [&] {
        const Ref<RaceManager> race = RaceManager::instance;
        if (race && race->player) pressKeys(*race->player, *race->pathContainer->get<WaypointCircuit>(), grip);
        return faultCount() > 0 || done();
    });
    for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::LeftShift}) input::feed::key(key, 0);
}

}  // namespace kerb
