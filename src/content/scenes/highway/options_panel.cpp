// The layout of the pause menu and the options.
#include "content/scenes/highway/panels.h"
#include "engine/platform/preferences.h"
#include "highway/options.h"
#include "highway/panel_sounds.h"
#include "kits/controls/actions.h"
#include "services/ad_pacing.h"
#include "vehicle/shared_asset.h"
#include "vehicle/touch_controls.h"

namespace kerb::highway {
namespace {

using namespace theme;

// Of the 1120 units the caption takes 250 and leaves 870, so three buttons of 278 (834 together)
// fit with 36 to spare for gaps.
constexpr float rowWidth = 1120, captionWidth = 250;

/// A captioned row for three choices.
Object& addRow(Object& rows, const std::string& caption) {
    Object& row = group(rows, caption, {.size = {rowWidth, 110}});
    label(row, caption, {anchor::left, {}, {captionWidth, 80}}, Text::Heading, anchor::left);
    return stack(row, "Choices", {anchor::left, {captionWidth, 0}, {rowWidth - captionWidth, 110}}, 0);
}

/// What lights up is a strip along the button's foot.
template <class Option> Option& addOption(Object& row, std::string name) {
    // `Option` must be a component with an `OnClick` method that a click can call. It sits on the
    // button's own object, and the button's image is pointed at the strip, so whatever works
    // through that image changes the strip and not the button's face.
    Button& choice = button(row, std::move(name), {.size = {278, 104}});
    choice.image = shape(choice.object(), "Lamp", {anchor::bottom, {0, 9}, {150, 8}}, groove, fullyRound);
    auto& option = choice.object().add<Option>();
    choice.clicked.add(option, &Option::OnClick);
    return option;
}

// Without `controls` the row ends after its two options, since the wheel can only be switched on a
// car's controls.
void addSteering(Object& rows, Ref<Zavik_MobileButtons_Mivo> controls) {
    using Type = Mivo_Controller_Type::controllerType;
    Object& row = addRow(rows, "Steering");
    addOption<Mivo_Controller_Type>(row, "Buttons")._controllerType = Type::keypad;
    addOption<Mivo_Controller_Type>(row, "Tilt")._controllerType = Type::accelerometer;
    if (!controls) return;

    constexpr int wheelController = 2;
    // Gathered before the toggle exists, so the list holds just the two options above, whatever
    // the toggle itself is built from.
    const auto choices = row.getAllInChildren<Button>();
    Toggle& wheel = toggle(row, "Wheel", {.size = {278, 104}});
    // The stored state is set before the handler is attached, so showing it can't switch the
    // controller.
    wheel.setOn(requiredAsset<CustomZavikSettings>().useSteeringWheelForSteering);
    wheel.changed.add([controls](bool on) {
        // Turning the wheel off falls back to the steering type in the preferences, read at that
        // moment and not when the panel was built.
        controls->ChangeController(on ? wheelController : prefs::getInt(Mivo_Controller_Type::key));
    });
    // Picking either option takes the wheel off. The lambda keeps a reference to the toggle in the
    // row, not to a local object.
    for (const Ref<Button>& choice : choices) choice->clicked.add(wheel, [&wheel] { wheel.setOn(false); });
}

}  // namespace

// Makes no close button, so the caller adds one that suits the way it shows the dialog, as
// addPauseMenu does.
Dialog addOptions(Object& screen, Ref<Zavik_MobileButtons_Mivo> controls) {
    using Level = Mivo_GraphicsLevel::graphicsLevel;
    const Dialog options = dialog(screen, "Options Menu", "Options", {rowWidth + 72, 560});
    Object& rows = stack(options.body, "Rows", fill(), 1, 18);
    addSteering(rows, controls);

    Object& graphics = addRow(rows, "Graphics");
    // The level is written once the component has been added, so its constructor can't rely on it.
    addOption<Mivo_GraphicsLevel>(graphics, "Low")._graphicsLevel = Level::Low;
    addOption<Mivo_GraphicsLevel>(graphics, "Medium")._graphicsLevel = Level::Medium;
    addOption<Mivo_GraphicsLevel>(graphics, "High")._graphicsLevel = Level::High;

    Object& effects = addRow(rows, "Effects");
    addOption<Mivo_ImageEffects_LensFlare>(effects, "Flares");
    addOption<Mivo_ImageEffects_Lights>(effects, "Headlights");
    addOption<Mivo_ImageEffects_Bloom>(effects, "Bloom");
    return options;
}

void addPauseMenu(Object& screen, Mivo_OptionsHandler& options, Zavik_MobileButtons_Mivo& controls) {
    const Dialog paused = dialog(screen, "Pause Menu", "Paused", {620, 680});
    options.pausedMenu = paused.root;
    // The handler gets the root and, apart from it, the frame around the body, so it can treat the
    // two separately.
    options.pausedButtons = paused.body.parent();
    paused.root.add<ResumeAdsManager>();

    constexpr Place row{.size = {500, 108}};
    Object& buttons = stack(paused.body, "Buttons", fill());
    Button& resume = button(buttons, "Resume", row, Style::Primary, "play_arrow");
    resume.shortcut = actions::pause;
    resume.clicked.add(options, &Mivo_OptionsHandler::ResumeGame);
    Button& restart = button(buttons, "Restart", row, Style::Plain, "replay");
    restart.shortcut = actions::respawn;
    restart.clicked.add(options, &Mivo_OptionsHandler::RestartGame);
    // A lambda, because OptionsMenu takes a flag and the other handlers take nothing.
    button(buttons, "Options", row, Style::Plain, "settings").clicked.add(options, [&options] {
        options.OptionsMenu(true);
    });
    Button& leave = button(buttons, "Main Menu", row, Style::Plain, "home");
    leave.shortcut = actions::map;
    leave.clicked.add(options, &Mivo_OptionsHandler::MainMenu);

    // The dialog goes onto `screen` and not into the pause menu, so neither is nested in the
    // other.
    const Dialog choices = addOptions(screen, controls);
    options.optionsMenu = choices.root;
    choices.addCloseButton().clicked.add(options, [&options] { options.OptionsMenu(false); });
}

// Call it once the panels are built, as buttons added later are not visited.
void giveClickSounds(Object& screen) {
    for (const Ref<Button>& button : screen.getAllInChildren<Button>(Search::All)) {
        // Taking the sound out of the button leaves one source for the click. Buttons without a
        // sound stay silent, and a second call finds nothing left to replace.
        if (std::exchange(button->sound, nullptr)) button->object().add<Mivo_ButtonSound>();
    }
}

}  // namespace kerb::highway
