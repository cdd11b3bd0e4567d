/*
 * Ties the engine's systems into one frame and owns the start and end of a run. The constructor
 * sets up the shared state, frame drives physics, hooks, scheduled work, scene changes and sound
 * in a fixed order, and the destructor takes it all down. The systems are reached through global
 * accessors, so the order of calls here is what keeps them in step.
 */
#include "engine/engine.h"

#include <time.h>

#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/application.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween.h"
#include "engine/ui/ui_system.h"

namespace kerb {
namespace {

RunLocal<Engine::StepCost> stepCost;

double threadMilliseconds() {
    timespec now{};
    // Processor time of this thread alone, so waiting and other threads' work do not count.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void stepPhysics() {
    const double before = threadMilliseconds();
    long steps = 0;
    // A frame may take no step or several, as the clock decides. Within a step, hooks run before
    // the simulation and scheduled work after it.
    for (; frameClock().takeStep(); ++steps) {
        physics::beginStep();
        world().runPhase(Hook::PhysicsStep);
        physics::step();
        scheduler().runDue(Scheduler::Moment::PhysicsStep);
    }
    // Totals for the run, not the last frame: three steps costing 2 ms add 2 and 3. Frames without
    // a step leave them alone.
    if (steps > 0) *stepCost = {stepCost->milliseconds + threadMilliseconds() - before, stepCost->steps + steps};
    // Runs even when no step was taken, since the fraction between steps still moves on.
    physics::interpolate(frameClock().stepFraction());
}

}  // namespace

Engine::Engine(Device& device, const Options& options) {
    application() = {.device = &device, .dataFolder = options.dataFolder, .screenSize = options.screenSize};
    // Replaces the run's shared stream, so the same seed repeats the same rolls.
    dice() = Random(options.seed);
    preferenceStore().open(options.dataFolder);
    scenes::loaded().add([](const std::string&) { preferenceStore().save(); });
}

Engine::~Engine() {
    // The world goes first, while the run state its objects may use still exists. Saving next
    // keeps preferences they set on the way out, and endRun comes last because it deletes that
    // state.
    world().clear(true);
    preferenceStore().save();
    endRun();
}

void Engine::frame(float realSeconds) {
    application().announceChanges();
    input::beginFrame();
    frameClock().advance(realSeconds);
    world().startPending();

    // Physics comes before the frame hooks, so they see this frame's interpolated poses.
    stepPhysics();

    ui::dispatchInput();
    world().runPhase(Hook::Frame);
    scheduler().runDue(Scheduler::Moment::Frame);
    tween::advanceAll();
    // Animation follows the frame hooks and tweens, and LateFrame follows animation, so late hooks
    // can build on the final poses of both.
    world().runPhase(Hook::Animate);
    world().runPhase(Hook::LateFrame);

    world().runPhase(Hook::EndOfFrame);
    scheduler().runDue(Scheduler::Moment::EndOfFrame);
    // Sweeping waits until the hooks and scheduled work are done, and comes before a pending scene
    // load.
    world().sweepDoomed();
    scenes::applyPendingLoad();
    world().startPending();  // so that nothing is drawn before it has started

    mixer().suspended = application().paused;
    // Sound and saving run on real time, not on the frame clock.
    mixer().update(realSeconds);
    preferenceStore().saveNowAndThen(realSeconds);
}

Engine::StepCost Engine::physicsCost() { return *stepCost; }

// At least one pixel each way, so a minimised window cannot cause a division by zero in an aspect
// ratio.
void Engine::resize(Vec2 pixels) { application().screenSize = glm::max(pixels, Vec2(1)); }

void Engine::setPaused(bool paused) {
    application().platformPaused = paused;
    application().announceChanges();  // at once: a phone may grant no further frame
}

void Engine::setFocused(bool focused) {
    // Comes before the focus change is announced, so listeners find the inputs already released.
    if (!focused) input::feed::releaseEverything();  // their releases will go to someone else
    application().platformFocused = focused;
    application().announceChanges();
}

bool Engine::quitRequested() const { return application().quitRequested; }

}  // namespace kerb
