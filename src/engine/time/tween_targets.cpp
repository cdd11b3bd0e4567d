/*
 * Builds the tweens for objects, interface rectangles, graphics and labels, and steps the
 * animation component that needs no tween. Each factory hands `tween::custom` a callable that
 * makes the stepping function, and that function turns a share of the way into a written value.
 * Start values are read when the callable runs, not when the tween is made. `TweenAnimation` keeps
 * its own progress and direction instead, and adds only the change since its last step.
 */
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "engine/ui/graphics.h"

namespace kerb {
namespace {

// None of these holds the share to 0..1, so that an easing can overshoot.
template <class T> T blend(T from, T to, float share) { return from * (1 - share) + to * share; }
// Takes the shorter way round, so a turn of more than half a circle cannot be asked for here;
// `spin` blends plain angles for that.
Quat blend(Quat from, Quat to, float share) { return glm::slerp(from, to, share); }
Colour blend(Colour from, Colour to, float share) { return lerp(from, to, share); }

// The getter, the setter and `to` must agree on one `T`. The owner is held by reference
// throughout, so it has to outlive the stepping function.
template <class Owner, class T>
Tween property(Owner& owner, T (Owner::*read)() const, void (Owner::*write)(T), T to, float seconds) {
    return tween::custom(owner, seconds, [=, &owner] {
        return [=, &owner, from = (owner.*read)()](float share) { (owner.*write)(blend(from, to, share)); };
    });
}

template <class T> Tween member(Referent& owner, T& field, T to, float seconds) {
    // The field is held by reference too, so it must live as long as the stepping function does,
    // which a member of `owner` does if the owner does.
    return tween::custom(owner, seconds, [=, &field] {
        return [=, &field, from = field](float share) { field = blend(from, to, share); };
    });
}

/// Within -1..1 on each axis, and zero at both ends of the shake.
Vec3 jolt(float share, float jolts, float seed) {
    // Noise of 0.6 gives 0.4, while 0.75 and above is cut to 1. The three rows lie ten apart, so
    // that the axes do not move in step.
    const auto sway = [&](float row) { return clamp((noise(share * jolts, seed + row) - 0.5f) * 4, -1, 1); };
    // The swing shrinks evenly to nothing at the end, and grows from nothing over the first half
    // jolt: with 10 jolts it is at full strength from a share of 0.05.
    return Vec3(sway(0.5f), sway(10.5f), sway(20.5f)) * (1 - share) * clamp01(share * jolts * 2);
}

/// Hands `nudge` the steps of a shake, which add up to nothing: whatever else moves the target still can.
Tween shakeBy(Referent& owner, Vec3 strength, float seconds, float vibrations, std::function<void(Vec3)> nudge) {
    // The seed is drawn once for each shake, so two shakes differ. `last` remembers the offset
    // already handed out: offsets of 0, 3, 5, 0 become nudges of 0, 3, 2, -5.
    const auto change = [=, seed = float(dice().integer(0, 1000)), last = Vec3()](float share) mutable {
        const Vec3 offset = jolt(share, vibrations * seconds, seed) * strength;
        nudge(offset - std::exchange(last, offset));
    };
    // Every start gets a fresh copy, with `last` at zero. The share serves as time here and `jolt`
    // does its own fading, so an easing would only bend the rhythm.
    return tween::custom(owner, seconds, [=] { return change; }).ease(Ease::Linear);
}

}  // namespace

namespace tween {

Tween value(Referent& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return custom(owner, seconds, [=] { return [=](float share) { apply(blend(from, to, share)); }; });
}

Tween field(Referent& owner, float& field, float to, float seconds) { return member(owner, field, to, seconds); }

Tween move(Object& object, Vec3 to, float seconds) {
    return property(object, &Object::position, &Object::setPosition, to, seconds);
}

Tween moveLocal(Object& object, Vec3 to, float seconds) {
    return property(object, &Object::localPosition, &Object::setLocalPosition, to, seconds);
}

Tween rotate(Object& object, Quat to, float seconds) {
    return property(object, &Object::rotation, &Object::setRotation, to, seconds);
}

Tween rotateLocal(Object& object, Quat to, float seconds) {
    return property(object, &Object::localRotation, &Object::setLocalRotation, to, seconds);
}

// Blends the angles as plain numbers, so the whole difference is travelled even when it exceeds a
// full turn.
Tween spin(Object& object, Vec3 toAngles, float seconds) {
    return property(object, &Object::angles, &Object::setAngles, toAngles, seconds);
}

// The rotation is worked out at the call from where the object stands then; moving the object or
// the point later does not change the aim.
Tween lookAt(Object& object, Vec3 point, float seconds) {
    return rotate(object, lookRotation(point - object.position()), seconds);
}

Tween scale(Object& object, Vec3 to, float seconds) {
    return property(object, &Object::localScale, &Object::setLocalScale, to, seconds);
}

Tween shake(Object& object, Vec3 strength, float seconds, float vibrations) {
    return shakeBy(object, strength, seconds, vibrations,
                   [&object](Vec3 step) { object.setLocalPosition(object.localPosition() + step); });
}

Tween moveAnchored(UiRect& rect, Vec2 to, float seconds) { return member(rect, rect.anchoredPosition, to, seconds); }

Tween moveOnScreen(UiRect& rect, Vec2 toPixels, float seconds) {
    return property(rect, &UiRect::screenPosition, &UiRect::setScreenPosition, toPixels, seconds);
}

Tween shake(UiRect& rect, Vec2 strength, float seconds, float vibrations) {
    return shakeBy(rect, {strength, 0}, seconds, vibrations,
                   [&rect](Vec3 step) { rect.anchoredPosition += Vec2(step); });
}

// Writes the whole colour, alpha included, so beside a `fade` on the same graphic both would be
// writing alpha.
Tween colour(Graphic& graphic, Colour to, float seconds) { return member(graphic, graphic.colour, to, seconds); }
Tween fade(Graphic& graphic, float alpha, float seconds) { return member(graphic, graphic.colour.a, alpha, seconds); }

Tween type(Label& label, std::string text, float seconds) {
    const auto show = [&label, text](float share) {
        // Counts bytes, not letters: half of 8 bytes is 4. The share is clamped because a negative
        // count cannot be cast to `size_t`; a cut inside a letter then moves on to that letter's
        // end.
        auto count = std::size_t(clamp01(share) * float(text.size()));
        while (count < text.size() && (text[count] & 0xc0) == 0x80) ++count;  // never half a letter
        label.text = text.substr(0, count);
    };
    return value(label, 0, 1, seconds, show).ease(Ease::Linear);
}

}  // namespace tween

void TweenAnimation::play() { direction_ = 1; }
void TweenAnimation::playBackwards() { direction_ = -1; }

// Seeking first swaps the offset left by an earlier run for the starting one, so repeated restarts
// do not pile up.
void TweenAnimation::restart() {
    seek(0);
    play();
}

void TweenAnimation::onEnable() {
    if (playOnEnable) restart();
}

void TweenAnimation::onFrame() {
    if (direction_ == 0) return;
    // The floor on `duration` avoids dividing by zero. The clamp lands exactly on 0 or 1, which
    // the equality test below depends on.
    seek(clamp01(progress_ + direction_ * time::delta() / std::max(duration, 1e-4f)));
    // The end is 1 going forwards and 0 going backwards. A repeating animation turns round there
    // rather than jumping back to its start.
    if (progress_ == clamp01(direction_)) direction_ = repeats ? -direction_ : 0;
}

void TweenAnimation::seek(float progress) {
    constexpr float joltsPerSecond = 20;
    progress_ = progress;
    const Vec3 wanted =
        amount * (kind == Kind::Shake ? jolt(progress, joltsPerSecond * duration, 0) : Vec3(eased(ease, progress)));
    // `applied_` is what this component has added so far. Swapping it and adding the difference
    // leaves movement from elsewhere in place.
    const Vec3 before = std::exchange(applied_, wanted);
    switch (kind) {
        case Kind::Move:
        case Kind::Shake: return object().setLocalPosition(object().localPosition() + wanted - before);
        case Kind::Rotate:
            // Rotations do not subtract, so the old turn is undone on the right before the new one
            // is applied: base * before * inverse(before) * wanted.
            return object().setLocalRotation(object().localRotation() * inverse(euler(before)) * euler(wanted));
        case Kind::Scale: return object().setLocalScale(object().localScale() + wanted - before);
    }
}

}  // namespace kerb
