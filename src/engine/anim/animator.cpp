// The animator's parameters, states and time. Posing is in animator_posing.cpp.
#include "engine/anim/animator.h"

namespace kerb {
namespace {

constexpr float fadeToNothing = 0.22f;  // seconds for the upper body to rejoin the base

/// Blends of one name are one movement in different manners: a change between them keeps its step.
bool isVariant(const AnimatorState* state, const AnimatorState& of) {
    // An empty `blendBy` on the new state means no shared step, even if the names match.
    return state && state->name == of.name && !of.blendBy.empty();
}

}  // namespace

void Animator::setController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    // Track states point into the controller's own vectors, so none may outlive a change of
    // controller. The parameters stay and decide the new states at once.
    base_.state = upperBody_.state = nullptr;
    base_.triggered = upperBody_.triggered = false;
    chooseStates();
}

const Animator::Parameter* Animator::find(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? nullptr : &*found;
}

void Animator::setFloat(std::string_view name, float value) {
    const auto known = std::ranges::find(parameters_, name, &Parameter::name);
    if (known == parameters_.end()) {
        parameters_.push_back({std::string(name), value});
        mustChoose_ = true;
    } else {
        // A change from 1.2 to 1.9 leaves the states alone, while 0.9 to 1 asks for a new choice.
        // Blends read the exact value whenever they are sampled.
        mustChoose_ |= int(known->value) != int(value);  // conditions test only whole numbers
        known->value = value;
    }
}

void Animator::setFloat(std::string_view name, float value, float dampTime) {
    setFloat(name, lerp(getFloat(name), value, dampTime > 0 ? easeRate(1 / dampTime, time::delta()) : 1));
}

float Animator::getFloat(std::string_view name) const {
    const Parameter* parameter = find(name);
    return parameter ? parameter->value : 0;
}

bool Animator::holds(const AnimatorState& state) const {
    return std::ranges::all_of(state.when, [&](const AnimatorState::Condition& condition) {
        const Parameter* parameter = find(condition.parameter);
        // A parameter that was never set fails even a condition for 0, although `getFloat` reports
        // it as 0.
        return parameter && int(parameter->value) == condition.value;
    });
}

void Animator::enter(Track& track, const AnimatorState* state, bool triggered) {
    // A variant carries on at the time its sibling had reached. Entering the current state again
    // starts it from 0, which `restart` relies on.
    if (!state || state == track.state || !isVariant(track.state, *state)) track.time = 0;
    track.state = state;
    track.triggered = triggered;
    // The fade starts from the posture last shown, which may itself be partway through a fade, so
    // an interrupted change does not jump. Until the first pose has been taken there is nothing to
    // fade from, so the length is 0.
    track.fadingFrom = track.shown;
    track.fadeLeft = track.fadeLength = !posed_ ? 0 : state ? state->fade : fadeToNothing;
}

void Animator::setTrigger(std::string_view name) {
    const auto start = [&](Track& track, const std::vector<AnimatorState>& states) {
        const auto state = std::ranges::find(states, name, &AnimatorState::name);
        // Conditions are not consulted here: a trigger starts its state whatever the parameters
        // say.
        if (state != states.end()) enter(track, &*state, true);
    };
    if (!controller_) return;
    start(base_, controller_->base);
    start(upperBody_, controller_->upperBody);
    mustChoose_ = true;
}

void Animator::cancelTriggers() {
    for (Track* track : {&base_, &upperBody_}) {
        // Clearing the state matters: `choose` then sees neither a trigger nor an exit time to
        // wait for, and the base falls into a state again straight away.
        if (std::exchange(track->triggered, false)) enter(*track, nullptr);
    }
    chooseStates();
}

void Animator::play(std::string_view name) {
    if (!controller_) return;
    for (const AnimatorState& state : controller_->base) {
        // This entry is not a trigger, so the next choice may replace the state once its
        // `exitTime` has passed.
        if (state.name == name && holds(state)) return enter(base_, &state);
    }
}

bool Animator::isIn(std::string_view state) const { return base_.state && base_.state->name == state; }

void Animator::restart() { enter(base_, base_.state, base_.triggered); }

void Animator::choose(Track& track, const std::vector<AnimatorState>& states, const AnimatorState* fallback) {
    // Earlier states win. One without conditions would pass `holds`, so it is skipped here and
    // left to its trigger or the fallback.
    const auto first =
        std::ranges::find_if(states, [&](const auto& state) { return !state.when.empty() && holds(state); });
    const AnimatorState* wanted = first == states.end() ? fallback : &*first;
    // A state with a `next` plays through first: it is entered at time 0, and from time 1 its
    // successor is wanted instead. The successor then stays for as long as the same conditions
    // win. `next` must name a state of this same layer, as the search result is used unchecked.
    if (wanted && track.state && !wanted->next.empty()) {
        const bool played = track.state->name == wanted->next || (track.state == wanted && track.time >= 1);
        if (played) wanted = &*std::ranges::find(states, wanted->next, &AnimatorState::name);
        // Time, not a parameter, ends the wait, so the choice has to be made again on the next
        // frame.
        mustChoose_ |= !played;
    }
    if (wanted == track.state) return;
    // On the base layer a trigger gives way to all but the fallback's kind; above, it plays over everything.
    if (track.triggered && (!wanted || !fallback || isVariant(wanted, *fallback))) return;
    // With an `exitTime` of 0.8, a state at time 0.5 stays and the question is put again each
    // frame until 0.8 is reached.
    if (!track.triggered && track.state && track.time < track.state->exitTime) {
        mustChoose_ = true;
        return;
    }
    enter(track, wanted);
}

void Animator::chooseStates() {
    mustChoose_ = false;
    if (!controller_) return;
    // The base list must not be empty, since its last state is the fallback. The base goes first
    // because its trigger decides whether the upper body may play.
    choose(base_, controller_->base, &controller_->base.back());
    if (!base_.triggered) {
        choose(upperBody_, controller_->upperBody, nullptr);
    } else if (upperBody_.state) {
        enter(upperBody_, nullptr);
    }
}

Animator::Mix Animator::mixOf(const AnimatorState& state) const {
    const std::vector<AnimatorState::Point>& points = state.points;
    if (points.size() == 1) return {points[0].animation.get(), points[0].animation.get(), 0};
    const float value = getFloat(state.blendBy);
    // With points at 0, 2 and 5, a value of 3 mixes the last two with a share of a third. Values
    // outside the range use the outermost pair. A state needs at least one point.
    std::size_t next = 1;
    while (next + 1 < points.size() && points[next].value <= value) ++next;
    const AnimatorState::Point &low = points[next - 1], &high = points[next];
    return {low.animation.get(), high.animation.get(), inverseLerp(low.value, high.value, value)};
}

Vec3 Animator::rootVelocity() const {
    if (!base_.state) return {};
    const Mix mix = mixOf(*base_.state);
    return rotation() * lerp(mix.first->velocity, mix.second->velocity, mix.share) * speed;
}

void Animator::advance(Track& track, float seconds) {
    // Counted down before the check for a state, so that a layer that was left can finish fading
    // out.
    track.fadeLeft -= seconds;
    if (!track.state) return;
    const Mix mix = mixOf(*track.state);
    // Rates are mixed rather than lengths: animations of 1 and 0.5 seconds in equal parts advance
    // 1.5 lengths a second. Both share this one time, which keeps them in step.
    track.time += seconds * lerp(1 / mix.first->seconds, 1 / mix.second->seconds, mix.share);
    // A triggered state plays through at least once; an `exitTime` of 2 plays it twice. The layer
    // is then chosen afresh on the next frame.
    if (track.triggered && track.time >= std::max(track.state->exitTime, 1.f)) {
        track.triggered = false;
        mustChoose_ = true;
    }
}

void Animator::onAnimate() {
    if (!controller_) return;
    if (mustChoose_) chooseStates();
    // Read before time advances, so the object stops being carried once the movement has played,
    // even if its state is still held.
    const bool carries =
        applyRootMotion && base_.time < 1 && mixOf(*base_.state).first->ending == Animation::Ending::Holds;
    if (carries) object().move(rootVelocity() * time::delta());
    advance(base_, time::delta() * speed);
    advance(upperBody_, time::delta() * speed);
    if (dueForPose()) pose();
}

void LimbIk::onFrame() { getInParent<Animator>()->goal(limb).target = target; }

void LimbIk::onDisable() {
    // The animator may already be gone by now, and then there is nothing to release.
    if (const Ref<Animator> animator = getInParent<Animator>()) animator->goal(limb).target = {};
}

void Pedometer::onStart() { animator_ = get<Animator>(); }

void Pedometer::onFrame() {
    constexpr float teleportSpeed = 60, dampTime = 0.1f;
    // A frame without time would divide by zero. `last_` is kept, so movement during a pause
    // counts in the next frame that has time.
    if (time::delta() <= 0) return;
    const float speed = length(flattened(position() - last_)) / time::delta();
    last_ = position();
    // A leap of 2 units in 0.02 seconds reads as 100 and leaves "Speed" as it was. `last_` has
    // already moved on, so the next frame measures from the new place.
    if (speed < teleportSpeed) animator_->setFloat("Speed", speed, dampTime);
}

}  // namespace kerb
