// The look that every panel and HUD shares. Layouts are in units of a 1920 × 1080 canvas.
#pragma once

#include "engine/ui/controls.h"

namespace kerb::theme {

inline constexpr Colour accent = rgb(0xffb020);
inline constexpr Colour text = rgb(0xffffff);
inline constexpr Colour textMuted = rgb(0xaab3c2);
inline constexpr Colour textOnAccent = rgb(0x1a1408);
inline constexpr Colour surface = rgb(0x11151d, 0.88f);
inline constexpr Colour surfaceRaised = rgb(0x2a3140, 0.92f);
inline constexpr Colour surfaceHud = rgb(0x11151d, 0.5f);
inline constexpr Colour groove = rgb(0x707c92, 0.35f);  // the empty part of a bar or a switch
inline constexpr Colour good = rgb(0x4cd97b), bad = rgb(0xff5347), gem = rgb(0x55d2ff);

inline constexpr float margin = 32;       // from the screen's edge
inline constexpr float touchTarget = 96;  // the least size of anything to tap
inline constexpr float cornerRadius = 22, fullyRound = 1e4f;

// Ad banners may lie on any scene, side by side at the middle of the bottom edge: keep that strip clear.
inline constexpr Vec2 bannerStrip{720, 64};

/// `Canvas::order`, from the back.
namespace order {
inline constexpr int hud = 0, map = 10, panels = 20, notices = 30, loading = 40, banners = 50, ads = 60;
inline constexpr int messages = 15;  // that come and go in play: under any panel, which one must never hide
}  // namespace order

namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

/// Where an element goes: its own `anchor` point lies `offset` (x right, y up) from the parent's same point.
struct Place {
    Vec2 anchor{0.5f};
    Vec2 offset;
    Vec2 size;
    Vec2 stretch;  // 1 on an axis adds the parent's extent to `size`
};

/// The whole parent, less `inset` all round.
constexpr Place fill(float inset = 0) { return {anchor::centre, {0, 0}, {-2 * inset, -2 * inset}, {1, 1}}; }

enum class Text { Title, Heading, Body, Caption, Readout };
enum class Style { Primary, Plain, Hud };

// Each adds a child to `parent` and returns the component that rules talk to. A control's object name,
// or else its text, is how scripts find it.

Object& canvas(std::string name, int order = order::hud);
Object& group(Object& parent, std::string name, const Place& place = fill());
/// A group that lines its children up from the place's anchor; 0 columns make one row.
Object& stack(Object& parent, std::string name, const Place& place, int columns = 1, float spacing = 16);
/// A plain patch of colour that touches pass through.
Image& shape(Object& parent, std::string name, const Place& place, Colour colour, float radius = cornerRadius);
/// Unless it is as clear as `surfaceHud`, it keeps touches and keys from the controls that it hides.
Image& panel(Object& parent, std::string name, const Place& place, Colour colour = surface);
Image& picture(Object& parent, std::string name, const Place& place, Sprite sprite, Colour colour = text);
Label& label(Object& parent, std::string text, const Place& place, Text style = Text::Body,
             Vec2 alignment = anchor::centre);
/// A track with a fill; returns the fill.
Image& bar(Object& parent, std::string name, const Place& place, Colour colour = accent);
Sprite coinSprite();
Sprite gemSprite();
/// A pill with a picture and a number; returns the number.
Label& counter(Object& parent, std::string name, const Place& place, Sprite sprite);

/// A button with a face and nothing on it yet, for rows and cards.
Button& blankButton(Object& parent, std::string name, const Place& place, Style style = Style::Plain);
/// Named after its text, which is its first `Label`. It clicks audibly.
Button& button(Object& parent, std::string text, const Place& place, Style style = Style::Plain, std::string icon = {});
/// Round. `image` is the icon. With a `shortcut`, it shows its key while the player is on a keyboard.
Button& iconButton(Object& parent, std::string name, const Place& place, std::string icon, Style style = Style::Hud,
                   std::string shortcut = {});
/// A word across the foot of a round button, for a sign that does not explain itself.
void addCaption(Button& button, std::string text);
Toggle& toggle(Object& parent, std::string text, const Place& place);
Slider& slider(Object& parent, std::string name, const Place& place, float min = 0, float max = 1);
Dropdown& dropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options);
InputField& inputField(Object& parent, std::string name, const Place& place);
/// Add rows to its `content`, which stacks them and grows to fit.
ScrollView& list(Object& parent, std::string name, const Place& place, int columns = 1, float spacing = 12);

/// A titled card over a dimmed screen that takes every touch. It starts hidden.
struct Dialog {
    Object& root;  // show and hide this
    Object& body;  // the card below its title
    Label& title;

    /// Adds the corner button named "Close", which hides the dialog.
    Button& addCloseButton() const;
};
Dialog dialog(Object& parent, std::string name, std::string title, Vec2 size);

/// A line of news at the top of the screen, hidden at first. The label's parent is the object to show.
Label& notice(Object& parent, std::string name, std::string text = {});

/// The cover that a scene shows while it leaves: pictures in turn, a tip and a spinner. It starts hidden.
Object& loadingPanel(Object& parent, std::string name = "LoadingPanel");

}  // namespace kerb::theme
