/*
 * Loads the font faces through FreeType, finds glyphs for letters and icon names, and renders them
 * to coverage bitmaps. One shelf, built on first use, owns the library, the faces and the letters
 * found so far. Looking up gives a face, an index and an advance relative to the em; `rasterise`
 * later makes pixels of that at a given size.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>

#include <fstream>
#include <stdexcept>

#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/core/log.h"
#include "engine/platform/shared_files.h"

namespace kerb::ui {
namespace {

// The order must match the values of `Face`, which index the loaded faces.
constexpr std::array faceFiles{"body.ttf", "bold.ttf", "display.otf", "icons.ttf"};

/// Fonts never change, so one shelf serves every run of the process.
class Shelf {
public:
    // `letterGlyph` hands out references into this map. They survive its growth, but would not
    // survive erasing.
    std::unordered_map<std::uint64_t, Glyph> letters;  // by font and letter

    Shelf() {
        FT_Init_FreeType(&library_);
        std::vector<std::filesystem::path> missing;
        for (std::size_t i = 0; i < faceFiles.size(); ++i) {
            const std::filesystem::path file = app::sharedFile(std::filesystem::path("fonts") / faceFiles[i]);
            // A face that fails to load stays null, and `find` then has no glyph to give from it.
            if (FT_New_Face(library_, file.c_str(), 0, &faces_[i]) != 0) missing.push_back(file);
        }
        // Without any face for text the game is not to be played, which `requireText` tells in one line.
        if (hasText()) {
            for (const auto& file : missing) log::error("cannot load the font {}", file.string());
        }
    }
    // This frees the faces as well, so they are not released one by one.
    ~Shelf() { FT_Done_FreeType(library_); }

    FT_Face face(Face which) const { return faces_[int(which)]; }
    bool hasText() const { return face(Face::Body) || face(Face::Bold) || face(Face::Display); }

    Glyph find(Face which, char32_t letter) const {
        const FT_Face from = face(which);
        // FreeType uses index 0 for a letter that the face lacks, so 0 means "not found"
        // throughout.
        const unsigned index = from ? FT_Get_Char_Index(from, letter) : 0;
        FT_Fixed advance = 0;
        if (index == 0 || FT_Get_Advance(from, index, FT_LOAD_NO_SCALE, &advance) != 0) return {};
        // The unscaled advance is in font units: 1024 in a face of 2048 to the em is 0.5.
        return {which, index, float(advance) / from->units_per_EM};
    }

private:
    FT_Library library_ = nullptr;
    std::array<FT_Face, faceFiles.size()> faces_{};
};

Shelf& shelf() {
    static Shelf shelf;
    return shelf;
}

/// Lines of a name and a code point in hex.
std::unordered_map<std::string, char32_t> readIconNames() {
    const std::filesystem::path path = app::sharedFile("fonts/icons.txt");
    std::unordered_map<std::string, char32_t> names;
    std::ifstream file(path);
    std::string name;
    // Reading stops at the first entry that does not parse. Codes are hex without need of a
    // prefix, so 41 is 65, and a repeated name keeps its last code.
    for (unsigned code = 0; file >> name >> std::hex >> code;) names[name] = code;
    if (names.empty()) log::error("cannot load the icon names {}", path.string());
    return names;
}

char32_t iconCode(const std::string& name) {
    static const auto names = readIconNames();
    if (const auto found = names.find(name); found != names.end()) return found->second;
    // Quiet when the whole list is missing, which has been logged once already.
    if (!names.empty()) reportFault("the interface", "there is no icon named \"" + name + '"');
    return 0;
}

}  // namespace

void requireText() {
    if (!shelf().hasText())
        throw std::runtime_error("there is no font to write with in " + app::sharedFile("fonts").string());
}

const Glyph& letterGlyph(Font font, char32_t letter) {
    // A letter that no face has is remembered as well, so the search below runs once for each font
    // and letter.
    const auto [entry, isNew] = shelf().letters.try_emplace(std::uint64_t(font) << 32 | letter);
    // The wanted face comes first, then the others as substitutes. `Font` values must equal those
    // of the matching `Face`.
    for (const Face face : {Face(font), Face::Bold, Face::Body, Face::Display}) {
        if (!isNew || entry->second.index != 0) break;
        entry->second = shelf().find(face, letter);
    }
    return entry->second;
}

Glyph iconGlyph(const std::string& name) {
    const char32_t code = iconCode(name);
    return code ? shelf().find(Face::Icons, code) : Glyph();
}

GlyphBitmap rasterise(const Glyph& glyph, int pixelsToTheEm, float shift) {
    const FT_Face face = shelf().face(glyph.face);
    // The index is tested first because a missing face is null, and its glyphs have index 0.
    if (glyph.index == 0 || FT_Set_Pixel_Sizes(face, 0, pixelsToTheEm) != 0) return {};
    // FreeType counts in 64ths of a pixel: a shift of 0.25 is 16.
    FT_Vector nudge{FT_Pos(shift * 64), 0};
    // The transform stays with the face, so it is set each time, even for no shift.
    FT_Set_Transform(face, nullptr, &nudge);
    // Light hinting snaps letters to the pixel rows and leaves their widths alone.
    const FT_Int32 hinting = glyph.face == Face::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | hinting) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{int(source.width), int(source.rows)};
    // FreeType measures the top edge up from the baseline, while the offset is to the bottom: a
    // top of 12 and a height of 15 give -3.
    bitmap.offset = Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so they are stepped by pitch and copied by width. The copy is needed
        // because the next glyph loaded reuses the buffer.
        const std::uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace kerb::ui

kerb::Sprite kerb::icon(std::string name) {
    if (!name.empty()) ui::iconCode(name);  // finds a misspelling even in a run that never draws
    return {.icon = std::move(name)};
}
