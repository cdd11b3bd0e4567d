#pragma once

#include "engine/scene/component.h"

namespace kerb::Pelto {

/// Scores the player's slides. A drift stays open for a few seconds after it ends, so that the next can carry it on
/// and a crash can still lose it.
class DriftPointController : public Component {
public:
    float minDriftSpeed = 10;    // mph
    float driftSuccessTime = 3;  // seconds without sliding that bank a drift
    float multiplyRate = 5;      // seconds of sliding for each step of the multiplier
    int maxMultiply = 10;

    bool drifting = false;  // the vehicle says so
    int driftMultiplier = 1;
    float totalDriftPoints = 0;
    float currentDriftPoints = 0;  // before the multiplier
    float bestDrift = 0;
    float longestDrift = 0;  // seconds

    void SuccessfulDrift();
    void FailedDrift();
    /// The drift that is open at the finish, once.
    void bankFinalDrift();

private:
    void onEnable() override;
    void onStart() override { lastMultiply = multiplyRate; }
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;
    void CountDriftMultiplier();
    void closeDrift();

    float currentDriftTime = 0;
    float lastMultiply = 0;  // the drift time at which the multiplier steps up next
    float driftSuccessCounter = 0;
    bool countedLastDrift = true, countedFinalDrift = false;
    float lastcrash = 0;  // collisions before this time are the same crash
};

}  // namespace kerb::Pelto
