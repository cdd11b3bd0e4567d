/*
 * Packs glyph bitmaps into one square coverage texture, in rows of like height, and remembers
 * where each went. `glyph` rasterises on the first request only. A glyph that finds no room is
 * remembered as an empty entry, so it stays missing until `clear` starts again.
 */
#include "engine/ui/atlas.h"

namespace kerb::ui {
namespace {

constexpr int solidSide = 4;  // pixels
constexpr int border = 1;     // clear pixels round each glyph, for filtering
constexpr int rowStep = 8;    // glyphs of nearly one height share a row

}  // namespace

// The middle of the solid block, so that filtering reads opaque pixels on all sides.
Vec2 Atlas::solidUv() const { return Vec2(solidSide / 2.f / texture_->width); }

void Atlas::clear(int side) {
    texture_ = std::make_shared<Texture>(
        Texture{.width = side, .height = side, .coverage = std::vector<std::uint8_t>(std::size_t(side) * side)});
    for (int i = 0; i < solidSide * solidSide; ++i) texture_->coverage[i / solidSide * side + i % solidSide] = 255;
    entries_.clear();
    // The first row starts with 5 pixels used, which keeps glyphs off the solid block.
    rows_ = {{0, rowStep, solidSide + border}};
    overflowed_ = false;
}

Atlas::Entry Atlas::glyph(const Glyph& glyph, int pixelsToTheEm, int shift) {
    // The shift and the face have four bits each, below the size: size 24, shift 2 and face 1 give
    // 6144 + 32 + 1.
    const std::uint64_t key = std::uint64_t(glyph.index) << 32 | pixelsToTheEm << 8 | shift << 4 | int(glyph.face);
    const auto [entry, isNew] = entries_.try_emplace(key);
    if (isNew) entry->second = insert(rasterise(glyph, pixelsToTheEm, float(shift) / shifts));
    return entry->second;
}

Atlas::Entry Atlas::insert(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const int side = texture_->width;
    const int width = bitmap.width + 2 * border, height = bitmap.height + 2 * border;
    // Rounds up to a multiple of 8: 19 becomes 24.
    const int rowHeight = (height + rowStep - 1) / rowStep * rowStep;
    auto row = std::ranges::find_if(
        rows_, [&](const Row& row) { return row.height == rowHeight && row.used + width <= side; });
    if (row == rows_.end()) {
        const int bottom = rows_.back().bottom + rows_.back().height;
        if (bottom + rowHeight > side || width > side) {
            overflowed_ = true;
            return {};
        }
        // Goes in at the end, so the last row stays the topmost, from which the next one is
        // measured.
        row = rows_.insert(row, {bottom, rowHeight, 0});
    }

    const int left = std::exchange(row->used, row->used + width);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Bitmap rows run from the top and texture lines from the bottom, hence the flip.
            const int column = left + border + x, line = row->bottom + border + bitmap.height - 1 - y;
            texture_->coverage[std::size_t(line) * side + column] = bitmap.coverage[y * bitmap.width + x];
        }
    }
    ++texture_->revision;
    const Vec2 corner(left, row->bottom), size(width, height), offset = bitmap.offset - float(border);
    return {{offset, offset + size}, {corner / float(side), (corner + size) / float(side)}};
}

}  // namespace kerb::ui
