/*
 * Drives a vehicle along a waypoint route by holding and releasing keys, choosing them anew before
 * each frame. The racer looks ahead for bends and brakes for them; the Sprinter keeps its foot
 * down and picks a clear lane instead. Both aim at a point further along the route and leave the
 * steering to steerFor(). driveUntil() runs the frames and lets go of the keys when the drive
 * ends.
 */
#include "playtest/racer.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "playtest/move_keys.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/nitro_custom.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/standings/progress_tracker.h"
#include "vehicle/car_controller.h"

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
        // Radius is length over angle, and for small bends the distance between two unit
        // directions is about the angle: 0.2 over 20 m is a radius of 100 m. The floor of 1e-3
        // keeps a straight from dividing by zero, and makes it 20000 m.
        const float radius = step / std::max(distance(direction(-step / 2), direction(step / 2)), 1e-3f);
        // A bend allows v² = grip * radius, and braking on the way there adds 2 * braking * ahead.
        // With a grip of 10 and a radius of 100 m, 50 m off, that is 1000 + 1000, or about 44.7
        // m/s now. The tightest limit wins.
        squared = std::min(squared, grip * radius + 2 * braking * ahead);
    }
    return std::sqrt(squared);
}

// Further at speed, so that steering starts earlier: 8 m at rest, 15 m at 20 m/s.
float lookAhead(const RigidBody& body) { return 8 + 0.35f * body.speed(); }

/// Keys are all or nothing, so it taps them to hold the `wheel` about where it wants it.
void steerFor(const Object& vehicle, Vec3 aim, float wheel, MoveKeys keys) {
    // The 12 m/s forwards give a direction even at rest, when the velocity alone has none.
    const Vec3 travel = normalised(vehicle.get<RigidBody>()->velocity() + vehicle.forward() * 12.f);
    const float wanted = signedAngle(flattened(travel), flattened(aim - vehicle.position())) / fullLockAngle;
    // Aiming 8 degrees to the right wants 0.5, so right is held while the wheel is below that.
    // Once past it neither key is down, and left waits until less than -0.05 is wanted. That dead
    // zone keeps the keys from chattering on a straight.
    keys.right = wanted > std::max(wheel, 0.05f);
    keys.left = wanted < std::min(wheel, -0.05f);
    holdKeys(keys);
}

void pressKeys(const Object& vehicle, WaypointCircuit& route, float grip) {
    const ProgressTracker& tracker = *vehicle.get<ProgressTracker>();
    const RigidBody& body = *vehicle.get<RigidBody>();
    const float spare = safeSpeed(route, tracker.progressDistance, grip) - body.speed();
    // With a safe speed of 40 m/s, it boosts at 16, coasts at 40.5 and brakes at 42. The gap of 1
    // m/s keeps it from switching between the pedals at every frame.
    const MoveKeys pedals{.forward = spare > 0, .back = -spare > 1, .boost = spare > boostMargin && body.speed() > 15};
    steerFor(vehicle, route.GetRoutePosition(tracker.progressDistance + lookAhead(body)),
             vehicle.get<RaceVehicle>()->steerInput, pedals);
}

/// A driver with no brakes, who looks only for the best lane.
class Sprinter {
public:
    Sprinter(Object& vehicle, WaypointCircuit& route) : vehicle_(vehicle), route_(route) {
        // Tries every metre of the first half of the route for the one nearest the vehicle; on a
        // tie the earlier stays.
        for (float along = 0; along < route.Length() / 2; ++along) {
            if (gapAt(along) < gapAt(progress_)) progress_ = along;
        }
        // The offset from the route, measured along the sideways direction, in metres. pointAt()
        // counts from `progress_`, so the search must be done first.
        homeLane_ = lane_ = dot(vehicle.position() - pointAt(0, 0), pointAt(0, 1) - pointAt(0, 0));
    }

    // `progress_` moves on while the next metre is nearer, and never goes back, even if the
    // vehicle does.
    void pressKeys(float nitroFrom) {
        while (gapAt(progress_ + 1) < gapAt(progress_)) ++progress_;
        chooseLane();
        const Ref<CarController> car = vehicle_.get<CarController>();
        steerFor(vehicle_, pointAt(lookAhead(*vehicle_.get<RigidBody>()), lane_),
                 car ? car->steerInput : vehicle_.get<RaceVehicle>()->steerInput,
                 {.forward = true, .boost = progress_ >= nitroFrom});
    }

private:
    float gapAt(float along) const { return distance(route_.GetRoutePosition(along), vehicle_.position()); }

    Vec3 pointAt(float ahead, float lane) const {
        const RoutePoint point = route_.GetRoutePoint(progress_ + ahead);
        return point.position + cross(axis::up, point.direction) * lane;
    }

    bool isClear(float lane) const {
        // Three parallel lines make up the width of a vehicle, 1.6 m to either side of the lane,
        // from 10 m behind to 40 m ahead. They run straight between those ends, whatever the route
        // does.
        return std::ranges::none_of(std::array{-1.6f, 0.f, 1.6f}, [&](float side) {
            const Vec3 eye = axis::up * 1.5f;
            return physics::linecast(pointAt(-10, lane + side) + eye, pointAt(40, lane + side) + eye,
                                     {.layers = {layers::standard}})
                .has_value();
        });
    }

    void chooseLane() {
        for (const Ref<NitroScript>& refill : refills_) {
            const Vec3 way = refill->position() - pointAt(0, 0);
            // `way` is in world axes, so z stands for ahead and x for sideways, which suits a
            // strip laid along z. Outside DragRaceMode the refills are left alone. A live refill
            // comes before a clear lane.
            if (!refill->live() || way.z < 0 || length(way) > 120 || !RaceUI::instance->DragRaceMode) continue;
            lane_ = way.x;
            return;
        }
        // In order of preference: back to the starting lane, then the present one, then small and
        // larger shifts to both sides. If none is clear, the lane stays as it was.
        for (const float lane : {homeLane_, lane_, -1.f, 1.f, -2.5f, 2.5f}) {
            if (!isClear(lane)) continue;
            lane_ = lane;
            return;
        }
    }

    Object& vehicle_;
    WaypointCircuit& route_;
    const std::vector<Ref<NitroScript>> refills_ = findAll<NitroScript>();
    float progress_ = 0, homeLane_, lane_;
};

void driveUntil(HeadlessRun& run, float seconds, const std::function<bool()>& done,
                const std::function<void()>& drive) {
    run.waitUntil(seconds, [&] {
        // waitUntil() asks this before each frame, so the keys are set in time for the frame that
        // follows.
        drive();
        return faultCount() > 0 || done();
    });
    holdKeys({});
}

}  // namespace

void raceByKeys(HeadlessRun& run, float grip, float seconds, const std::function<bool()>& done) {
    driveUntil(run, seconds, done, [&] {
        // Looked up anew each time, so the keys are left alone until there is a race with a player
        // in it.
        const Ref<RaceManager> race = RaceManager::instance;
        if (race && race->player) pressKeys(*race->player, *race->pathContainer->get<WaypointCircuit>(), grip);
    });
}

void sprintByKeys(HeadlessRun& run, float nitroFrom, float seconds, const std::function<bool()>& done) {
    const Ref<Object> vehicle = findTagged(tags::player);
    // The tagged vehicle and a circuit must be there already, as both are dereferenced here.
    Sprinter sprinter(*vehicle, *findFirst<WaypointCircuit>());
    driveUntil(run, seconds, done, [&] {
        // The Sprinter keeps a plain reference to the vehicle, so it may be used only while the
        // Ref still holds.
        if (vehicle) sprinter.pressKeys(nitroFrom);
    });
}

}  // namespace kerb
