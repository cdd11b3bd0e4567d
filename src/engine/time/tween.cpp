// How tweens and sequences run. What they change is in tween_targets.cpp.
#include "engine/time/tween.h"

#include "engine/core/event.h"
#include "engine/core/run_state.h"

namespace kerb {

// What a tween's handles point to. A sequence is a State as well, with steps instead of a change,
// and it moves them by seeking them to its own time.
struct Tween::State {
    struct Step {
        float startsAt;  // seconds into the sequence
        std::shared_ptr<State> tween;
    };

    Ref<Referent> owner;
    // Runs once, when the delay is over. Later loops reuse the change it returned and so start
    // from the same place.
    std::function<tween::Change()> begin;
    tween::Change change;
    std::vector<Step> steps;  // of a sequence
    Event<> completed;
    float duration = 0, delay = 0, elapsed = 0;  // seconds
    Ease ease = Ease::OutQuad;
    int loops = 1, loop = 0;
    Loop loopKind = Loop::Restart;
    bool realTime = false, inSequence = false, begun = false, finished = false, killed = false;

    bool alive() const { return !finished && !killed && owner; }
    // An endless tween counts as one loop here. A delay of 0.5 and three loops of 2 s make 6.5 s.
    float span() const { return delay + duration * float(std::max(loops, 1)); }

    // Leaves `begun` and `killed` alone: a step keeps its noted starting value, and a killed one
    // stays dead.
    void rewind() {
        loop = 0, finished = false;
        for (const Step& step : steps) step.tween->rewind();
    }

    /// Shows the moment `seconds` into the present loop.
    void show(float seconds) {
        for (std::size_t i = 0; i < steps.size() && alive(); ++i) {
            const bool over = seconds >= duration;  // whatever rounding says, every step has had its turn
            // Steps yet to start get a negative time, which `seek` ignores. Infinity finishes a
            // step with all its loops, even an endless one.
            steps[i].tween->seek(over ? infinity : seconds - steps[i].startsAt);
        }
        const float t = duration > 0 ? seconds / duration : 1;
        // Checked again because a step may have killed the sequence. Odd yoyo loops mirror the
        // time before easing, so the way back retraces the way out; steps are not mirrored.
        if (change && alive()) change(eased(ease, loopKind == Loop::Yoyo && loop % 2 == 1 ? 1 - t : t));
    }

    void seek(float seconds) {
        seconds -= delay;
        if (seconds < 0 || !alive()) return;
        if (!std::exchange(begun, true) && begin) change = begin();
        // Without a duration, or when sought to infinity, an endless tween would loop here for
        // ever, so it finishes after one loop instead.
        const bool endless = loops == forever && duration > 0 && seconds < infinity;
        // One long frame can cross several loops, and each is shown at its end. With three loops
        // of 1 s, a jump from 0.9 to 2.3 shows the ends of the first two, then 0.3 of the third.
        while (alive() && seconds >= duration * float(loop + 1)) {
            show(duration);
            if (++loop >= loops && !endless) {
                // Set before the callbacks, so that `running` is already false inside them.
                finished = true;
                if (!killed) completed();
                return;
            }
            for (const Step& step : steps) step.tween->rewind();
        }
        show(seconds - duration * float(loop));
    }
};

namespace {

RunLocal<std::vector<std::shared_ptr<Tween::State>>> tweens;

std::shared_ptr<Tween::State> start(Referent& owner) {
    const auto& state = tweens->emplace_back(std::make_shared<Tween::State>());
    state->owner = owner;
    return state;
}

// If the tween is gone the edit is skipped, and the handle is still returned so that chained calls
// go on.
Tween edit(const std::weak_ptr<Tween::State>& handle, const std::function<void(Tween::State&)>& change) {
    if (const auto state = handle.lock()) change(*state);
    return Tween(handle);
}

void addStep(Tween::State& sequence, std::shared_ptr<Tween::State> step, float startsAt) {
    if (!step) return;
    step->inSequence = true;
    // The span is read now, so a delay or loops given to the step later do not lengthen the
    // sequence. The maximum keeps a short parallel step from shrinking it.
    sequence.duration = std::max(sequence.duration, startsAt + step->span());
    sequence.steps.push_back({startsAt, std::move(step)});
}

}  // namespace

Tween Tween::ease(Ease ease) const {
    return edit(state_, [&](State& state) { state.ease = ease; });
}

Tween Tween::delay(float seconds) const {
    return edit(state_, [&](State& state) { state.delay = seconds; });
}

Tween Tween::loops(int count, Loop loop) const {
    return edit(state_, [&](State& state) { state.loops = count, state.loopKind = loop; });
}

Tween Tween::realTime() const {
    return edit(state_, [](State& state) { state.realTime = true; });
}

Tween Tween::onComplete(Referent& owner, std::function<void()> action) const {
    return edit(state_, [&](State& state) { state.completed.add(owner, std::move(action)); });
}

bool Tween::running() const {
    const auto state = state_.lock();
    return state && state->alive();
}

// Merely marks the tween; `advanceAll` drops it from the list later.
void Tween::kill() const {
    edit(state_, [](State& state) { state.killed = true; });
}

// Starts with a duration of 0, so if it is still empty when time first advances, it finishes at
// once.
Sequence::Sequence(Referent& owner) : Tween(start(owner)) {}

Sequence& Sequence::then(const Tween& tween) {
    edit(state_, [&](State& state) { addStep(state, tween.state_.lock(), state.duration); });
    return *this;
}

Sequence& Sequence::with(const Tween& tween) {
    edit(state_, [&](State& state) {
        // Shares the start of the last step. After a 2 s step, a 3 s one added here ends the
        // sequence at 3 s, where the next `then` begins.
        addStep(state, tween.state_.lock(), state.steps.empty() ? 0 : state.steps.back().startsAt);
    });
    return *this;
}

Sequence& Sequence::wait(float seconds) {
    // A tween with nothing to change, which just takes up time.
    edit(state_, [&](State& state) { then(tween::custom(*state.owner, seconds, {})); });
    return *this;
}

Sequence& Sequence::call(std::function<void()> action) {
    // A step of no length, whose completion makes the call. Its real-time setting has no effect,
    // since the sequence's clock drives it.
    edit(state_, [&](State& state) { then(tween::callAfter(*state.owner, 0, std::move(action))); });
    return *this;
}

namespace tween {

Tween custom(Referent& owner, float seconds, std::function<Change()> begin) {
    const auto state = start(owner);
    state->duration = std::max(seconds, 0.f);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween callAfter(Referent& owner, float realSeconds, std::function<void()> action) {
    return custom(owner, realSeconds, {}).realTime().onComplete(owner, std::move(action));
}

void killAll(const Referent& target) {
    // Matches the exact owner, so tweens owned by an object's components survive killing the
    // object's own. A killed step leaves its time in the sequence empty.
    for (const auto& state : *tweens) state->killed |= state->owner.get() == &target;
}

void advanceAll() {
    for (std::size_t i = 0, count = tweens->size(); i < count; ++i) {  // by index: tweens start tweens
        Tween::State& state = *(*tweens)[i];
        const float delta = state.realTime ? time::realDelta() : time::delta();
        // Steps are left to their sequence. While the scale is 0, scaled tweens stand still and
        // even those of no length do not complete.
        if (!state.inSequence && delta > 0) guarded("a tween", [&] { state.seek(state.elapsed += delta); });
    }
    // A step stays listed for as long as its sequence holds it, so that `killAll` finds it.
    std::erase_if(*tweens,
                  [](const auto& state) { return state->inSequence ? state.use_count() == 1 : !state->alive(); });
}

}  // namespace tween
}  // namespace kerb
