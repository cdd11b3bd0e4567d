/*
 * Flattens the tree of every canvas into one list in drawing order and answers questions about
 * touch and visibility from it. Going down from parent to child, a copied `Element` gathers
 * placement, clip, tint and locks, and each graphic or control found is stored with what has
 * gathered so far. A later place in the list means nearer to the viewer, so `hit` searches
 * backwards and `covered` looks only beyond an element. The free functions take a fresh survey for
 * each call, except `usable`, which climbs the parents instead.
 */
#include "engine/ui/survey.h"

#include <unordered_map>

#include "engine/ui/ui_system.h"

namespace kerb::ui {
namespace {

constexpr float heldScale = 0.94f, heldShade = 0.8f, lockedAlpha = 0.45f;

enum class Kind { Other, Graphic, Control };

/// What a component is to the interface. A cast that fails costs many times a lookup, so each class is cast once.
Kind kindOf(const Component& part) {
    static std::unordered_map<const std::type_info*, Kind> kinds;  // the same in every run
    // A class not met before goes in as `Other`, and the casts below then settle it. The answer
    // depends on the class alone, so it holds for every later instance.
    const auto [at, fresh] = kinds.try_emplace(&typeid(part));
    if (fresh) {
        at->second = dynamic_cast<const Graphic*>(&part)   ? Kind::Graphic
                     : dynamic_cast<const Control*>(&part) ? Kind::Control
                                                           : Kind::Other;
    }
    return at->second;
}

/// The components of one object that the interface cares about.
struct Parts {
    UiRect* rect = nullptr;
    Canvas* canvas = nullptr;
    Stack* stack = nullptr;
    CanvasGroup* group = nullptr;
    Control* control = nullptr;

    // A disabled rectangle or canvas still counts, because those two types are compared before
    // `enabled` is asked; other parts must be enabled. Of several controls the first enabled one
    // is kept.
    explicit Parts(const Object& object) {
        for (const auto& component : object.components()) {
            // Exact types first: comparing them is many times cheaper than a cast that fails.
            Component* part = component.get();
            const std::type_info* type = &typeid(*part);
            if (type == &typeid(UiRect))
                rect = static_cast<UiRect*>(part);
            else if (type == &typeid(Canvas))
                canvas = static_cast<Canvas*>(part);
            else if (type == &typeid(Image) || type == &typeid(Label) || !part->enabled())
                continue;
            else if (type == &typeid(Stack))
                stack = static_cast<Stack*>(part);
            else if (type == &typeid(CanvasGroup))
                group = static_cast<CanvasGroup*>(part);
            else if (!control && kindOf(*part) == Kind::Control)
                control = static_cast<Control*>(part);
        }
    }
};

// Changes the state that the children inherit too, so a button's label fades and shrinks with it.
// Under a group at alpha 0.5, a locked button comes to 0.5 × 0.45 = 0.225.
void showState(const Button& button, Element& state) {
    if (!button.interactable) state.tint.a *= lockedAlpha;
    if (!button.held()) return;
    state.placement.swell(heldScale);
    state.tint = state.tint.shaded(heldShade);
}

}  // namespace

Survey::Survey(Of scope) : scope_(scope) {
    const Placement screen = screenPlacement();
    for (const Ref<Canvas>& canvas : Canvas::all()) visit(canvas->object(), {screen, screen.bounds()}, true);
}

// `state` comes by value: what is changed here reaches the children but not the siblings. A canvas
// keeps the screen placement it was given, whatever its own rectangle says.
void Survey::visit(const Object& object, Element state, bool isCanvas) {
    const Parts parts(object);
    if (parts.canvas && !isCanvas) return;  // it has its own turn
    if (parts.rect && !isCanvas) state.placement = place(*parts.rect, parts.stack, state.placement);
    if (parts.group) {
        // Alphas multiply, so two nested groups at 0.5 leave 0.25, and `&=` keeps a group from
        // unlocking what one above it has locked.
        state.tint.a *= clamp01(parts.group->alpha);
        state.usable &= parts.group->interactable;
        state.takesTouches &= parts.group->blocksTouches;
    }
    // Leaves out the whole branch. Nothing below could raise an alpha of 0 again, and axes with no
    // determinant span no area.
    if (state.tint.a <= 0 || glm::determinant(state.placement.axes) == 0) return;
    // A survey for touches ignores the held look, so a finger near the edge of a button stays on
    // it while it is drawn smaller.
    if (scope_ == Of::Everything) {
        if (const auto* button = dynamic_cast<const Button*>(parts.control)) showState(*button, state);
    }

    const Rect bounds = state.placement.bounds();
    // An object outside the clip is not listed, yet its children are still visited, as they may
    // reach beyond its rectangle.
    if (bounds.overlaps(state.clip)) {
        for (const auto& component : object.components()) {
            if (kindOf(*component) != Kind::Graphic) continue;
            auto* graphic = static_cast<Graphic*>(component.get());
            if (!graphic->enabled() || (scope_ == Of::Touchables && !graphic->blocksTouches)) continue;
            elements_.emplace_back(state).graphic = graphic;
        }
        // The control goes in after the graphics of its own object and before its children, so
        // `hit` meets it ahead of its own background.
        if (parts.control) {
            Element& element = elements_.emplace_back(state);
            element.control = parts.control;
            element.usable &= parts.control->interactable;
        }
    }

    // Narrowed only after the object itself is listed, so this clip binds the children alone. A
    // clip spanning 0 to 100 across and bounds of 60 to 200 leave them 60 to 100.
    if (parts.rect && parts.rect->clipsChildren) {
        if (!bounds.overlaps(state.clip)) return;
        state.clip = intersection(state.clip, bounds);
    }
    for (const auto& child : object.childNodes()) {
        if (child->active()) visit(*child, state, false);
    }
}

const Element* Survey::find(const Control& control) const {
    // Graphics have a null `control` and so never match. The pointer returned leads into
    // `elements_` and lasts no longer than the survey.
    const auto found = std::ranges::find(elements_, &control, &Element::control);
    return found == elements_.end() ? nullptr : &*found;
}

const Element* Survey::hit(Vec2 pixel) const {
    for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
        // `control` is tested first because an element that has one has no graphic to ask.
        if ((element->control || element->graphic->blocksTouches) && element->catches(pixel)) return &*element;
    }
    return nullptr;
}

bool Survey::reachable(const Element& element) const {
    // One point decides: a control reaching from 0 to 100 but clipped at 40 is tested at 20, and
    // may be partly covered elsewhere. `control` must come first, since `covered` follows it.
    return element.control && element.usable && element.takesTouches &&
           !covered(element, element.visibleBounds().centre());
}

bool Survey::covered(const Element& element, Vec2 pixel) const {
    // Counts on from the element's own address, so it must be a reference into this survey's list
    // and not a copy.
    return std::any_of(&element + 1, elements_.data() + elements_.size(), [&](const Element& above) {
        return above.graphic && above.graphic->blocksTouches && above.catches(pixel) &&
               !above.graphic->object().isWithin(element.control->object());
    });
}

Ref<Control> controlAt(Vec2 pixel) {
    const Survey survey;
    const Element* hit = survey.hit(pixel);
    if (!hit || hit->control) return hit ? hit->control : nullptr;
    // A graphic hands the touch to the control that it is a part of.
    const Ref<Control> owner = hit->graphic->getInParent<Control>();
    // An owner that the survey did not list, such as one clipped away while its graphic still
    // shows, gets no touch.
    return owner && survey.find(*owner) ? owner : nullptr;
}

bool blocksTouchAt(Vec2 pixel) { return Survey().hit(pixel) != nullptr; }

std::vector<Ref<Control>> visibleControls() {
    std::vector<Ref<Control>> controls;
    for (const Survey survey; const Element& element : survey.elements()) {
        if (element.control) controls.push_back(element.control);
    }
    return controls;
}

std::vector<Ref<Label>> visibleLabels() {
    std::vector<Ref<Label>> labels;
    // Labels that let touches through are listed only in this scope. The label's own alpha is
    // tested below because `tint` holds only what came from above.
    for (const Survey survey(Survey::Of::Everything); const Element& element : survey.elements()) {
        auto* label = dynamic_cast<Label*>(element.graphic);
        if (label && label->colour.a > 0 && !label->text.empty()) labels.push_back(label);
    }
    return labels;
}

bool usable(const Control& control) {
    // Starts at the control's own object. Disabled groups lock nothing, just as in `Parts`.
    for (Ref<Object> object = control.object(); object; object = object->parent()) {
        const Ref<CanvasGroup> group = object->get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return control.interactable;
}

bool reachable(const Control& control) {
    const Survey survey;
    const Element* element = survey.find(control);
    return element && survey.reachable(*element);
}

}  // namespace kerb::ui
