// The game's typefaces. A missing file costs one line in the log; its text falls back on another face, or on none.
#pragma once

#include "engine/ui/graphics.h"

namespace kerb::ui {

/// The text faces come first, in the order of `Font`.
enum class Face { Body, Bold, Display, Icons };

/// A shape in a face. Lengths are in ems.
struct Glyph {
    Face face = Face::Body;
    unsigned index = 0;  // 0 when there is nothing to draw
    float advance = 0;
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0, height = 0;
    Vec2 offset;  // of its bottom left from the pen
    std::vector<std::uint8_t> coverage;
};

/// Throws, naming the folder searched, when not one of the text faces could be loaded.
void requireText();
const Glyph& letterGlyph(Font font, char32_t letter);
/// An unknown name is a fault.
Glyph iconGlyph(const std::string& name);
/// `shift` moves the shape right by a fraction of a pixel.
GlyphBitmap rasterise(const Glyph& glyph, int pixelsToTheEm, float shift);

}  // namespace kerb::ui
