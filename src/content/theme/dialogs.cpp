/*
 * Builds modal dialogs and short notices, both hidden at first and sprung up to size by PopIn each
 * time they are shown. A dialog is a dark full-screen root holding a card, and showing or hiding
 * that root shows or hides it all. Callers fill the returned body.
 */
#include "content/theme/theme.h"
#include "engine/time/easing.h"
#include "kits/controls/actions.h"

namespace kerb::theme {
namespace {

constexpr float titleHeight = 120, padding = 36;

/// Springs its object up to size whenever it appears, even while the game stands still.
class PopIn : public Component {
    static constexpr float duration = 0.22f, startScale = 0.86f;

    // Sets the small scale at once, so that no frame shows the object at full size before it
    // springs.
    void onEnable() override { show(age_ = 0); }
    void onLateFrame() override {
        // The step that passes the duration still calls show, which then sets the scale to exactly
        // 1; after that nothing is touched until the next showing.
        if (age_ < duration) show(age_ += time::realDelta());
    }
    void show(float age) {
        object().setLocalScale(
            Vec3(age < duration ? glm::mix(startScale, 1.f, eased(Ease::OutBack, age / duration)) : 1));
    }

    float age_ = 0;
};

}  // namespace

Dialog dialog(Object& parent, std::string name, std::string title, Vec2 size) {
    Object& root = panel(parent, std::move(name), fill(), rgb(0x04060a, 0.66f)).object();
    root.setActive(false);
    Image& card = shape(root, "Card", {.size = size}, rgb(0x1a202c, 0.98f), 32);
    card.lowerTint = colours::white.shaded(0.72f);
    card.object().add<PopIn>();
    Image& rim = card.object().add<Image>();
    rim.colour = text.withAlpha(0.1f);
    rim.cornerRadius = card.cornerRadius;
    rim.outline = 2;

    // The width gives up a close button's room on both sides, not just the right, to keep the
    // title in the middle.
    const Place heading{anchor::top, {0, -14}, {-2 * (touchTarget + 24), titleHeight - 28}, {1, 0}};
    Label& titleLabel = label(card.object(), std::move(title), heading, Text::Title);
    titleLabel.size = 72;
    shape(card.object(), "Rule", {anchor::top, {0, 14 - titleHeight}, {96, 6}}, accent, fullyRound);
    // On a card 800 units high the body is 636 high and starts 128 below the top, 16 under the
    // accent rule.
    const Place body{anchor::bottom, {0, padding}, {-2 * padding, -titleHeight - padding - 8}, {1, 1}};
    return {root, group(card.object(), "Body", body), titleLabel};
}

Button& Dialog::addCloseButton() const {
    // Goes on the card, the body's parent, so that it springs up with it.
    Button& close = iconButton(*body.parent(), "Close", {anchor::topRight, {-16, -14}, Vec2(touchTarget)}, "close",
                               Style::Plain, actions::back);
    close.clicked.add(root, [&shown = root] { shown.setActive(false); });
    return close;
}

Label& notice(Object& parent, std::string name, std::string text) {
    Object& pill = shape(parent, std::move(name), {.size = {880, 84}}, surface, fullyRound).object();
    UiRect& rect = *pill.get<UiRect>();
    // Only the anchors move. An anchor given in the Place would have moved the pivot too.
    rect.anchorMin = rect.anchorMax = anchor::top;
    rect.anchoredPosition.y = -190;  // below the read-outs along the top edge
    pill.setActive(false);
    pill.add<PopIn>();
    Label& line = label(pill, std::move(text), {.size = {-72, -8}, .stretch = {1, 1}});
    line.font = Font::Bold;
    return line;
}

}  // namespace kerb::theme
