/*
 * Lays out and draws the basic pieces from which the rest of the theme is built. Most calls form a
 * chain: group turns a Place into a UiRect, picture adds an image to it, shape rounds that, and
 * panel chooses the corners and whether touches pass. Labels, bars and counters start from the
 * same chain, so a change in group moves them all. The coin and gem are painted by formula and
 * cached under a key.
 */
#include "content/theme/theme.h"

#include "engine/scene/resources.h"

namespace kerb::theme {
namespace {

constexpr float hidingAlpha = 0.6f;  // a panel this opaque hides what lies beneath it
constexpr int tokenPixels = 96;

struct TextLook {
    Font font;
    float size;
    Colour colour;
    bool shadow = false;
};

TextLook lookOf(Text style) {
    switch (style) {
        case Text::Title: return {Font::Display, 84, text, true};
        case Text::Heading: return {Font::Display, 54, text};
        case Text::Body: return {Font::Body, 36, text};
        case Text::Caption: return {Font::Body, 28, textMuted};
        case Text::Readout: return {Font::Bold, 42, text, true};
    }
    // Reached only by a value outside the enum; each named style returns above.
    return {};
}

/// Whether a place runs from one edge of the screen to the other, where round corners would leave gaps.
bool reachesScreenEdge(const Object& parent, const Place& place) {
    for (const int axis : {0, 1}) {
        // Size is added to the stretched span, so a negative one is an inset: full stretch with
        // size 0 reaches the edges, with -40 it stops 20 units short on each side if centred.
        bool spans = place.stretch[axis] == 1 && place.size[axis] >= 0;
        // Each ancestor below the canvas must span this axis as well. One without a UiRect is
        // passed over, and a parent that is itself a canvas ends the walk at once.
        for (const Object* above = &parent; spans && above && !above->get<Canvas>(); above = above->parent().get()) {
            const Ref<UiRect> rect = above->get<UiRect>();
            spans = !rect || (rect->anchorMax[axis] - rect->anchorMin[axis] == 1 && rect->size[axis] >= 0);
        }
        // One axis is enough, so a band across the screen also gets square corners.
        if (spans) return true;
    }
    return false;
}

/// 1 inside a shape and 0 outside, smoothed over a pixel, from the distance within its edge.
float inside(float depth) { return clamp01(depth * tokenPixels / 2 + 0.5f); }

Sprite token(std::string_view key, Colour (*paint)(Vec2 fromMiddle)) {
    // The painter runs only when the key is not cached yet, so each key must stay with one
    // painter.
    return {resources::cached(key, [paint] {
        const TexturePtr texture =
            paintTexture(tokenPixels, tokenPixels, [paint](Vec2 uv) { return paint(uv * 2.f - 1.f); });
        texture->mipmaps = true;
        return texture;
    })};
}

Colour paintCoin(Vec2 p) {
    // Light comes from the upper left: (-0.5, 0.5) gives 0.83, and the opposite point 0.17.
    const float radius = length(p), light = 0.5f + (p.y - p.x) / 3;
    Colour colour = lerp(rgb(0xe08a00), rgb(0xffe680), light);
    // The inner disc shades the opposite way to the ring around it, which makes it look sunken.
    colour = lerp(colour, lerp(rgb(0xffc82e), rgb(0xd98700), light), inside(0.74f - radius));
    // A five-pointed star: fold the angle into half a point, and test against that point's edge.
    const float angle = pingPong(std::atan2(p.x, p.y), pi / 5);
    // With the angle folded into 0 to 36 degrees, the star's edge lies at 0.22 / sin(0.41) = 0.55
    // from the middle at a tip and about 0.26 in a notch. Angle 0 is straight up, so one tip
    // points there.
    colour = lerp(colour, rgb(0xfff3b8), inside(0.22f - radius * std::sin(angle + 0.41f)));
    return colour.withAlpha(inside(0.96f - radius));
}

Colour paintGem(Vec2 p) {
    constexpr float girdle = 0.3f, table = 0.76f, point = -0.88f;
    const bool crown = p.y > girdle;
    // The gem narrows from 0.96 at the girdle to 0.52 at the flat top, and to nothing at the lower
    // point. Halfway down the lower part, at y = -0.29, it is 0.48.
    const float halfWidth =
        crown ? lerp(0.96f, 0.52f, inverseLerp(girdle, table, p.y)) : 0.96f * (p.y - point) / (girdle - point);
    // The floor avoids dividing by zero at the point and by a negative width below it.
    const float across = p.x / std::max(halfWidth, 0.01f);
    const float facet = across < -0.36f ? 0.45f : across < 0.36f ? 0.25f : 0;
    const Colour colour = lerp(rgb(0x1691e0), rgb(0xd9f7ff), facet + (crown ? 0.4f : 0));
    // The factor turns a sideways distance into roughly the distance square to the slanted edges,
    // whose true factors are about 0.72 above the girdle and 0.78 below. Under the point the width
    // is negative, so the result is clear.
    return colour.withAlpha(inside(std::min((halfWidth - std::abs(p.x)) * 0.75f, table - p.y)));
}

}  // namespace

Object& canvas(std::string name, int order) {
    Object& root = Object::create(std::move(name));
    root.add<UiRect>();
    root.add<Canvas>(order);
    return root;
}

Object& group(Object& parent, std::string name, const Place& place) {
    Object& object = parent.addChild(std::move(name));
    UiRect& rect = object.add<UiRect>();
    // A stretched span keeps to its anchor: at 0.5 with a stretch of 0.62 it runs from 0.19 to
    // 0.81, while a stretch of 1 runs from 0 to 1 for any anchor.
    rect.anchorMin = place.anchor * (1.f - place.stretch);
    rect.anchorMax = rect.anchorMin + place.stretch;
    // The pivot is the anchor, so offsets are measured from the edge or corner that the place
    // names.
    rect.pivot = place.anchor;
    rect.anchoredPosition = place.offset;
    rect.size = place.size;
    return object;
}

Object& stack(Object& parent, std::string name, const Place& place, int columns, float spacing) {
    Object& object = group(parent, std::move(name), place);
    Stack& stack = object.add<Stack>();
    stack.columns = columns;
    stack.spacing = Vec2(spacing);
    stack.alignment = place.anchor;
    return object;
}

Image& shape(Object& parent, std::string name, const Place& place, Colour colour, float radius) {
    Image& image = picture(parent, std::move(name), place, {}, colour);
    image.cornerRadius = radius;
    return image;
}

Image& panel(Object& parent, std::string name, const Place& place, Colour colour) {
    Image& image = shape(parent, std::move(name), place, colour, reachesScreenEdge(parent, place) ? 0 : cornerRadius);
    // Fainter panels let touches through to what can still be seen beneath, so lowering a panel's
    // alpha below the limit also changes what it blocks.
    image.blocksTouches = colour.a >= hidingAlpha;
    return image;
}

Image& picture(Object& parent, std::string name, const Place& place, Sprite sprite, Colour colour) {
    Image& image = group(parent, std::move(name), place).add<Image>();
    image.sprite = std::move(sprite);
    image.colour = colour;
    return image;
}

Label& label(Object& parent, std::string text, const Place& place, Text style, Vec2 alignment) {
    const TextLook look = lookOf(style);
    Label& label = group(parent, "Label", place).add<Label>();
    label.text = std::move(text);
    label.font = look.font;
    label.size = look.size;
    label.colour = look.colour;
    label.shadow = look.shadow;
    label.alignment = alignment;
    return label;
}

Image& bar(Object& parent, std::string name, const Place& place, Colour colour) {
    Image& track = shape(parent, std::move(name), place, groove, fullyRound);
    Image& level = shape(track.object(), "Fill", fill(), colour, fullyRound);
    level.lowerTint = colours::white.shaded(0.85f);
    // Returns the level, not the track; a caller that wants the track takes the level's parent, as
    // slider does.
    return level;
}

Sprite coinSprite() { return token("Theme/Coin", paintCoin); }
Sprite gemSprite() { return token("Theme/Gem", paintGem); }

Label& counter(Object& parent, std::string name, const Place& place, Sprite sprite) {
    // A place without a height of its own falls back to 72, and the icon, gaps and digits are all
    // scaled from that.
    const float height = place.size.y > 0 ? place.size.y : 72;
    Object& pill = shape(parent, std::move(name), place, surface.withAlpha(0.7f), fullyRound).object();
    picture(pill, "Icon", {anchor::left, {height * 0.13f, 0}, Vec2(height * 0.74f)}, std::move(sprite));
    // At a height of 72 the number starts 72 units in, past the icon's end at about 63, and stops
    // 26 short of the right edge.
    Label& number =
        label(pill, "0", {anchor::left, {height, 0}, {-height * 1.36f, 0}, {1, 1}}, Text::Readout, anchor::right);
    number.size = height * 0.52f;
    number.wraps = number.shadow = false;
    return number;
}

}  // namespace kerb::theme
