#pragma once

#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "engine/time/easing.h"

namespace kerb {

class Graphic;
class Label;
class UiRect;

/// A handle to a change over time. It starts by itself, reads its starting value when its delay is over,
/// and dies with its target. Letting go of the handle stops nothing.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int forever = -1;
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

    /// Out-quad unless set.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    Tween loops(int count, Loop loop = Loop::Restart) const;
    /// Ignores the time scale.
    Tween realTime() const;
    // Each is skipped once `owner` is gone, so it may capture the owner.
    Tween onComplete(Referent& owner, std::function<void()> action) const;

    bool running() const;
    /// Stops where it is, without completing.
    void kill() const;

protected:
    friend class Sequence;
    std::weak_ptr<State> state_;
};

/// Tweens and calls one after another, for as long as `owner` lives. Fill it in the frame that makes it.
class Sequence : public Tween {
public:
    explicit Sequence(Referent& owner);

    Sequence& then(const Tween& tween);
    /// Alongside the last one added.
    Sequence& with(const Tween& tween);
    Sequence& wait(float seconds);
    Sequence& call(std::function<void()> action);
};

namespace tween {

/// Given the share of the way, makes it so.
using Change = std::function<void(float share)>;
/// The general form: `begin` runs as the tween starts, notes where things stand and returns the change.
Tween custom(Referent& owner, float seconds, std::function<Change()> begin);
/// Hands `apply` each value on the way, for as long as `owner` lives.
Tween value(Referent& owner, float from, float to, float seconds, std::function<void(float)> apply);
/// Changes a field of `owner`: `tween::field(camera, camera.fieldOfView, 75, 1)`.
Tween field(Referent& owner, float& field, float to, float seconds);
/// A delayed call that ignores the time scale.
Tween callAfter(Referent& owner, float realSeconds, std::function<void()> action);

Tween move(Object& object, Vec3 to, float seconds);
Tween moveLocal(Object& object, Vec3 to, float seconds);
/// By the shortest way.
Tween rotate(Object& object, Quat to, float seconds);
Tween rotateLocal(Object& object, Quat to, float seconds);
/// Angle by angle from the present 0..360 readings, so it can go round more than once.
Tween spin(Object& object, Vec3 toAngles, float seconds);
Tween lookAt(Object& object, Vec3 point, float seconds);
Tween scale(Object& object, Vec3 to, float seconds);
/// Jolts the local position `vibrations` times a second, fading out, and puts it back.
Tween shake(Object& object, Vec3 strength, float seconds, float vibrations = 10);

Tween moveAnchored(UiRect& rect, Vec2 to, float seconds);
Tween moveOnScreen(UiRect& rect, Vec2 toPixels, float seconds);
Tween shake(UiRect& rect, Vec2 strength, float seconds, float vibrations = 10);
Tween colour(Graphic& graphic, Colour to, float seconds);
Tween fade(Graphic& graphic, float alpha, float seconds);
/// Types `text` into the label letter by letter.
Tween type(Label& label, std::string text, float seconds);

/// Kills the tweens of one object or component.
void killAll(const Referent& target);
/// For the frame loop.
void advanceAll();

}  // namespace tween

/// A tween placed on an object, which can be played either way any number of times.
class TweenAnimation : public Component {
public:
    enum class Kind { Move, Rotate, Scale, Shake };

    Kind kind = Kind::Move;
    Vec3 amount;  // added to the resting local position, angles or scale; for a shake, its strength
    float duration = 1;
    Ease ease = Ease::OutQuad;
    bool playOnEnable = false;
    bool repeats = false;  // back and forth, for ever

    void play();
    void playBackwards();
    void restart();

private:
    void onEnable() override;
    void onFrame() override;
    void seek(float progress);

    float progress_ = 0;   // 0..1
    float direction_ = 0;  // 0 while still
    Vec3 applied_;         // what the object has been given so far
};

}  // namespace kerb
