/*
 * Moves a content rectangle within a view by finger, by command or by its own momentum. follow
 * shifts the content at once and notes the movement, from which onLateFrame derives a speed while
 * the finger is down. After release the same method lets the content glide and pulls it back from
 * beyond its ends. All of them measure against overshoot, which works in the view's units.
 */
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace kerb {
namespace {

constexpr float dragBeyondEnd = 0.35f;  // of the finger's movement
constexpr float friction = 3;           // a second
constexpr float flickResponse = 20;     // a second: how quickly the speed forgets earlier movement
constexpr float glimpse = 60;           // units

Rect within(const ui::Placement& view, const Object& element) {
    const Rect pixels = ui::placementOf(element).bounds();
    return {view.toLocal(pixels.min), view.toLocal(pixels.max)};
}

}  // namespace

/// How far the content lies beyond its ends. Content smaller than the view belongs at the top left.
Vec2 ScrollView::overshoot() const {
    const ui::Placement view = ui::placementOf(object());
    const Rect block = within(view, content->object());
    const Vec2 slack = glm::max(block.size() - view.rect.size(), Vec2(0));
    const Vec2 shift(block.min.x - view.rect.min.x, block.max.y - view.rect.max.y);
    // Content 500 high in a view of 300 has a slack of 200, so its top may lie 0 to 200 above the
    // view's. At 230 the overshoot is 30.
    return (shift - glm::clamp(shift, Vec2(-slack.x, 0), Vec2(0, slack.y))) * freeAxes();
}

void ScrollView::scrollBy(Vec2 units) {
    content->anchoredPosition += units * freeAxes();
    content->anchoredPosition -= overshoot();
    velocity_ = {};
}

void ScrollView::reveal(const UiRect& element) {
    const ui::Placement view = ui::placementOf(object());
    const Rect wanted = within(view, element.object()).inset(-glimpse);
    // An element already in view with its margin gives zero. One whose bottom is 20 above the
    // view's moves up by 40.
    scrollBy(glm::max(view.rect.min - wanted.min, Vec2(0)) + glm::min(view.rect.max - wanted.max, Vec2(0)));
}

void ScrollView::follow(const PointerEvent& finger) {
    if (!content) return;
    const ui::Placement view = ui::placementOf(object());
    // The difference of two converted points turns the movement into units, whatever the view's
    // turn or scale.
    dragged_ = (view.toLocal(finger.position) - view.toLocal(finger.position - finger.delta)) * freeAxes();
    content->anchoredPosition += dragged_;
    if (length(overshoot()) > 0.5f) content->anchoredPosition -= dragged_ * (1 - dragBeyondEnd);
}

void ScrollView::onLateFrame() {
    const float elapsed = time::realDelta();
    if (!content || elapsed <= 0) return;
    if (held()) {
        // Emptying the movement makes a finger at rest count as zero speed, so a pause before
        // release dies down instead of flinging.
        const Vec2 speed = std::exchange(dragged_, {}) / elapsed;
        velocity_ = inertia ? lerp(velocity_, speed, easeRate(flickResponse, elapsed)) : Vec2();
        return;
    }
    content->anchoredPosition += velocity_ * elapsed;
    const Vec2 beyond = overshoot();
    const float spring = easeRate(2 / std::max(elasticity, 0.001f), elapsed);
    content->anchoredPosition -= beyond * spring;
    // Beyond an end the spring's rate replaces friction, so the speed fades along with the
    // overshoot.
    velocity_ *= 1 - (length(beyond) > 0.5f ? spring : easeRate(friction, elapsed));
}

}  // namespace kerb
