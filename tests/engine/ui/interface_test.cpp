/*
 * Plays through the touch interface as a player would, with fingers, keys, a gamepad and typed
 * text, and checks what the controls report and what is drawn. Input is fed or scripted first and
 * takes effect as frames run, after which a test reads the control, the touch state or the clicks
 * string that logged buttons write to. The last tests look at the overlay built from the same
 * controls: its batches, its vertices and whether it hides the whole screen.
 */
#include "content/theme/touch_theme.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "kits/controls/actions.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

using namespace theme;

class Interface : public EngineTest {
protected:
    // The frame lets the interface see this change before the next one, so a stroke is a press and
    // a release in separate frames.
    void key(Key which, bool down) {
        input::feed::key(which, down);
        frame();
    }
    void stroke(Key which) {
        key(which, true);
        key(which, false);
    }
    Button& logged(Button& button) {
        // The name is copied when the button is logged, so a later rename does not show in clicks.
        button.clicked.add([this, name = button.object().name] { clicks += name + ' '; });
        return button;
    }

    Object& screen = canvas("Screen");
    std::string clicks;
};

// Offsets are measured from the anchor, so the one at the right edge needs a negative x to lie on
// the screen.
constexpr Place left{anchor::left, {100, 0}, {300, 120}}, middle{.size = {300, 120}},
    right{anchor::right, {-100, 0}, {300, 120}};

TEST_F(Interface, AnchorsHoldOnAScreenOfAnotherShapeAndStacksCloseTheirGaps) {
    Object& row = stack(screen, "Row", {anchor::topRight, {-20, -20}, {600, 100}}, 0, 10);
    const UiRect& first = *group(row, "First", {.size = {100, 100}}).get<UiRect>();
    Object& second = group(row, "Second", {.size = {200, 100}});
    game.engine().resize({960, 720});  // half scale, with room to spare above and below
    // At half scale the margin of 20 takes 10, Second takes 100 and the gap takes 5, so First ends
    // 115 short of the right edge. The top edge is 720 - 10 = 710.
    EXPECT_TRUE(near({first.screenRect().max, 0}, {960 - 115, 710, 0}));
    second.setActive(false);
    EXPECT_TRUE(near({first.screenRect().max, 0}, {950, 710, 0}));
}

TEST_F(Interface, FingersWorkTogetherAndAControlThatHidesLetsGo) {
    joystick(screen);
    Button& gas = pedal(screen, "Gas", right, "expand_less");
    gas.object().add<AxisButton>("Throttle");
    lookPad(screen);
    play("hold Gas\n hold Joystick\n drag Joystick 200 0");
    EXPECT_NEAR(touch::axis("Horizontal"), 1, 0.01f);
    EXPECT_TRUE(touch::held("Throttle"));
    play("hold Look\n drag Look 0 80");
    EXPECT_GT(touch::axis("Camera Y"), 0);
    // The look axis reports movement and not position, so a finger that rests reads 0 one frame
    // later.
    frame();
    EXPECT_EQ(touch::axis("Camera Y"), 0);

    int releases = 0;
    gas.released.add([&](auto&) { ++releases; });
    gas.object().setActive(false);
    // Hiding the pedal has already released it, so lifting the finger must not count a second
    // time.
    play("release Gas\n release Joystick");
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(touch::axis("Horizontal") + touch::axis("Throttle"), 0);
}

TEST_F(Interface, AKeyThatClosesADialogPressesNothingBeneathIt) {
    logged(button(screen, "Quit", left)).shortcut = actions::back;
    Button& held = holdButton(screen, "Held", right, "close", actions::back);
    const Dialog note = dialog(screen, "Note", "Note", {800, 500});
    logged(note.addCloseButton());
    note.root.setActive(true);
    key(Key::Escape, true);
    // Escape is still down after the dialog has closed, and that same press must not pass on to
    // Quit or Held, which share the shortcut.
    wait(0.1f);
    EXPECT_EQ(clicks, "Close ");
    EXPECT_FALSE(held.held());

    held.object().setActive(false);
    key(Key::Escape, false);
    // A fresh stroke, after the old press has ended, reaches Quit.
    stroke(Key::Escape);
    EXPECT_EQ(clicks, "Close Quit ");
}

TEST_F(Interface, AHeldKeyFindsAPedalThatAppearsAndLosesOneThatIsCovered) {
    // The key goes down before the pedal exists, so the pedal has to look at whether it is down
    // and not wait for a new press.
    key(Key::W, true);
    Button& gas = pedal(screen, "Gas", right, "expand_less", actions::gas);
    frame();
    EXPECT_TRUE(gas.held());
    Object& pause = dialog(screen, "Pause", "Pause", {800, 500}).root;
    pause.setActive(true);
    frame();
    EXPECT_FALSE(gas.held());
    pause.setActive(false);
    frame();
    // W was never let go, so the pedal takes hold again once the dialog is gone.
    EXPECT_TRUE(gas.held());
}

TEST_F(Interface, DraggingARowScrollsItsListInsteadOfClicking) {
    ScrollView& rows = list(screen, "Rows", {.size = {400, 400}});
    // Eight rows of 120 need at least 960 in a view of 400, so the last one starts out of reach.
    for (int i = 0; i < 8; ++i) logged(button(rows.content->object(), "Row" + std::to_string(i), middle));
    EXPECT_FALSE(canTouch("Row7"));
    play("drag Row2 0 600\n wait 1\n tap Row7");
    // Row2 is missing, because a press that turns into a drag no longer clicks.
    EXPECT_EQ(clicks, "Row7 ");
    // However far the drag went, the list comes to rest with its bottom edge on that of the view.
    EXPECT_NEAR(rows.content->screenRect().min.y, rows.get<UiRect>()->screenRect().min.y, 1);
}

TEST_F(Interface, AGamepadWorksAMenuButNotTheButtonsOfPlay) {
    for (const auto& [name, place] : {std::pair("Left", left), {"Middle", middle}, {"Right", right}})
        logged(button(screen, name, place));
    for (const Key step : {Key::PadDown, Key::PadRight, Key::PadA}) stroke(step);
    EXPECT_EQ(clicks, "Right ");

    // With a control of play on the screen, the pad must neither move the choice nor press it.
    pedal(screen, "Gas", {anchor::bottom, {}, {170, 250}}, "expand_less", actions::gas);
    for (const Key step : {Key::LeftStickLeft, Key::PadA}) stroke(step);
    EXPECT_EQ(clicks, "Right ");
}

TEST_F(Interface, SettingsControlsTakeTheirValuesFromThePlayer) {
    Slider& volume = slider(screen, "Volume", left);
    Dropdown& level = dropdown(screen, "Level", middle, {"Low", "High"});
    InputField& name = inputField(screen, "Name", right);
    name.maxLength = 3;
    // The drag is longer than the slider is wide, so the value has to stop at 1.
    play("drag Volume 500 0\n tap Level\n tap High\n tap Name");
    input::feed::text("Zoë!");
    frame();
    EXPECT_EQ(volume.value(), 1);
    EXPECT_EQ(level.value(), 1);
    // The limit counts characters and not bytes: these three take four bytes in UTF-8.
    EXPECT_EQ(name.label->text, "Zoë");
    // Has to remove both bytes of the last letter together.
    stroke(Key::Backspace);
    EXPECT_EQ(name.label->text, "Zo");
}

TEST_F(Interface, LongTextStaysInItsBoxAndEverythingSharesOneBatch) {
    Button& crowded =
        button(screen, "Far too many words for so small a button, by any measure", middle, Style::Plain, "home");
    const Overlay& overlay = ui::buildOverlay();
    EXPECT_EQ(overlay.batches.size(), 1u);
    // The label has 45 characters besides its spaces, at four vertices each, so none may be
    // dropped to make it fit.
    EXPECT_GT(overlay.vertices.size(), 4 * 45u);
    // Grown by 1 on each side to leave room for rounding.
    const Rect box = crowded.get<UiRect>()->screenRect().inset(-1);
    EXPECT_TRUE(
        std::ranges::all_of(overlay.vertices, [&](const auto& vertex) { return box.contains(vertex.position); }));
}

TEST_F(Interface, OnlyASolidPanelOverTheWholeScreenSparesWhatLiesBeneath) {
    button(screen, "Beneath", middle);
    Image& cover = panel(screen, "Cover", fill(), colours::black);
    EXPECT_TRUE(ui::buildOverlay().opaque);
    // One quad, the cover itself: the button beneath it adds no vertices.
    EXPECT_EQ(ui::buildOverlay().vertices.size(), 4u);
    cover.colour.a = 0.9f;
    EXPECT_FALSE(ui::buildOverlay().opaque);
    cover.colour.a = 1;
    // Opaque again but moved by 10, the cover leaves a strip of the screen bare.
    cover.get<UiRect>()->anchoredPosition.x += 10;
    EXPECT_FALSE(ui::buildOverlay().opaque);
}

TEST_F(Interface, AnUnknownIconIsAFault) {
    icon("no_such_icon");
    expectedFaults = 1;
}

}  // namespace
}  // namespace kerb
