#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphics.h"

namespace kerb {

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

    bool held() const;
};

/// Dips while held and dims while locked.
class Button : public Control {
public:
    Event<> clicked;
    Ref<Image> image;  // its face, for code that recolours it or swaps its picture
};

class Toggle : public Button {
public:
    Event<bool> changed;
    Ref<Object> onMark, offMark;  // shown by state

    bool isOn() const;
    /// Raises `changed` when that is a change.
    void setOn(bool on);
};

class Slider : public Control {
public:
    float min = 0, max = 1;
    bool wholeNumbers = false;
    Event<float> changed;
    Ref<Image> fill;
    Ref<UiRect> handle;

    float value() const;
    /// Raises `changed` when that is a change.
    void setValue(float value);
};

class Dropdown : public Button {
public:
    std::vector<std::string> options;
    Event<int> changed;
    Ref<Label> caption;

    int value() const;
    /// Raises `changed` when that is a change.
    void setValue(int index);
};

class InputField : public Button {
public:
    Ref<Label> label;  // holds the text
    int maxLength = 32;
    Event<const std::string&> changed, submitted;
};

/// Drags `content` within its own rectangle. It takes a finger over from a control inside it once that moves.
class ScrollView : public Control {
public:
    Ref<UiRect> content;
    bool horizontal = false, vertical = true;
    bool inertia = true;
    float elasticity = 0.1f;  // seconds to spring back from beyond an end
};

}  // namespace kerb
