/*
 * Draws text as flat strokes, from a table of pen paths on a small grid. `lettering` first adds up
 * the widths to find one scale that fits the space, then walks the text again and places the
 * glyphs from left to right. Both passes must use the same widths and gaps, or the text would be
 * off centre.
 */
#include "content/scenery/lettering.h"

#include <cctype>

namespace kerb {
namespace {

// A glyph is pen strokes on a grid 4 wide and 6 high: pairs of digits, x then y. A space lifts the pen.
constexpr std::pair<char, std::string_view> glyphs[] = {
    {'A', "002640 1232"},
    {'B', "00063645334241301000 0333"},
    {'C', "4536160501103041"},
    {'D', "00062644422000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026"},
    {'J', "4641301001"},
    {'K', "0006 461340"},
    {'L', "060040"},
    {'M', "0006224640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0610243046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "152620"},
    {'2', "05163645440040"},
    {'3', "06462433424130 301001"},
    {'4', "30360242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041423303"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'-', "1333"},
    {'.', "2021"},
    {'\'', "2625"},
    {'&', "4014152635340201102042"},
    {'<', "361330"},
    {'>', "163310"},
};

constexpr float penWidth = 1.05f, glyphHeight = 6, glyphGap = 1.9f;  // grid units

std::string_view strokesOf(char character) {
    // The cast matters: `toupper` is undefined for a negative `char`. An unknown character gets no
    // strokes but still takes up its width.
    const auto glyph = std::ranges::find(glyphs, char(std::toupper(static_cast<unsigned char>(character))),
                                         &std::pair<char, std::string_view>::first);
    return glyph == std::end(glyphs) ? std::string_view() : glyph->second;
}

float widthOf(char character) {
    // Widths run between stroke centres, so a glyph that is one upright stroke has none.
    return std::string_view("Ii.'").find(character) != std::string_view::npos ? 0 : character == ' ' ? 1.5f : 4;
}

void drawGlyph(MeshBuilder& mesh, std::string_view strokes, float middle) {
    // Puts the grid's centre, x 2 and y 3, at `middle`.
    const auto point = [&](std::size_t i) { return Vec3(middle + float(strokes[i] - '2'), strokes[i + 1] - '3', 0); };
    // Moves on one point at a time, so that each stroke starts where the last one ended.
    for (std::size_t i = 0; i + 3 < strokes.size(); i += 2) {
        if (strokes[i + 2] == ' ') {
            // With the loop's own step this skips three characters, to the first point after the
            // space. In `A`, "002640 1232", `i` goes from 4 to 7, and the crossbar 12 to 32
            // follows.
            ++i;
            continue;
        }
        const Vec3 along = normalised(point(i + 2) - point(i)), side = Vec3(-along.y, along.x, 0) * penWidth / 2.f;
        // Square strokes run on to fill their corners; on a slant that would leave spurs.
        const Vec3 overrun = along * penWidth * (along.x * along.y == 0 ? 0.4f : 0.15f);
        const Vec3 from = point(i) - overrun, to = point(i + 2) + overrun;
        mesh.quad(from - side, from + side, to + side, to - side);
    }
}

}  // namespace

void lettering(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec2 size) {
    // Starts one gap short, since n glyphs have n - 1 gaps: "HI" is 4 + 1.9 + 0 = 5.9 wide.
    float width = -glyphGap;
    for (const char character : text) width += widthOf(character) + glyphGap;
    // Half a pen's width sticks out at either edge, so a whole one is added. In a space of 10 by
    // 2, "HI" is limited by height: 2 / 7.05 = 0.28.
    const float scale = std::min(size.x / (width + penWidth), size.y / (glyphHeight + penWidth));
    const auto frame = mesh.at(centre, {}, Vec3(scale));
    float left = -width / 2;
    for (const char character : text) {
        drawGlyph(mesh, strokesOf(character), left + widthOf(character) / 2);
        left += widthOf(character) + glyphGap;
    }
}

void signBoard(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec2 size, Colour board, Colour ink) {
    mesh.paint({.colour = board, .glow = 0.3f}).panel(centre, size);
    mesh.paint({.colour = ink, .glow = 1});
    // Takes the same margin off both sizes: a board of 16.2 by 1.05 leaves 15.82 by 0.67 for the
    // text. The ink must be set first, as `lettering` uses the current paint.
    lettering(mesh, text, centre + axis::back * 0.04f, size - size.y * 0.36f);
}

}  // namespace kerb
