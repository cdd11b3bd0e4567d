#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/graphics.h"

namespace kerb {

class AudioClip;

struct PointerEvent {
    int finger = 0;
    Vec2 position;  // pixels
    Vec2 delta;
};

/// A touchable rectangle. The finger that lands on it is its own until lifted; hiding or locking
/// the control releases it. Controls work whatever the time scale.
class Control : public EngineComponent {
public:
    bool interactable = true;
    /// An input action whose keys press this control while it is visible, unlocked and uncovered.
    /// Where several controls answer to one key, only the topmost gets it.
    std::string shortcut;
    Event<const PointerEvent&> pressed, dragged, released;

    bool held() const { return holder_.has_value(); }
    /// False for a control that only matters while it is held, like a pedal. Such a one is also pressed
    /// by a key that was down before it appeared.
    virtual bool clicks() const { return false; }

    // For the dispatcher.
    bool heldBy(int finger) const { return holder_ && holder_->finger == finger; }
    void press(const PointerEvent& finger);
    void drag(const PointerEvent& finger);
    void release();
    virtual void click() {}

protected:
    void onDisable() override { release(); }
    /// The finger has landed or moved.
    virtual void follow(const PointerEvent&) {}

private:
    std::optional<PointerEvent> holder_;
};

/// Dips while held and dims while locked.
class Button : public Control {
public:
    Event<> clicked;
    Ref<Image> image;  // its face, for code that recolours it or swaps its picture
    std::shared_ptr<const AudioClip> sound;

    bool clicks() const override { return !clicked.empty(); }
    void click() override;
};

class Toggle : public Button {
public:
    Event<bool> changed;
    Ref<Object> onMark, offMark;  // shown by state

    bool isOn() const { return on_; }
    /// Raises `changed` when that is a change.
    void setOn(bool on);

    bool clicks() const override { return true; }
    void click() override;

private:
    void onEnable() override { showState(); }
    void showState();

    bool on_ = false;
};

class Slider : public Control {
public:
    float min = 0, max = 1;
    bool wholeNumbers = false;
    Event<float> changed;
    Ref<Image> fill;
    Ref<UiRect> handle;

    float value() const { return clamp(value_, min, max); }
    /// Raises `changed` when that is a change.
    void setValue(float value);

private:
    void onLateFrame() override;
    void follow(const PointerEvent& finger) override;

    float value_ = 0;
};

/// One choice of several. Whoever builds it listens to `clicked` and offers the `options`.
class Dropdown : public Button {
public:
    std::vector<std::string> options;
    Event<int> changed;
    Ref<Label> caption;

    int value() const { return index_; }
    /// Raises `changed` when that is a change.
    void setValue(int index);

private:
    void onLateFrame() override;

    int index_ = 0;
};

/// A click gives it the keyboard, until Return, Escape or a touch elsewhere.
class InputField : public Button {
public:
    Ref<Label> label;  // holds the text
    int maxLength = 32;
    Event<const std::string&> changed, submitted;

    /// The one that has the keyboard, if any.
    static inline Ref<InputField> editing;

    bool clicks() const override { return true; }
    void click() override;
    /// For the dispatcher.
    void takeTyping();
    void finishEditing();

private:
    void onDisable() override;
};

/// Drags `content` within its own rectangle. It takes a finger over from a control inside it once that moves.
class ScrollView : public Control {
public:
    Ref<UiRect> content;
    bool horizontal = false, vertical = true;
    bool inertia = true;
    float elasticity = 0.1f;  // seconds to spring back from beyond an end

    /// Moves the content by canvas units, no further than its ends.
    void scrollBy(Vec2 units);
    /// Scrolls until an element of the content is in view, with a glimpse of its neighbours.
    void reveal(const UiRect& element);

private:
    void onLateFrame() override;
    void follow(const PointerEvent& finger) override;
    Vec2 freeAxes() const { return {float(horizontal), float(vertical)}; }
    Vec2 overshoot() const;

    Vec2 velocity_;  // units a second
    Vec2 dragged_;   // this frame
};

}  // namespace kerb
