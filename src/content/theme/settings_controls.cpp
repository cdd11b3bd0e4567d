// Switches, sliders, lists and the like.
#include "content/sounds/interface_sounds.h"
#include "content/theme/theme.h"
#include "engine/scene/template.h"
#include "kits/controls/actions.h"

namespace kerb::theme {
namespace {

constexpr float padding = 24;

/// A control of any class on a raised face.
template <class Kind> Kind& field(Object& parent, std::string name, const Place& place) {
    // Kind needs `image` and `sound` members. The caller adds its own text and marks to the face.
    Image& face = shape(parent, std::move(name), place, surfaceRaised);
    Kind& control = face.object().add<Kind>();
    control.image = face;
    control.sound = sounds::click();
    return control;
}

Label& fieldText(Object& field, std::string text, float roomOnRight) {
    // The text starts 24 units in and stops 24 plus roomOnRight short of the right edge. A toggle
    // asks for 116, which ends the text 12 units before its switch; a dropdown asks for 48, which
    // ends it 4 before the arrow.
    return label(field, std::move(text), {anchor::left, {padding, 0}, {-2 * padding - roomOnRight, -8}, {1, 1}},
                 Text::Body, anchor::left);
}

Object& switchFace(Object& toggle, std::string name, Colour colour, Vec2 knobSide) {
    Object& track =
        shape(toggle, std::move(name), {anchor::right, {-padding, 0}, {104, 56}}, colour, fullyRound).object();
    // The knob's pivot follows its anchor, so the offset is a margin from that end: 6 units, the
    // same as a knob of 44 leaves above and below in a track of 56.
    shape(track, "Knob", {knobSide, {knobSide == anchor::left ? 6 : -6, 0}, Vec2(44)}, text, fullyRound);
    return track;
}

/// The options open on a canvas of their own, so that no list clips them and no sibling hides them.
void offerOptions(Dropdown& dropdown) {
    constexpr float rowHeight = 84, gap = 6, mostRows = 6.5f;
    const Construction construction;
    Object& root = canvas("Options", order::notices);
    // As a child of the dropdown, the open list goes away with it.
    root.setParent(dropdown.object(), Keep::LocalPose);
    // Covers the screen behind the card, so a touch anywhere outside the choices closes them, as
    // does the back shortcut.
    Image& shade = panel(root, "Dismiss", fill(), colours::black.withAlpha(0.6f));
    Button& dismiss = shade.object().add<Button>();
    dismiss.shortcut = actions::back;
    dismiss.clicked.add(root, [&root] { root.destroy(); });

    // The rectangle is in screen pixels, so it is divided by the canvas scale below before it is
    // mixed with sizes in canvas units.
    const Rect box = dropdown.get<UiRect>()->screenRect();
    // Three options make a card of 3 * 90 + 6 = 276 units. Beyond six the height stops at 591, and
    // the row cut in half shows that the list scrolls.
    const Vec2 size(box.size().x / Canvas::scale(),
                    std::min(float(dropdown.options.size()), mostRows) * (rowHeight + gap) + gap);
    const Vec2 wanted = box.centre() / Canvas::scale() - size / 2.f;
    // Centred on the dropdown first, then pushed back inside the screen's margins when the
    // dropdown is near an edge.
    const Vec2 corner = glm::clamp(wanted, Vec2(margin), root.get<UiRect>()->extent() - size - margin);
    Object& card = panel(root, "Card", {anchor::bottomLeft, corner, size}, surface.withAlpha(1)).object();
    Object& rows = list(card, "Choices", fill(gap), 1, gap).content->object();
    for (int index = 0; const std::string& option : dropdown.options) {
        const Style style = index == dropdown.value() ? Style::Primary : Style::Plain;
        button(rows, option, {.size = {0, rowHeight}, .stretch = {1, 0}}, style)
            .clicked.add(root, [&root, &dropdown, index] {
                root.destroy();
                dropdown.setValue(index);
            });
        ++index;
    }
}

}  // namespace

Toggle& toggle(Object& parent, std::string text, const Place& place) {
    Toggle& toggle = field<Toggle>(parent, text, place);
    fieldText(toggle.object(), std::move(text), 116);
    // Both marks are complete switches in the same spot, differing in colour and in the side of
    // the knob.
    toggle.onMark = switchFace(toggle.object(), "On", accent, anchor::right);
    toggle.offMark = switchFace(toggle.object(), "Off", groove, anchor::left);
    // Comes last, when both marks are there to show the starting state.
    toggle.setOn(false);
    return toggle;
}

Slider& slider(Object& parent, std::string name, const Place& place, float min, float max) {
    constexpr float knobSide = 48;
    Slider& slider = group(parent, std::move(name), place).add<Slider>();
    slider.min = min;
    slider.max = max;
    // The track is shorter than the slider by one knob, so at either end the knob's outer half
    // still fits: a slider of 400 has a track of 352, with 24 to spare at each end.
    slider.fill = bar(slider.object(), "Track", {.size = {-knobSide, 14}, .stretch = {1, 0}});
    // bar() returns the fill, whose parent is the track. The handle goes on the track, after the
    // fill, to be drawn over it.
    slider.handle =
        shape(*slider.fill->object().parent(), "Handle", {.size = Vec2(knobSide)}, text, fullyRound).get<UiRect>();
    return slider;
}

Dropdown& dropdown(Object& parent, std::string name, const Place& place, std::vector<std::string> options) {
    Dropdown& dropdown = field<Dropdown>(parent, std::move(name), place);
    // Shows the first option, or nothing for an empty list. It has to read the options before the
    // next line moves them away.
    dropdown.caption = fieldText(dropdown.object(), options.empty() ? "" : options.front(), 48);
    dropdown.options = std::move(options);
    picture(dropdown.object(), "Arrow", {anchor::right, {-padding / 2, 0}, Vec2(56)}, icon("expand_more"), accent);
    dropdown.clicked.add(dropdown, [&dropdown] { offerOptions(dropdown); });
    return dropdown;
}

InputField& inputField(Object& parent, std::string name, const Place& place) {
    InputField& input = field<InputField>(parent, std::move(name), place);
    input.label = fieldText(input.object(), "", 0);
    input.label->wraps = false;
    return input;
}

ScrollView& list(Object& parent, std::string name, const Place& place, int columns, float spacing) {
    ScrollView& view = group(parent, std::move(name), place).add<ScrollView>();
    view.get<UiRect>()->clipsChildren = true;
    // Zero columns means a single strip that scrolls sideways; any other count scrolls up and
    // down.
    view.horizontal = columns == 0;
    view.vertical = !view.horizontal;
    // The content is pinned to the start of the scrolling axis and fills the other one. Its length
    // comes from fitsContent below, so the zero sizes here are only a beginning.
    const Place start = view.vertical ? Place{anchor::top, {}, {}, {1, 0}} : Place{anchor::left, {}, {}, {0, 1}};
    Object& content = stack(view.object(), "Content", start, columns, spacing);
    content.get<Stack>()->fitsContent = true;
    view.content = content.get<UiRect>();
    return view;
}

}  // namespace kerb::theme
