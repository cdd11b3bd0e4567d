/*
 * Plays touches on things named by a script. A name is resolved to a control, then to a point
 * where a touch would really reach it, and the touch is fed to the input system. A frame runs
 * after each step so that the game sees the press, the moves and the release separately. `down_`
 * remembers the held fingers by name from `hold` to `release`, and each new touch takes a fresh id
 * from `nextId_`.
 */
#include "playtest/fingers.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/ui_system.h"
#include "playtest/words.h"

namespace kerb {
namespace {

constexpr int dragFrames = 8;

bool hasText(const Control& control, const std::string& text) {
    return std::ranges::any_of(control.object().getAllInChildren<Label>(), [&](const auto& label) {
        // The label's nearest control must be this one, so a panel does not match by the text of a
        // button inside it.
        return label->text == text && label->template getInParent<Control>().get() == &control;
    });
}

/// Topmost first, and those with that object name before those with that text.
std::vector<Ref<Control>> controlsCalled(const std::string& name) {
    auto controls = ui::visibleControls();
    std::erase_if(controls,
                  [&](const auto& control) { return control->object().name != name && !hasText(*control, name); });
    std::ranges::reverse(controls);
    // A stable partition keeps the topmost-first order within both groups.
    std::ranges::stable_partition(controls, [&](const auto& control) { return control->object().name == name; });
    return controls;
}

Vec2 pointOn(const std::string& name) {
    const auto controls = controlsCalled(name);
    if (controls.empty()) fail("there is no control \"{}\" on screen", name);
    // Several controls can share a name, so a covered one is passed over for the next that can be
    // reached.
    for (const auto& control : controls) {
        if (const auto point = reachablePoint(*control)) return *point;
    }
    fail("\"{}\" is {}", name, ui::usable(*controls.front()) ? "covered" : "disabled");
}

/// A pixel at which a ray from the main camera meets the thing first, and no control is in the way.
std::optional<Vec2> pixelOn(const Object& thing) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return {};
    // Several heights are tried because one may be hidden behind something or under a control.
    for (const float height : {0.5f, 1.f, 0.25f, 1.5f}) {  // metres above its origin, which is often on the ground
        const Vec3 seen = camera->worldToScreen(thing.position() + Vec3(0, height, 0));
        const Vec2 pixel(seen);
        // A depth of zero or less means that the point is not in front of the camera.
        if (seen.z <= 0 || ui::blocksTouchAt(pixel)) continue;
        const Ray ray = camera->viewportRay(pixel / app::screenSize());
        const auto hit = physics::raycast(ray.origin, ray.direction);
        // A hit on a collider of a child object counts as well.
        if (hit && hit->collider->object().isWithin(thing)) return pixel;
    }
    return {};
}

}  // namespace

std::optional<Vec2> reachablePoint(const Control& control) {
    if (!ui::usable(control)) return {};
    const Rect area = control.get<UiRect>()->screenRect();
    // Tries nine points, the centre first. On an area of 200 by 100 from the origin, these begin
    // with (100, 50), (150, 50) and (50, 50). A partly covered control can thus still be touched.
    for (const float y : {0.5f, 0.75f, 0.25f}) {
        for (const float x : {0.5f, 0.75f, 0.25f}) {
            const Vec2 point = area.min + area.size() * Vec2(x, y);
            if (ui::controlAt(point).get() == &control) return point;
        }
    }
    return {};
}

bool canTouch(const std::string& name) {
    return std::ranges::any_of(controlsCalled(name),
                               [](const auto& control) { return reachablePoint(*control).has_value(); });
}

void Fingers::scrollTo(const std::string& name) {
    for (const Ref<Control>& row : findAll<Control>()) {
        const Ref<ScrollView> list = row->getInParent<ScrollView>();
        if (!list || (row->object().name != name && !hasText(*row, name))) continue;
        list->reveal(*row->get<UiRect>());
        // The frame lets the list take up its new position before the next command looks for the
        // row.
        return run_.frame();
    }
    fail("no list has a row \"{}\"", name);
}

void Fingers::tap(const std::string& name) {
    // The finger is down for one frame, the one that `hold` runs.
    hold(name);
    release(name);
}

void Fingers::touch(const Object& thing) {
    const std::optional<Vec2> pixel = pixelOn(thing);
    if (!pixel) fail("\"{}\" is not to be touched: it is off screen, hidden or under a control", thing.name);
    const int id = nextId_++;
    input::feed::touchBegan(id, *pixel);
    run_.frame();
    input::feed::touchEnded(id);
    run_.frame();
}

void Fingers::hold(const std::string& name) {
    // A second press would overwrite the first finger's entry and lose the id needed to end it.
    if (down_.contains(name)) fail("\"{}\" is held already", name);
    // `pointOn` can fail, so it comes before the entry in `down_`; a failed press leaves nothing
    // marked as held.
    const Finger finger{nextId_++, pointOn(name)};
    down_[name] = finger;
    input::feed::touchBegan(finger.id, finger.position);
    run_.frame();
}

void Fingers::release(const std::string& name) {
    // `extract` removes the entry and hands over the finger in one step, or gives an empty node
    // when the name is not held.
    const auto held = down_.extract(name);
    if (!held) fail("\"{}\" is not held", name);
    input::feed::touchEnded(held.mapped().id);
    run_.frame();
}

void Fingers::drag(const std::string& name, Vec2 offset) {
    const bool wasHeld = down_.contains(name);
    if (!wasHeld) hold(name);
    Finger& finger = down_[name];
    for (int i = 0; i < dragFrames; ++i) {
        // An offset of 80 moves the finger 10 a frame. The position is stored as it goes, so a
        // later drag of the same held finger continues from there.
        input::feed::touchMoved(finger.id, finger.position += offset / float(dragFrames));
        run_.frame();
    }
    // Lifts the finger only if this drag pressed it, so a script can hold, drag several times and
    // then release.
    if (!wasHeld) release(name);
}

}  // namespace kerb
