/*
 * Keeps a distance along the route in step with a racer and holds a separate target object ahead
 * of it. Statistics shares that target and measures nodes and direction against it, so it is made
 * in onCreate, before any frame runs. Each frame aims the target first and corrects the distance
 * afterwards.
 */
#include "race/framework/standings/progress_tracker.h"

#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

constexpr float slack = 5;  // metres that the route point may lead its racer before it falls back

}  // namespace

void ProgressTracker::onCreate() {
    target = Object::create("pt", position(), rotation());
    _statistics = get<Statistics>();
    _statistics->target = target;
    lastPosition = position();
}

void ProgressTracker::onStart() {
    target->name = object().name + " Progress Tracker";
    const Ref<RaceManager> race = RaceManager::instance;
    if (race && race->pathContainer) circuit = race->pathContainer->get<WaypointCircuit>();
}

void ProgressTracker::onDestroy() {
    if (target) target->destroy();
}

void ProgressTracker::onFrame() {
    if (!circuit) return;
    // A frame of zero length is skipped, as it would divide by zero.
    if (time::delta() > 0) speed = lerp(speed, distance(position(), lastPosition) / time::delta(), time::delta());
    lastPosition = position();
    aimTarget();
    followRacer();

    if (_statistics->finishedRace) {
        raceCompletion = 100;
    } else if (!_statistics->knockedOut) {
        // The distance runs over all laps: 1500 metres of three 1000-metre laps is 50 percent. A
        // racer that is knocked out keeps its last figure.
        const float share = progressDistance / (circuit->Length() * float(RaceManager::instance->totalLaps));
        raceCompletion = std::nearbyint(share * 100 * 100) / 100;
    }
}

void ProgressTracker::aimTarget() {
    // The stunt track loops and leaps, so there the point only turns.
    if (!RaceUI::instance->StuntModeDrag) {
        const float ahead = lookAheadForTargetOffset + lookAheadForTargetFactor * speed;
        target->setPosition(circuit->GetRoutePosition(progressDistance + ahead));
    }
    const float ahead = lookAheadForSpeedOffset + lookAheadForSpeedFactor * speed;
    // The direction is taken further out than the position as speed grows: by default, at 20 m/s,
    // 30 metres against 22.
    target->setRotation(lookRotation(circuit->GetRoutePoint(progressDistance + ahead).direction));
}

void ProgressTracker::followRacer() {
    progressPoint = circuit->GetRoutePoint(progressDistance);
    const Vec3 gap = progressPoint.position - position();
    const float lead = dot(gap, progressPoint.direction);
    if (lead < 0) {
        // Closes half the gap each frame, so a point 4 metres behind moves up 2. A lead of 0 to 5
        // metres is left alone, and a larger one lowers the progress again, as when a racer turns
        // back.
        progressDistance += length(gap) / 2;
    } else if (lead > slack) {
        progressDistance -= length(gap) / 2;
    }
}

}  // namespace kerb::Pelto
