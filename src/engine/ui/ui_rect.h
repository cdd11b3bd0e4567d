#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// The root of an interface. It covers the screen and is scaled so that 1920 × 1080 units always fit.
class Canvas : public EngineComponent {
public:
    static constexpr Vec2 referenceSize{1920, 1080};

    int order;  // higher draws later and takes touches first

    explicit Canvas(int order = 0) : order(order) {}

    /// Pixels to a unit.
    static float scale();
    /// The live ones, from the back.
    static std::vector<Ref<Canvas>> all();

private:
    void onCreate() override;
};

/// An element's rectangle within its parent's, in canvas units, y up. The object's local scale and roll
/// act about the pivot. Children draw over their parent, later ones over earlier ones.
class UiRect : public EngineComponent {
public:
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};  // 0..1 of the parent; apart, they stretch the element
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;  // of the pivot, from the anchors
    Vec2 size;              // on top of the span between the anchors
    bool clipsChildren = false;

    /// The laid-out size.
    Vec2 extent() const;
    /// Of the pivot, in pixels: the common ground between elements of different parents.
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 pixels);
    Rect screenRect() const;
    /// Pixels to units from the pivot.
    Vec2 screenToLocal(Vec2 pixels) const;
};

/// Fades and locks everything at and below its object. At alpha 0 it takes no touches either.
class CanvasGroup : public EngineComponent {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

/// Lines up the active children in a row, a column or a grid, closing the gaps that hidden ones leave.
class Stack : public EngineComponent {
public:
    int columns = 1;  // 0 puts them all in one row
    Vec2 spacing;
    Vec2 alignment{0.5f};      // of the block within this rectangle
    bool fitsContent = false;  // sizes this rectangle to the block, for a scroll view

    /// Moves the children now, as every layout does. `space` is this rectangle's size; returns it as fitted.
    Vec2 arrange(Vec2 space) const;
};

}  // namespace kerb
