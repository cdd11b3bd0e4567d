/*
 * Turns anchored rectangles into places on the screen, and stacks of them into rows and columns.
 * placementOf climbs the parents until it meets a Canvas or runs out of them, then applies place
 * on the way back down, so a parent's Stack has already written a child's anchoredPosition by the
 * time the child reads it. What lasts between calls is the list of canvases, along with the
 * positions and sizes that arrange writes into the rectangles themselves.
 */
#include "engine/ui/layout.h"

#include "engine/core/run_state.h"
#include "engine/platform/device.h"

namespace kerb {
namespace {

RunLocal<std::vector<Ref<Canvas>>> canvases;  // oldest first

Vec2 sizeWithin(const UiRect& element, Vec2 space) {
    // Between separate anchors, size is added to the span: anchors 0 and 1 in a space of 400 with
    // a size of -40 give 360.
    return glm::max((element.anchorMax - element.anchorMin) * space + element.size, Vec2(0));
}

/// The point that `anchoredPosition` counts from, measured from the parent's bottom left.
Vec2 anchorWithin(const UiRect& element, Vec2 space) {
    return glm::mix(element.anchorMin, element.anchorMax, element.pivot) * space;
}

ui::Placement parentPlacement(const Object& object) {
    return object.parent() ? ui::placementOf(*object.parent()) : ui::screenPlacement();
}

}  // namespace

namespace ui {

Vec2 Placement::toLocal(Vec2 pixels) const {
    // A scale of zero has no inverse, so every pixel then maps to the pivot.
    const bool collapsed = std::abs(glm::determinant(axes)) < 1e-12f;
    return collapsed ? Vec2() : inverse(axes) * (pixels - origin);
}

Rect Placement::bounds() const {
    const Vec2 middle = toScreen(rect.centre()), half = rect.size() / 2.f;
    // Half (50, 10) after a quarter turn at scale 1 reaches (10, 50).
    const Vec2 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y;
    return {middle - reach, middle + reach};
}

void Placement::swell(float factor) {
    // This shift cancels the one that scaling about the pivot gives the middle, and needs the axes
    // as they were before.
    origin += axes * rect.centre() * (1 - factor);
    axes *= factor;
}

Placement screenPlacement() {
    const float scale = Canvas::scale();
    const Vec2 half = app::screenSize() / 2.f;
    return {{-half / scale, half / scale}, half, glm::mat2(scale)};
}

Placement place(const UiRect& element, const Stack* stack, const Placement& parent) {
    const Vec2 space = parent.rect.size();
    Vec2 size = sizeWithin(element, space);
    // This comes before the rectangle is built, because a stack that fits its content may answer
    // with another size.
    if (stack && stack->enabled()) size = stack->arrange(size);

    const Object& object = element.object();
    const Vec2 right(object.localRotation() * axis::right), up(object.localRotation() * axis::up);
    return {
        .rect = {-element.pivot * size, (1.f - element.pivot) * size},
        .origin = parent.toScreen(parent.rect.min + anchorWithin(element, space) + element.anchoredPosition),
        .axes = parent.axes * glm::mat2(right * object.localScale().x, up * object.localScale().y),
    };
}

Placement placementOf(const Object& object) {
    if (object.get<Canvas>()) return screenPlacement();
    const Placement parent = parentPlacement(object);
    const Ref<UiRect> element = object.get<UiRect>();
    return element ? place(*element, object.get<Stack>().get(), parent) : parent;
}

}  // namespace ui

float Canvas::scale() {
    // The smaller ratio keeps the whole reference area on the screen. The floor of one pixel keeps
    // the scale above zero, since others divide by it.
    const Vec2 ratio = glm::max(app::screenSize(), Vec2(1)) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

std::vector<Ref<Canvas>> Canvas::all() {
    std::vector<Ref<Canvas>> live;
    for (const Ref<Canvas>& canvas : *canvases) {
        if (canvas && canvas->live())
            live.insert(std::ranges::upper_bound(live, canvas->order, {},
                                                 [](const Ref<Canvas>& other) { return other->order; }),
                        canvas);
    }
    return live;
}

void Canvas::onCreate() {
    std::erase(*canvases, Ref<Canvas>());
    canvases->push_back(*this);
}

Vec2 UiRect::extent() const { return ui::placementOf(object()).rect.size(); }
Vec2 UiRect::screenPosition() const { return ui::placementOf(object()).origin; }
Rect UiRect::screenRect() const { return ui::placementOf(object()).bounds(); }
Vec2 UiRect::screenToLocal(Vec2 pixels) const { return ui::placementOf(object()).toLocal(pixels); }

void UiRect::setScreenPosition(Vec2 pixels) {
    const ui::Placement parent = parentPlacement(object());
    // Undoes the sum in place(). Under a parent with an enabled Stack, the next placement
    // overwrites the result.
    anchoredPosition = parent.toLocal(pixels) - parent.rect.min - anchorWithin(*this, parent.rect.size());
}

Vec2 Stack::arrange(Vec2 space) const {
    std::vector<UiRect*> items;
    for (const auto& child : object().childNodes()) {
        if (UiRect* item = child->activeSelf() ? child->get<UiRect>().get() : nullptr) items.push_back(item);
    }

    // Each column is as wide as its widest item and each row as tall as its tallest.
    const std::size_t across =
        std::max<std::size_t>(1, columns > 0 ? std::min<std::size_t>(columns, items.size()) : items.size());
    // Seven items in three columns make (7 + 2) / 3 = 3 rows.
    std::vector<float> widths(across), heights((items.size() + across - 1) / across);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 size = sizeWithin(*items[i], space);
        widths[i % across] = std::max(widths[i % across], size.x);
        heights[i / across] = std::max(heights[i / across], size.y);
    }
    // Starts one gap short, since every column and row adds one: widths 100 and 50 with gaps of 10
    // make 160.
    Vec2 block = -spacing;
    for (const float width : widths) block.x += width + spacing.x;
    for (const float height : heights) block.y += height + spacing.y;

    if (const Ref<UiRect> own = fitsContent ? get<UiRect>() : nullptr) {
        for (const int axis : {0, 1}) {
            const bool stretched = own->anchorMin[axis] != own->anchorMax[axis];
            // With no items the block is minus one gap high, hence the floor of zero.
            if (!stretched) space[axis] = own->size[axis] = std::max(block[axis], 0.f);
        }
    }

    const Vec2 topLeft = (space - block) * alignment + Vec2(0, block.y);
    Vec2 corner = topLeft;
    for (std::size_t i = 0; i < items.size(); ++i) {
        UiRect& item = *items[i];
        // Measured afresh, as fitting the content may have changed the space.
        const Vec2 cell(widths[i % across], heights[i / across]), size = sizeWithin(item, space);
        const Vec2 bottomLeft = corner - Vec2(0, cell.y) + (cell - size) / 2.f;
        item.anchoredPosition = bottomLeft + item.pivot * size - anchorWithin(item, space);
        corner.x += cell.x + spacing.x;
        if ((i + 1) % across == 0) corner = {topLeft.x, corner.y - cell.y - spacing.y};
    }
    return space;
}

}  // namespace kerb
