#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace kerb::ui {

/// A graphic or a control as it stands on screen.
struct Element {
    Placement placement;
    Rect clip;    // pixels
    Colour tint;  // from the groups and buttons above
    bool usable = true, takesTouches = true;
    Graphic* graphic = nullptr;  // one of these two
    Control* control = nullptr;

    Rect visibleBounds() const { return intersection(placement.bounds(), clip); }
    bool catches(Vec2 pixel) const { return takesTouches && clip.contains(pixel) && placement.contains(pixel); }
};

/// Everything visible on every canvas at one moment. Let no game code run while you hold one.
class Survey {
public:
    enum class Of { Touchables, Everything };

    explicit Survey(Of scope = Of::Touchables);

    /// In drawing order.
    const std::vector<Element>& elements() const { return elements_; }
    const Element* find(const Control& control) const;
    /// The topmost control or blocking graphic.
    const Element* hit(Vec2 pixel) const;
    /// Whether a blocking graphic, other than its own, lies over a control's element at that pixel.
    bool covered(const Element& element, Vec2 pixel) const;
    /// Whether the element is a usable control that no blocking graphic hides.
    bool reachable(const Element& element) const;

private:
    void visit(const Object& object, Element state, bool isCanvas);

    Of scope_;
    std::vector<Element> elements_;
};

}  // namespace kerb::ui
