#pragma once

#include <span>

#include "engine/render/overlay.h"
#include "engine/ui/atlas.h"
#include "engine/ui/survey.h"

namespace kerb::ui {

/// Collects the interface's triangles. A new batch begins only where the texture or the clipping changes.
class Painter {
public:
    Atlas atlas;
    Overlay overlay;

    /// Forgets all that was painted. `opaque`: what comes next hides the whole screen.
    void startAfresh(bool opaque);
    /// What follows is drawn with this texture and within these pixels.
    void use(const TexturePtr& texture, const Rect& clip);
    void addConvex(std::span<const Overlay::Vertex> corners);

private:
    Overlay::Batch& batch();

    TexturePtr texture_;
    Rect clip_;
};

void paint(Painter& painter, const Image& image, const Element& element);
void paint(Painter& painter, const Label& label, const Element& element);

}  // namespace kerb::ui
