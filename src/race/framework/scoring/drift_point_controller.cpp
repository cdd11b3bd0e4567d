/*
 * Adds up points while the vehicle slides, then settles them as won or lost. Each racing frame
 * either earns, runs the pause counter, or banks once the pause is full; a hard contact loses the
 * drift instead. Both outcomes pass through closeDrift, which resets the points, time and
 * multiplier together.
 */
#include "race/framework/scoring/drift_point_controller.h"

#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "race/framework/driving/race_vehicle.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

constexpr float pointsPerSecond = 500;
constexpr float crashSpeed = 5;  // m/s
constexpr float crashSeconds = 1;

}  // namespace

void DriftPointController::onEnable() {
    if (const auto vehicle = get<RaceVehicle>(); vehicle && vehicle->isMotorbike()) setEnabled(false);
}

void DriftPointController::onFrame() {
    const Statistics& stats = *get<Statistics>();
    if (RaceManager::instance->_raceState != RaceState::Racing || stats.finishedRace) return;

    if (drifting && get<RigidBody>()->speed() * mphPerMps > minDriftSpeed && !stats.goingWrongway) {
        // Here neither points nor the pause counter move, so the drift is held open as it stands.
        if (const auto vehicle = get<RaceVehicle>(); vehicle && vehicle->onPenaltySurface) return;
        countedLastDrift = false;
        currentDriftPoints += pointsPerSecond * time::delta();
        currentDriftTime += time::delta();
        driftSuccessCounter = 0;
        CountDriftMultiplier();
    } else if (driftSuccessCounter < driftSuccessTime) {
        driftSuccessCounter += time::delta();
    } else if (!std::exchange(countedLastDrift, true)) {
        SuccessfulDrift();
    }
}

void DriftPointController::CountDriftMultiplier() {
    // With a rate of 5 and a maximum of 10, the multiplier becomes 2 after 5 seconds of sliding, 3
    // after 10, and stops at 10 after 45.
    if (driftMultiplier >= maxMultiply || currentDriftTime <= lastMultiply) return;
    ++driftMultiplier;
    lastMultiply += multiplyRate;
}

void DriftPointController::bankFinalDrift() {
    // The points are tested first, so a call with nothing open does not use up the one final
    // banking.
    if (currentDriftPoints <= 0 || std::exchange(countedFinalDrift, true)) return;
    SuccessfulDrift();
}

void DriftPointController::onContactEnter(const Contact& contact) {
    if (time::now() <= lastcrash) return;
    lastcrash = time::now() + crashSeconds;
    if (currentDriftTime > 0 && length(contact.relativeVelocity) >= crashSpeed) FailedDrift();
}

void DriftPointController::SuccessfulDrift() {
    // After a failed drift the pause still runs out and ends up here with no points.
    if (currentDriftPoints <= 0) return;
    const float banked = currentDriftPoints * float(driftMultiplier);
    longestDrift = std::max(longestDrift, currentDriftTime);
    bestDrift = std::max(bestDrift, banked);
    // The fraction is dropped before multiplying: 1234.6 points at 3 add 3702 to the total, while
    // the message and the best drift use 3703.8.
    totalDriftPoints += float(driftMultiplier) * std::trunc(currentDriftPoints);
    RaceUI::instance->ShowDriftRaceInfo("+ " + grouped(banked), colours::green);
    closeDrift();
}

void DriftPointController::FailedDrift() {
    RaceUI::instance->ShowDriftRaceInfo("Drift Failed!", colours::red);
    closeDrift();
}

void DriftPointController::closeDrift() {
    currentDriftPoints = currentDriftTime = 0;
    driftMultiplier = 1;
    lastMultiply = multiplyRate;
}

}  // namespace kerb::Pelto
