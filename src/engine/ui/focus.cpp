// Working menus with a gamepad: the pad or the left stick moves a focus, and A clicks it.
#include "engine/input/input.h"
#include "engine/ui/dispatch.h"
#include "engine/ui/ui_system.h"

namespace kerb::ui {
namespace {

constexpr float sidewaysCost = 2.5f;  // a control straight ahead beats a nearer one off to the side
constexpr float sliderSteps = 10;

Ref<Control> focused;

Vec2 directionOf(Key key) {
    using enum Key;
    switch (key) {
        case PadLeft:
        case LeftStickLeft: return {-1, 0};
        case PadRight:
        case LeftStickRight: return {1, 0};
        case PadUp:
        case LeftStickUp: return {0, 1};
        case PadDown:
        case LeftStickDown: return {0, -1};
        default: return {};
    }
}

bool focusable(const Element& element, const Survey& survey) {
    return element.control && (element.control->clicks() || dynamic_cast<Slider*>(element.control)) &&
           survey.reachable(element);
}

/// A pedal or the like within reach means that the player is playing, not choosing.
bool inPlay(const Survey& survey) {
    return std::ranges::any_of(survey.elements(), [&](const Element& element) {
        return element.control && !element.control->shortcut.empty() && !element.control->clicks() &&
               survey.reachable(element);
    });
}

/// The nearest control that way from the focus; without a focus, the one nearest the middle of the screen.
Ref<Control> neighbour(Vec2 direction) {
    const Survey survey;
    const Element* start = focused ? survey.find(*focused) : nullptr;
    const Vec2 from = (start ? start->placement : screenPlacement()).bounds().centre();
    Ref<Control> best = focused;
    float bestCost = infinity;
    for (const Element& element : survey.elements()) {
        if (!focusable(element, survey)) continue;
        const Vec2 offset = element.placement.bounds().centre() - from;
        const float ahead = dot(offset, direction);
        if (start && ahead < 1) continue;
        const float cost = start ? ahead + sidewaysCost * length(offset - direction * ahead) : length(offset);
        if (cost < bestCost) best = element.control, bestCost = cost;
    }
    return best;
}

}  // namespace

Ref<Control> focus() { return focused; }

bool navigates(Key key, const Survey& survey) {
    return (key == Key::PadA || directionOf(key) != Vec2()) && !inPlay(survey);
}

bool movesFocus(Key key) { return focused && directionOf(key) != Vec2(); }

void navigate(Key key) {
    const Vec2 direction = directionOf(key);
    if (auto* slider = dynamic_cast<Slider*>(focused.get()); slider && direction.x != 0) {
        const float step = slider->wholeNumbers ? 1 : (slider->max - slider->min) / sliderSteps;
        slider->setValue(slider->value() + direction.x * step);
        return;
    }
    focused = neighbour(direction);
    const Ref<ScrollView> view = focused ? focused->getInParent<ScrollView>() : nullptr;
    if (view && view->content) view->reveal(*focused->get<UiRect>());
}

void reviewFocus() {
    if (!focused) return;
    const Survey survey;
    const Element* element = survey.find(*focused);
    if (!element || !focusable(*element, survey) || inPlay(survey) || !input::touches().empty()) focused = {};
}

}  // namespace kerb::ui
