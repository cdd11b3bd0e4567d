#pragma once

#include <unordered_map>

#include "engine/ui/fonts.h"

namespace kerb::ui {

/// The one texture behind all text, icons and plain shapes. Glyphs join it at the very size they are drawn.
class Atlas {
public:
    struct Entry {
        Rect box;  // pixels from the pen
        Rect uv;
    };

    static constexpr int shifts = 4;  // positions within a pixel at which a glyph may be kept

    Atlas() { clear(1024); }

    const TexturePtr& texture() const { return texture_; }
    /// Of an opaque white spot.
    Vec2 solidUv() const;
    Entry glyph(const Glyph& glyph, int pixelsToTheEm, int shift = 0);

    /// Some glyph found no room, and was left out.
    bool overflowed() const { return overflowed_; }
    /// Forgets every glyph.
    void clear(int side);

private:
    Entry insert(const GlyphBitmap& bitmap);

    struct Row {
        int bottom, height, used;
    };

    TexturePtr texture_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Row> rows_;
    bool overflowed_ = false;
};

}  // namespace kerb::ui
