/*
 * Keeps scaled and real time side by side for the current run. Advancing a frame moves both and
 * adds the scaled part to `unstepped`, which `takeStep` then pays off in fixed physics steps.
 */
#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/time/frame_clock.h"

namespace kerb {
namespace {

// After a hitch the game slows down rather than spiral into ever more catching up.
constexpr float longestFrame = 0.1f;  // seconds

}  // namespace

FrameClock& frameClock() { return runState<FrameClock>(); }

void FrameClock::advance(float realSeconds) {
    realDelta = realSeconds;
    // The cap spares real time: a hitch of 0.5 s at scale 1 moves `now` by 0.1 and `realNow` by
    // 0.5.
    delta = std::min(realSeconds, longestFrame) * scale;
    realNow += realDelta;
    now += delta;
    unstepped += delta;
    ++frameCount;
}

// Call it until it returns false, which also gives `time::delta` its frame value back. With 0.05 s
// unstepped, two steps are due and 0.01 s is left over.
bool FrameClock::takeStep() {
    inStep = unstepped >= time::stepLength;
    if (inStep) unstepped -= time::stepLength;
    return inStep;
}

namespace time {

float delta() { return frameClock().inStep ? stepLength : frameClock().delta; }
float realDelta() { return frameClock().realDelta; }
float now() { return float(frameClock().now); }
float realNow() { return float(frameClock().realNow); }
float sinceSceneLoad() { return float(frameClock().now - frameClock().sceneLoadedAt); }
long frameCount() { return frameClock().frameCount; }
float scale() { return frameClock().scale; }
long scaleRevision() { return frameClock().scaleRevision; }

void setScale(float scale) {
    frameClock().scale = std::max(0.f, scale);
    ++frameClock().scaleRevision;
}

BorrowedScale::BorrowedScale(float scale) {
    setScale(scale);
    revision_ = scaleRevision();
}

BorrowedScale::~BorrowedScale() {
    if (scaleRevision() == revision_) setScale(1);
}

}  // namespace time
}  // namespace kerb
