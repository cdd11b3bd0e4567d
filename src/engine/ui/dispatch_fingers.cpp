/*
 * Turns the touches of a frame into presses, drags, releases and clicks, then passes the wheel to
 * a scroll view. `grips` ties a finger to its control, but the control's own holder decides: a
 * grip counts only while both agree. Stale grips go first, so new touches meet controls that are
 * free.
 */
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/ui/dispatch.h"
#include "engine/ui/ui_system.h"

namespace kerb::ui {
namespace {

constexpr float scrollThreshold = 16;  // units that a finger moves before a list takes it from a button
constexpr float clickSlack = 24;       // units beyond a button's edge where lifting still counts
constexpr float wheelStep = 120;       // units a notch

struct Grip {
    Ref<Control> control;
    Vec2 landedAt;
};

RunLocal<std::map<int, Grip>> grips;  // by finger

Ref<ScrollView> scrollViewAround(const Ref<Control>& control) {
    const Ref<ScrollView> view = control ? control->getInParent<ScrollView>() : nullptr;
    return view && view->live() && view->content && usable(*view) ? view : nullptr;
}

void take(Control& control, const PointerEvent& finger) {
    // A control has one holder at a time, so a second finger on it is ignored and gets no grip.
    if (control.held()) return;
    (*grips)[finger.finger] = {control, finger.position};
    control.press({finger.finger, finger.position});
}

void land(const PointerEvent& finger) {
    Ref<Control> control = controlAt(finger.position);
    // Ending the edit raises `submitted`, whose listeners may remove the touched control; hence
    // the `live` check before taking it.
    if (InputField::editing && control.get() != InputField::editing.get()) InputField::editing->finishEditing();
    // A locked button in a list still lets the finger scroll that list.
    if (control && !usable(*control)) control = scrollViewAround(control);
    if (control && control->live()) take(*control, finger);
}

void move(const Grip& grip, const PointerEvent& finger) {
    // Only controls that click give way to a list; a slider keeps its finger.
    const Ref<ScrollView> view = grip.control->clicks() ? scrollViewAround(grip.control) : nullptr;
    const Vec2 moved = glm::abs(finger.position - grip.landedAt) / Canvas::scale();
    // Only the axes that the view scrolls count. At a scale of 2, 40 pixels are 20 units, enough
    // to take over.
    if (view && std::max(moved.x * view->horizontal, moved.y * view->vertical) > scrollThreshold) {
        grip.control->release();
        take(*view, finger);
        // The view may be in another finger's hold, so `take` can fail. The delta covers the whole
        // way since landing, so the content catches up. `grip` has to be a copy, as `gripOf`
        // gives, because `take` has overwritten the stored one.
        if (view->heldBy(finger.finger)) view->drag({finger.finger, finger.position, finger.position - grip.landedAt});
    } else {
        grip.control->drag(finger);
    }
}

void lift(Control& control, Vec2 position) {
    // Measured before the release, whose listeners may move or hide the control.
    const Placement placement = placementOf(control.object());
    const bool counts = placement.rect.inset(-clickSlack).contains(placement.toLocal(position));
    control.release();
    if (counts && control.live()) control.click();
}

/// The finger's grip, while its control is still in that finger's hold.
std::optional<Grip> gripOf(int finger) {
    const auto grip = grips->find(finger);
    if (grip == grips->end() || !grip->second.control || !grip->second.control->heldBy(finger)) return {};
    return grip->second;
}

/// Whether the control is still there for the finger: neither faded away, locked, nor covered where it was touched.
bool stillOffered(const Grip& grip) {
    const Survey survey;
    const Element* element = survey.find(*grip.control);
    return element && element->usable && !survey.covered(*element, grip.landedAt);
}

void dropStaleGrips() {
    // Walks a copy, since entries are erased on the way.
    for (const auto& [finger, grip] : std::map(*grips)) {
        const auto touch = std::ranges::find(input::touches(), finger, &Touch::finger);
        // A touch that has just begun under a known number is a new landing, so the old grip ends.
        // One that has just ended still counts as down, so that `lift` can click.
        const bool stillDown = touch != input::touches().end() && touch->phase != Touch::Phase::Began;
        if (gripOf(finger) && !(stillDown && stillOffered(grip))) grip.control->release();
        if (!gripOf(finger)) grips->erase(finger);
    }
}

}  // namespace

void dispatchFingers() {
    dropStaleGrips();
    for (const Touch& touch : input::touches()) {
        const PointerEvent finger{touch.finger, touch.position, touch.delta};
        if (touch.phase == Touch::Phase::Began) {
            land(finger);
            continue;
        }
        if (const auto grip = gripOf(touch.finger); grip && touch.delta != Vec2()) move(*grip, finger);
        // Looked up again because `move` may have handed the finger to a scroll view or lost it.
        if (const auto grip = gripOf(touch.finger); grip && touch.phase == Touch::Phase::Ended)
            lift(*grip->control, touch.position);
    }

    if (input::wheel() == 0) return;
    if (const Ref<ScrollView> view = scrollViewAround(controlAt(input::mousePosition()))) {
        view->scrollBy(Vec2(view->vertical ? 0 : 1, -1) * input::wheel() * wheelStep);
    }
}

void dispatchInput() {
    guarded("the interface", [] {
        // The focus goes first, so that a touch clears it before keys can act on it. Fingers
        // precede keys, so a touch elsewhere ends an edit before more typing is taken.
        reviewFocus();
        dispatchFingers();
        dispatchKeys();
    });
}

}  // namespace kerb::ui
