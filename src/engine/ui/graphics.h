#pragma once

#include "engine/render/texture.h"
#include "engine/ui/ui_rect.h"

namespace kerb {

/// Something drawn in its object's `UiRect`. Any field may change at any time.
class Graphic : public EngineComponent {
public:
    Colour colour;
    bool blocksTouches = false;  // keeps touches from whatever lies beneath
};

/// What an image shows: a texture, an icon by its name in the icon font, or nothing for a plain shape.
struct Sprite {
    TexturePtr texture;
    std::string icon;

    bool operator==(const Sprite&) const = default;
};

/// A name that the icon font lacks is a fault.
Sprite icon(std::string name);

class Image : public Graphic {
public:
    enum class Fill { Horizontal, Vertical, Radial };
    enum class Fit { Stretch, Inside, Cover };

    Sprite sprite;
    Fit fit = Fit::Inside;
    float cornerRadius = 0;  // half the size makes a disc
    float outline = 0;       // above 0, only a rim of this width is drawn
    Colour lowerTint;        // multiplies the colour towards the bottom edge
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
};

enum class Font { Body, Bold, Display };

/// UTF-8 text. It wraps at its rectangle's width and shrinks rather than overflow.
class Label : public Graphic {
public:
    std::string text;
    Font font = Font::Body;
    float size = 36;
    Vec2 alignment{0.5f};
    bool wraps = true;
    bool shadow = false;  // for text that stands on the scene itself
};

}  // namespace kerb
