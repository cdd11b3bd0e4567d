// Shapes are drawn as geometry with a rim one pixel wide that fades out, which smooths them at any size.
#include "engine/ui/painter.h"

namespace kerb::ui {
namespace {

constexpr int largestIcon = 384;     // pixels; beyond that it is stretched
constexpr float largeShape = 0.06f;  // of the screen: worth a draw call of its own, to be filled without a texture

struct Corner {
    Vec2 position;  // units
    // Scales the alpha, so a piece whose corners run from 1 to 0 fades out across its width.
    float coverage = 1;
};
using Polygon = std::vector<Corner>;

/// Keeps what lies on the side that `normal` points to.
struct Cut {
    // The normal may have any length, as distances along it matter just by sign and ratio.
    Vec2 point, normal;

    // Walks the edges, keeping corners on the wanted side and adding one wherever an edge crosses
    // the line. A convex piece stays convex, and may come out empty.
    Polygon apply(std::span<const Corner> polygon) const {
        Polygon kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
            const float aSide = dot(a.position - point, normal), bSide = dot(b.position - point, normal);
            if (aSide >= 0) kept.push_back(a);
            if ((aSide >= 0) == (bSide >= 0)) continue;
            // The sides differ in sign here, so the divisor is never zero. Distances 3 and -1
            // cross at t = 0.75.
            const float t = aSide / (aSide - bSide);
            kept.push_back({lerp(a.position, b.position, t), lerp(a.coverage, b.coverage, t)});
        }
        return kept;
    }
};

/// Colours the convex pieces of one image, and trims them to its fill amount.
struct Brush {
    Painter& painter;
    const Image& image;
    const Element& element;
    Rect frame;  // where the picture lies
    // Spread over the frame rather than over the piece, so a trimmed piece shows part of the
    // picture instead of a squeezed whole.
    Rect uv;
    float amount;

    void add(std::span<const Corner> piece) const {
        if (amount >= 1) return emit(piece);
        if (image.fill == Image::Fill::Radial) {
            // Clockwise from the top. A sector beyond half a turn is not convex, so it takes two.
            emit(sector(piece, 0, std::min(amount, 0.5f)));
            // An amount of 0.75 draws the right half, then the sector from 0.5 to 0.75.
            if (amount > 0.5f) emit(sector(piece, 0.5f, amount));
        } else {
            const Vec2 way = image.fill == Image::Fill::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
            // Keeps what lies before the cut: a frame 200 wide at 0.25 keeps its left 50.
            emit(Cut{frame.min + frame.size() * amount, -way}.apply(piece));
        }
    }

    void addRect(const Rect& r) const {
        add(std::array<Corner, 4>{{{r.min}, {{r.max.x, r.min.y}}, {r.max}, {{r.min.x, r.max.y}}}});
    }

    /// The strip between two outlines of as many corners.
    void addBand(const Polygon& outer, const Polygon& inner) const {
        for (std::size_t i = 0; i < outer.size(); ++i) {
            const std::size_t next = (i + 1) % outer.size();
            add(std::array{outer[i], outer[next], inner[next], inner[i]});
        }
    }

    Polygon sector(std::span<const Corner> piece, float fromTurn, float toTurn) const {
        // The way a clock's hand moves at that turn, which serves as the normal of a cut along the
        // hand. From 0 to 0.25 the two cuts keep what is right of and above the middle, the upper
        // right quarter.
        const auto clockwise = [](float turn) { return Vec2(std::cos(2 * pi * turn), -std::sin(2 * pi * turn)); };
        const Vec2 middle = element.placement.rect.centre();
        return Cut{middle, -clockwise(toTurn)}.apply(Cut{middle, clockwise(fromTurn)}.apply(piece));
    }

    void emit(std::span<const Corner> piece) const {
        static std::vector<Overlay::Vertex> vertices;  // kept for its capacity
        vertices.clear();
        const Colour top = image.colour * element.tint, bottom = top * image.lowerTint;
        for (const Corner& corner : piece) {
            // Runs from 0 at the frame's bottom left to 1 at its top right. The frame must not be
            // empty, which paint and paintIcon see to by returning early.
            const Vec2 at = (corner.position - frame.min) / frame.size();
            const Colour colour = lerp(bottom, top, at.y);
            vertices.push_back({element.placement.toScreen(corner.position), glm::mix(uv.min, uv.max, at),
                                colour.withAlpha(colour.a * corner.coverage)});
        }
        painter.addConvex(vertices);
    }
};

/// A rounded rectangle's outline, `inset` from its edge.
Polygon outlineOf(const Rect& rect, float radius, int steps, float inset, float coverage) {
    // An inset deeper than the shape collapses it onto its middle instead of turning it inside
    // out. A negative inset grows it.
    const Vec2 half = glm::max(rect.size() / 2.f - inset, Vec2(0));
    // The radius shrinks with the inset, so arcs share a centre: radius 10 at an inset of 4
    // becomes 6.
    radius = clamp(radius - inset, 0, std::min(half.x, half.y));
    Polygon outline;
    Vec2 quadrant(1, 1);
    for (int corner = 0; corner < 4; ++corner, quadrant = {-quadrant.y, quadrant.x}) {
        // Both ends of the arc are included, giving 4 * (steps + 1) corners whatever the inset,
        // even where they coincide. addBand pairs corners by index and relies on this.
        for (int step = 0; step <= steps; ++step) {
            const float angle = (corner + float(step) / steps) * pi / 2;
            outline.push_back(
                {rect.centre() + quadrant * (half - radius) + Vec2(std::cos(angle), std::sin(angle)) * radius,
                 coverage});
        }
    }
    return outline;
}

void paintShape(const Brush& brush, const Rect& rect) {
    const Image& image = brush.image;
    const glm::mat2& axes = brush.element.placement.axes;
    const bool upright = axes[0].y == 0 && axes[1].x == 0;
    // The determinant is the area in pixels of one square unit, so a determinant of 4 makes a
    // pixel half a unit.
    const float pixel = 1 / std::sqrt(std::abs(glm::determinant(axes)));  // units
    const float thinnest = std::min(rect.size().x, rect.size().y);
    // Straight edges need no smoothing, so one quad will do. Slivers of up to three pixels still
    // take the soft rim.
    if (image.cornerRadius <= 0 && image.outline <= 0 && upright && thinnest > 3 * pixel) return brush.addRect(rect);

    // This many steps keep an arc within a fifth of a pixel of true.
    const float radius = std::min(image.cornerRadius, thinnest / 2);
    // A radius of 16 pixels gives sqrt(16) * 1.25 = 5 steps to each corner.
    const int steps = std::clamp(int(std::ceil(std::sqrt(std::max(radius, 0.f) / pixel) * 1.25f)), 1, 24);
    const auto outline = [&](float inset, float coverage) { return outlineOf(rect, radius, steps, inset, coverage); };
    // Coverage is full half a pixel inside the edge and gone half a pixel outside, so the true
    // edge lies midway through the fade.
    const Polygon edge = outline(pixel / 2, 1);
    brush.addBand(outline(-pixel / 2, 0), edge);
    if (image.outline <= 0) return brush.add(edge);

    // At least a pixel, so that the inner edge cannot cross the outer one. At exactly one pixel
    // the two coincide and just the two fading rims remain.
    const float width = std::max(image.outline, pixel);
    const Polygon innerEdge = outline(width - pixel / 2, 1);
    brush.addBand(edge, innerEdge);
    brush.addBand(innerEdge, outline(width + pixel / 2, 0));
}

void paintIcon(Brush brush) {
    const Placement& placement = brush.element.placement;
    const float side = std::min(placement.rect.size().x, placement.rect.size().y);
    // Rounded to an even number, so that half the icon is a whole number of pixels: 25 units at
    // scale 1 make 26. The object's own scale is left out, so an icon that swells keeps using the
    // same glyph.
    const int pixels = std::clamp(int(std::round(side * Canvas::scale() / 2)) * 2, 2, largestIcon);
    const Atlas::Entry entry = brush.painter.atlas.glyph(iconGlyph(brush.image.sprite.icon), pixels);
    if (entry.box.size().x == 0) return;

    // Icons fill their em, which stands on the pen.
    const float pixel = pixels < largestIcon ? 1 / Canvas::scale() : side / pixels;
    Vec2 pen = placement.rect.centre() - pixels * pixel / 2;
    // Puts the bitmap's pixels exactly on the screen's.
    if (placement.onPixelGrid()) pen = placement.toLocal(glm::round(placement.toScreen(pen)));
    brush.frame = {pen + entry.box.min * pixel, pen + entry.box.max * pixel};
    brush.uv = entry.uv;
    brush.addRect(brush.frame);
}

float shareOfScreen(const Rect& pixels) {
    const Rect screen = screenPlacement().bounds();
    // Rectangles that do not meet give negative sizes. Without the floor, two of them would
    // multiply to a positive share.
    const Vec2 share = glm::max(intersection(pixels, screen).size(), 0.f) / screen.size();
    return share.x * share.y;
}

bool isSolidBlock(const Image& image, const Element& element) {
    // Whatever might let the scene beneath show through rules the image out. A turned rectangle
    // does too, since its bounds can cover the screen while its corners leave gaps.
    return image.sprite == Sprite() && image.cornerRadius <= 0 && image.outline <= 0 && image.fillAmount >= 1 &&
           (image.colour * element.tint).a >= 1 && image.lowerTint.a >= 1 && element.placement.onPixelGrid();
}

Rect fitted(const Texture& texture, Image::Fit fit, const Rect& rect) {
    if (fit == Image::Fit::Stretch || texture.width <= 0 || texture.height <= 0) return rect;
    const Vec2 size(texture.width, texture.height), ratio = rect.size() / size;
    const Vec2 half =
        size * (fit == Image::Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)) / 2.f;
    return {rect.centre() - half, rect.centre() + half};
}

}  // namespace

void paint(Painter& painter, const Image& image, const Element& element) {
    Rect rect = element.placement.rect;
    // Written as a negation so that a NaN amount also draws nothing.
    if (!(image.fillAmount > 0) || rect.size().x <= 0 || rect.size().y <= 0) return;
    const TexturePtr& texture = image.sprite.texture;
    const float share = shareOfScreen(element.visibleBounds());
    // All that was painted before is hidden, so it is dropped. This has to happen before the image
    // adds its own corners.
    if (share > 0.9999f && isSolidBlock(image, element)) painter.startAfresh(true);
    // Small plain shapes borrow a spot in the atlas, and so can share a batch with the text and
    // icons around them.
    const bool fromAtlas = !texture && (share < largeShape || !image.sprite.icon.empty());
    painter.use(fromAtlas ? painter.atlas.texture() : texture, element.clip);
    Brush brush{painter, image, element, rect, {painter.atlas.solidUv(), painter.atlas.solidUv()}, image.fillAmount};

    if (texture) {
        brush.frame = fitted(*texture, image.fit, rect);
        brush.uv = {Vec2(0), Vec2(1)};
        // With Cover the frame overhangs the rectangle, and this trims the shape while the picture
        // keeps its scale.
        rect = intersection(rect, brush.frame);
    } else if (!image.sprite.icon.empty()) {
        return paintIcon(brush);
    } else if (image.fill != Image::Fill::Radial && image.outline <= 0) {
        // A plain bar gets shorter rather than cut, and so keeps its rounded end.
        const int axis = image.fill == Image::Fill::Horizontal ? 0 : 1;
        // Leaves 1 in the brush, so that add() does not cut the shortened bar a second time. The
        // frame keeps its full size, so a vertical gradient stays where it was.
        rect.max[axis] = lerp(rect.min[axis], rect.max[axis], std::exchange(brush.amount, 1));
    }
    paintShape(brush, rect);
}

}  // namespace kerb::ui
