/*
 * Turns a label's UTF-8 into textured quads, one for each letter that has a shape. The text is
 * decoded, then set breaks it into lines at smaller and smaller sizes until they fit, and
 * paintLines places the result against the rectangle. Widths are measured in ems throughout, so
 * one line breaker serves all sizes. The lines are views into the decoded text, which therefore
 * has to outlive the setting.
 */
#include <bit>

#include "engine/ui/painter.h"

namespace kerb::ui {
namespace {

// In ems. Text is centred on its capitals, which is how the eye judges it.
constexpr float capHeight = 0.71f, lineHeight = 1.22f, lineBox = 1;
constexpr float shadowDrop = 0.05f;
constexpr Colour shadowColour{0, 0, 0, 0.6f};

constexpr int smallestText = 6, largestText = 320;  // pixels to the em
constexpr int finelyPlacedBelow = 28;               // smaller letters space unevenly on whole pixels

struct Line {
    std::u32string_view letters;
    float width = 0;  // ems
};

std::u32string decode(std::string_view utf8) {
    std::u32string letters;
    for (const unsigned char byte : utf8) {
        // A leading byte keeps the bits after its length mark, and each byte that follows adds
        // six: c3 a9 gives 3, then 3 * 64 + 0x29 = 0xe9. A following byte with nothing before it
        // is dropped.
        if ((byte & 0xc0) != 0x80)
            letters += char32_t(byte < 0x80 ? byte : byte & (0x7f >> std::countl_one(byte)));
        else if (!letters.empty())
            letters.back() = letters.back() << 6 | (byte & 0x3f);
    }
    return letters;
}

/// Breaks at new lines, and at spaces where a line would grow beyond `room` ems.
std::vector<Line> breakLines(std::u32string_view text, Font font, float room) {
    std::vector<Line> lines;
    std::size_t start = 0;
    float width = 0;
    // Empty while the line has no space to break at. A word wider than the room then stays whole,
    // and set tries a smaller size.
    Line toLastSpace;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // Taken before letter i is counted, so a line that ends at a space excludes it.
        const Line soFar{text.substr(start, i - start), width};
        // The end of the text counts as a new line, so there is always at least one line, as set
        // and blockHeight require.
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(soFar);
            start = i + 1, width = 0, toLastSpace = {};
            continue;
        }
        width += letterGlyph(font, text[i]).advance;
        if (text[i] == ' ') {
            toLastSpace = soFar;
        } else if (width > room && !toLastSpace.letters.empty()) {
            start += toLastSpace.letters.size() + 1;
            // What follows the space moves to the next line without being measured again. With
            // advances of 1 and room for 3.5, "ab cd" reaches 4 at the c, gives up "ab" and goes
            // on with a width of 1.
            width -= toLastSpace.width + letterGlyph(font, ' ').advance;
            lines.push_back(std::exchange(toLastSpace, {}));
        }
    }
    return lines;
}

float blockHeight(const std::vector<Line>& lines) { return (lines.size() - 1) * lineHeight + lineBox; }

/// Lines at the largest size, up to the label's own, that fits the rectangle.
struct Setting {
    std::vector<Line> lines;
    int pixels;  // to the em
    float em;    // units
};

Setting set(std::u32string_view text, const Label& label, Vec2 space) {
    // A rectangle with no width or no height is only a point to align to.
    space = {space.x > 0 ? space.x : infinity, space.y > 0 ? space.y : infinity};
    // The quarter makes rounding up rarer: 20.7 pixels become 20, and 20.8 become 21.
    int pixels = int(std::round(std::min(label.size, space.y / lineBox) * Canvas::scale() - 0.25f));
    // Steps grow with the size: 100 goes to 95, while below 24 each step is one pixel. The loop
    // thus lands exactly on the smallest size, which is accepted whether it fits or not.
    for (pixels = std::clamp(pixels, smallestText, largestText);; pixels -= 1 + pixels / 24) {
        const float em = pixels / Canvas::scale();
        const Vec2 room = space / em;
        std::vector<Line> lines = breakLines(text, label.font, label.wraps ? room.x : infinity);
        // One line skips the height test, since the starting size was already held to the height.
        const bool fits = std::ranges::max(lines, {}, &Line::width).width <= room.x &&
                          (lines.size() == 1 || blockHeight(lines) <= room.y);
        if (fits || pixels <= smallestText) return {std::move(lines), pixels, em};
    }
}

void paintLines(Painter& painter, const Label& label, const Setting& setting, const Placement& placement, Pixel colour,
                Vec2 nudge) {
    const Rect& rect = placement.rect;
    const bool snaps = placement.onPixelGrid();
    const float height = blockHeight(setting.lines) * setting.em, pixel = 1 / Canvas::scale();
    const float top = rect.min.y + (rect.size().y - height) * label.alignment.y + height;
    // Leaves equal room above and below the capitals: the baseline is 0.855 em below the top, with
    // 0.145 em on either side.
    float baseline = top - (lineBox + capHeight) / 2 * setting.em;
    for (const Line& line : setting.lines) {
        Vec2 pen(rect.min.x + (rect.size().x - line.width * setting.em) * label.alignment.x, baseline);
        baseline -= lineHeight * setting.em;
        for (const char32_t letter : line.letters) {
            const Glyph& glyph = letterGlyph(label.font, letter);
            Vec2 origin = placement.toScreen(pen) + nudge;
            // The pen itself is never rounded, so snapping letters to pixels does not add up along
            // the line.
            pen.x += glyph.advance * setting.em;

            int shift = 0;
            if (snaps && setting.pixels < finelyPlacedBelow) {
                // Picks the glyph drawn nearest below this fraction of a pixel, and the floor then
                // removes the fraction. The limit covers a fraction that rounds up to 1.
                shift = std::min(int(glm::fract(origin.x) * Atlas::shifts), Atlas::shifts - 1);
                origin.x = std::floor(origin.x);
            }
            if (snaps) origin = glm::round(origin);
            const Atlas::Entry entry = painter.atlas.glyph(glyph, setting.pixels, shift);
            if (entry.box.size().x == 0) continue;
            const auto corner = [&](Vec2 which) {
                return Overlay::Vertex{origin + placement.axes * glm::mix(entry.box.min, entry.box.max, which) * pixel,
                                       glm::mix(entry.uv.min, entry.uv.max, which), colour};
            };
            painter.addConvex(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
        }
    }
}

}  // namespace

void paint(Painter& painter, const Label& label, const Element& element) {
    std::u32string text = decode(label.text);
    // Added before the text is set, so the cursor takes part in wrapping and shows in an empty
    // field too.
    if (InputField::editing && InputField::editing->label.get() == &label) text += '|';
    if (text.empty()) return;

    const Setting setting = set(text, label, element.placement.rect.size());
    const Colour colour = label.colour * element.tint;
    painter.use(painter.atlas.texture(), element.clip);
    if (label.shadow) {
        // Whole pixels keep the shadow as sharp as the text: 50 pixels to the em give 3 down and 2
        // to the right.
        const float drop = std::ceil(setting.pixels * shadowDrop);
        paintLines(painter, label, setting, element.placement, shadowColour * colour, {std::ceil(drop / 2), -drop});
    }
    paintLines(painter, label, setting, element.placement, colour, {});
}

}  // namespace kerb::ui
