/*
 * Builds the interface's triangles for a frame from a survey of its elements. buildOverlay hands
 * each element to the paint function for its kind, which calls use and then addConvex, and these
 * append to shared vertices, indices and batches. If the atlas overflows on the way, everything is
 * painted again. The painter lives in the run state, so the overlay returned is overwritten by the
 * next call.
 */
#include "engine/ui/painter.h"

#include "engine/core/run_state.h"
#include "engine/ui/ui_system.h"

namespace kerb::ui {
namespace {

constexpr int largestAtlas = 4096;                               // pixels
constexpr float focusGap = 9, focusWidth = 5, focusRadius = 24;  // units

// Takes a copy of the element, because the rectangle and tint are changed for the ring alone.
void paintFocus(Painter& painter, Element element) {
    const Ref<Image> face = element.control->get<Image>();
    Image ring;
    ring.outline = focusWidth;
    // Adding the gap keeps the ring's corners concentric with the face's: 12 becomes 21.
    ring.cornerRadius = face ? face->cornerRadius + focusGap : focusRadius;
    element.placement.rect = element.placement.rect.inset(-focusGap);
    element.tint = colours::white;
    paint(painter, ring, element);
}

void paintAll(Painter& painter, const Survey& survey) {
    painter.startAfresh(false);
    for (const Element& element : survey.elements()) {
        if (element.control) {
            if (element.control == focus().get()) paintFocus(painter, element);
        } else if (element.graphic->colour.a <= 0) {
            continue;
        } else if (const auto* image = dynamic_cast<const Image*>(element.graphic)) {
            paint(painter, *image, element);
        } else if (const auto* label = dynamic_cast<const Label*>(element.graphic)) {
            paint(painter, *label, element);
        }
    }
}

}  // namespace

void Painter::startAfresh(bool opaque) {
    overlay.vertices.clear();
    overlay.indices.clear();
    overlay.batches.clear();
    overlay.opaque = opaque;
}

void Painter::use(const TexturePtr& texture, const Rect& clip) {
    texture_ = texture;
    clip_ = clip;
}

Overlay::Batch& Painter::batch() {
    std::vector<Overlay::Batch>& batches = overlay.batches;
    // Looks no further back than the last batch, since joining an earlier one would change what
    // lies on top.
    const bool continues = !batches.empty() && batches.back().texture == texture_ &&
                           batches.back().clip.min == clip_.min && batches.back().clip.max == clip_.max;
    return continues ? batches.back() : batches.emplace_back(Overlay::Batch{texture_, clip_});
}

void Painter::addConvex(std::span<const Overlay::Vertex> corners) {
    // Cutting a shape to its fill amount can leave nothing of a piece.
    if (corners.size() < 3) return;
    const auto first = std::uint32_t(overlay.vertices.size());
    overlay.vertices.insert(overlay.vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner, which is why the piece must be convex: five corners make
    // three triangles.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        overlay.indices.insert(overlay.indices.end(), {first, first + i - 1, first + i});
    batch().indexCount += 3 * int(corners.size() - 2);
}

const Overlay& buildOverlay() {
    Painter& painter = runState<Painter>();
    const Survey survey(Survey::Of::Everything);
    paintAll(painter, survey);
    // A full atlas first sheds the glyphs of earlier frames, and grows only if one frame alone is too much for it.
    for (int side = painter.atlas.texture()->width; painter.atlas.overflowed() && side <= largestAtlas; side *= 2) {
        painter.atlas.clear(side);
        // Coordinates from the previous pass refer to the atlas as it was before clearing, so all
        // of it is painted anew.
        paintAll(painter, survey);
    }
    return painter.overlay;
}

}  // namespace kerb::ui
