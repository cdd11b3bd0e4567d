#pragma once

#include "engine/time/clock.h"

namespace kerb {

/// The state behind `time::`, which only the frame loop moves.
struct FrameClock {
    double now = 0, realNow = 0;  // seconds
    double sceneLoadedAt = 0;
    double unstepped = 0;  // scaled seconds that physics has yet to cover
    float delta = 0, realDelta = 0;
    float scale = 1;
    long scaleRevision = 0;
    long frameCount = 0;
    bool inStep = false;

    void advance(float realSeconds);
    /// True once for every physics step that is due.
    bool takeStep();
    /// How far the frame lies beyond the last physics step, 0..1.
    float stepFraction() const { return float(unstepped / time::stepLength); }
};

FrameClock& frameClock();

}  // namespace kerb
