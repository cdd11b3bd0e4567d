// Where rectangles land on the screen. Nothing is cached, so an answer is right even in the frame of a change.
#pragma once

#include <glm/mat2x2.hpp>

#include "engine/ui/ui_rect.h"

namespace kerb::ui {

/// A laid-out rectangle, in units from its pivot, and the way from those units to pixels.
struct Placement {
    Rect rect;
    Vec2 origin;
    glm::mat2 axes{1};

    Vec2 toScreen(Vec2 local) const { return origin + axes * local; }
    Vec2 toLocal(Vec2 pixels) const;
    bool contains(Vec2 pixel) const { return rect.contains(toLocal(pixel)); }
    /// The pixels that it spans, however it is turned.
    Rect bounds() const;
    /// Neither turned nor scaled, so that glyphs can sit exactly on pixels.
    bool onPixelGrid() const { return axes == glm::mat2(Canvas::scale()); }
    /// Grows or shrinks it about its middle.
    void swell(float factor);
};

Placement screenPlacement();
/// Also arranges the element's children, where it has a `stack`.
Placement place(const UiRect& element, const Stack* stack, const Placement& parent);
/// An object without a rectangle shares its parent's.
Placement placementOf(const Object& object);

inline Rect intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

}  // namespace kerb::ui
