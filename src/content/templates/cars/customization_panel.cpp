// The layout of the tuning menu.
#include "content/models/fleet.h"
#include "content/templates/driving_controls.h"
#include "content/theme/theme.h"
#include "vehicle/customization_menu.h"

namespace kerb {
namespace {

using namespace theme;
using Menu = Zavik_CustomizerExample_Mivo;

constexpr float pageWidth = 680, railWidth = 230, gap = 12;
constexpr float top = 140, bottom = 96;  // left to the scene's own heading and to the banners
// No width of its own plus a horizontal stretch of 1 makes a row as wide as its parent, while the
// height stays fixed at one touch target.
constexpr Place row{.size = {0, touchTarget}, .stretch = {1, 0}};

// The bounds and starting value of a slider. With two numbers the slider starts at its minimum, so
// {-12, 12} starts at -12; a third number sets the start, so {0, 1, 0.8f} starts at 0.8.
struct Range {
    float least, most, first = least;
};

/// One scrolling page of controls, each wired to a handler of the menu.
class Page {
public:
    // Builds the hidden panel and its entry in the rail. `root` is an output: callers pass the
    // menu's own field for that page, which then refers to the new panel. The Page object itself
    // is just a helper on the stack and is gone once its page is filled, so handlers must not hold
    // on to it.
    Page(Menu& menu, Object& rail, const std::string& title, Ref<Object>& root) : menu_(menu) {
        // The panel's right edge lies left of the rail by one gap. A vertical stretch of 1 with a
        // height of -top - bottom, here -236, makes it as tall as its parent less the two reserved
        // strips.
        const Place place{anchor::topRight, {-margin - railWidth - gap, -top}, {pageWidth, -top - bottom}, {0, 1}};
        root = panel(menu.object(), title + " Page", place).object();
        root->setActive(false);
        rows_ = list(*root, title + " List", fill(16), 1, 8).content->object();
        // The handler captures `root` by value, so it keeps its own Ref to the panel; that is why
        // the panel has to be assigned above before the button is wired.
        button(rail, title, row).clicked.add(menu, [&menu, root] { menu.OpenMenu(*root); });
    }

    // The starting value is set inside bareSlider, before the handler is wired, so building the
    // menu does not send that value to the handler.
    Slider& slider(const std::string& name, Range range, void (Menu::*handler)(const Slider&)) {
        Slider& slider = bareSlider(name, range);
        wire(slider.changed, slider, handler);
        return slider;
    }

    Toggle& toggle(const std::string& name, void (Menu::*handler)(const Toggle&)) {
        Toggle& toggle = theme::toggle(*rows_, name, row);
        wire(toggle.changed, toggle, handler);
        return toggle;
    }

    // Wired to `submitted` and not to a change event, so a half-typed number does not reach the
    // handler.
    InputField& number(const std::string& name, void (Menu::*handler)(InputField&)) {
        InputField& field = inputField(captioned(name), name, controlPlace);
        field.maxLength = 6;
        wire(field.submitted, field, handler);
        return field;
    }

    Dropdown& choice(const std::string& name, std::vector<std::string> options,
                     void (Menu::*handler)(const Dropdown&)) {
        Dropdown& list = dropdown(captioned(name), name, controlPlace, std::move(options));
        wire(list.changed, list, handler);
        return list;
    }

    // Three sliders from 0 to 1, starting at 1 and so at white. They are wired with the picker as
    // the source in place of themselves, so that whichever one moves, the handler receives the
    // whole colour.
    void colour(const std::string& name, void (Menu::*handler)(const ColorPickerBySliders&)) {
        auto& picker = rows_->add<ColorPickerBySliders>();
        const auto channel = [&](const std::string& hue, Colour tint) -> Slider& {
            Slider& slider = bareSlider(name + " " + hue, {0, 1, 1});
            slider.fill->colour = tint;
            wire(slider.changed, picker, handler);
            return slider;
        };
        picker.redSlider = channel("red", bad);
        picker.greenSlider = channel("green", good);
        picker.blueSlider = channel("blue", gem);
    }

private:
    static constexpr Place controlPlace{anchor::right, {}, {300, touchTarget}};

    // Joins a control's event to a member function of the menu. The event's own argument is
    // ignored and the handler is given the control, from which it reads the state. The capture
    // names the menu directly because capturing `this` would leave a dangling Page; `source` is
    // held by reference and must live as long as the event can fire.
    template <class Changed, class Source, class Handler> void wire(Changed& changed, Source& source, Handler handler) {
        changed.add(menu_, [&menu = menu_, &source, handler](const auto&) { (menu.*handler)(source); });
    }

    // The caption takes the left of the row; the caller puts its control at the right end of the
    // returned line.
    Object& captioned(const std::string& name) {
        Object& line = group(*rows_, name + " Row", row);
        label(line, name, {anchor::left, {24, 0}, {230, 88}}, Text::Body, anchor::left).size = 32;
        return line;
    }

    // A slider with its value printed beside it but no handler yet, so that the caller can choose
    // what the handler receives. The slider stops 110 short of the row's right edge, which leaves
    // the space for the number.
    Slider& bareSlider(const std::string& name, Range range) {
        Object& line = captioned(name);
        Slider& slider =
            theme::slider(line, name, {anchor::right, {-110, 0}, {290, touchTarget}}, range.least, range.most);
        slider.setValue(range.first);
        Label& value = label(line, "", {anchor::right, {-12, 0}, {100, 60}}, Text::Caption, anchor::right);
        value.wraps = false;
        // The label starts empty; the reader on the same object is given the slider whose value it
        // is to show.
        auto& reader = value.object().add<Zavik_UISliderTextReader_Mivo>();
        reader.slider = slider;
        return slider;
    }

    Menu& menu_;
    Ref<Object> rows_;
};

void addWheelsPage(Menu& menu, Object& rail) {
    // Height alone names a starting value, 0.55; the other sliders built from these ranges start
    // at their minimum.
    constexpr Range camber{-12, 12}, travel{0.05f, 0.4f}, height{0.1f, 0.9f, 0.55f};
    constexpr Range spring{10000, 100000}, damper{1000, 10000};
    Page page(menu, rail, "Wheels", menu.wheelsMenu);
    // The value is an index into the rims. Both ends of a range can be reached, hence the last
    // index and not the count, and whole numbers keep the slider from stopping between two rims.
    page.slider("Rims", {0, fleet::rimCount - 1}, &Menu::ChangeWheelsBySlider).wholeNumbers = true;
    menu.frontCamber = page.slider("Front camber", camber, &Menu::SetFrontCambersBySlider);
    menu.rearCamber = page.slider("Rear camber", camber, &Menu::SetRearCambersBySlider);
    // The two height sliders are not stored in the menu, unlike the camber, travel, spring and
    // damper sliders, so the menu has no field through which to move them.
    page.slider("Front height", height, &Menu::SetFrontSuspensionTargetsBySlider);
    page.slider("Rear height", height, &Menu::SetRearSuspensionTargetsBySlider);
    menu.frontSuspensionDistances = page.slider("Front travel", travel, &Menu::SetFrontSuspensionDistancesBySlider);
    menu.rearSuspensionDistances = page.slider("Rear travel", travel, &Menu::SetRearSuspensionDistancesBySlider);
    menu.frontSuspensionSprings = page.slider("Front springs", spring, &Menu::SetFrontSuspensionsSpringForceBySlider);
    menu.rearSuspensionSprings = page.slider("Rear springs", spring, &Menu::SetRearSuspensionsSpringForceBySlider);
    menu.frontSuspensionDampers = page.slider("Front dampers", damper, &Menu::SetFrontSuspensionsSpringDamperBySlider);
    menu.rearSuspensionDampers = page.slider("Rear dampers", damper, &Menu::SetRearSuspensionsSpringDamperBySlider);
}

void addEnginePage(Menu& menu, Object& rail) {
    Page page(menu, rail, "Engine", menu.configurationMenu);
    menu.maxSpeed = page.number("Top speed", &Menu::SetMaximumSpeedByInputField);
    menu.maxTorque = page.number("Torque", &Menu::SetMaximumTorqueByInputField);
    menu.maxBrake = page.number("Brakes", &Menu::SetMaximumBrakeByInputField);
    menu.drivetrainMode =
        page.choice("Drivetrain", {"FWD", "RWD", "AWD", "BIASED"}, &Menu::SetDriveTrainModeByDropdown);
    menu.gearShiftingThreshold = page.slider("Shift point", {0.5f, 0.95f}, &Menu::SetGearShiftingThresholdBySlider);
    menu.clutchThreshold = page.slider("Clutch", {0.1f, 0.9f}, &Menu::SetClutchThresholdBySlider);
    menu.transmission = page.toggle("Automatic gears", &Menu::SetTransmission);
    menu.NOS = page.toggle("Nitrous", &Menu::SetNOSByToggle);
    menu.turbo = page.toggle("Turbocharger", &Menu::SetTurboByToggle);
    menu.exhaustFlame = page.toggle("Backfires", &Menu::SetExhaustFlameByToggle);
    menu.revLimiter = page.toggle("Rev limiter", &Menu::SetRevLimiterByToggle);
    menu.clutchMargin = page.toggle("Launch control", &Menu::SetClutchMarginByToggle);
}

void addAidsPage(Menu& menu, Object& rail) {
    Page page(menu, rail, "Aids", menu.steeringAssistancesMenu);
    menu.ABS = page.toggle("Anti-lock brakes", &Menu::SetABS);
    menu.TCS = page.toggle("Traction control", &Menu::SetTCS);
    menu.ESP = page.toggle("Stability control", &Menu::SetESP);
    menu.SH = page.toggle("Steering helper", &Menu::SetSH);
    // Not kept in a field either, so its starting 0.8 is written here.
    page.slider("Helper strength", {0, 1, 0.8f}, &Menu::SetSHStrength);
    menu.steeringSensitivity = page.toggle("Gentle steering", &Menu::SetSteeringSensitivityByToggle);
}

void addColoursPage(Menu& menu, Object& rail) {
    Page page(menu, rail, "Colours", menu.colorsMenu);
    page.colour("Lamp", &Menu::SetHeadlightColorByColorPicker);
    page.colour("Smoke", &Menu::SetSmokeColorByColorPicker);
    // These two switch the previews and have no field in the menu; their state reaches it through
    // the handler alone.
    page.toggle("Show smoke", &Menu::TogglePreviewSmokeByToggle);
    page.toggle("Show flames", &Menu::TogglePreviewExhaustFlameByToggle);
}

}  // namespace

Zavik_CustomizerExample_Mivo& addCustomizationMenu(Object& parent) {
    auto& menu = group(parent, "Customization").add<Menu>();
    // The height is that of seven buttons with six gaps: four that open pages and three for
    // repair, load and save. Another button in the rail needs both factors raised.
    const Place place{anchor::topRight, {-margin, -top}, {railWidth, 7 * touchTarget + 6 * gap}};
    Object& rail = stack(menu.object(), "Pages", place, 1, gap);
    // Each of these calls also adds a button to the rail, so their order is the order of the
    // buttons, with the three actions after them.
    addWheelsPage(menu, rail);
    addEnginePage(menu, rail);
    addAidsPage(menu, rail);
    addColoursPage(menu, rail);
    button(rail, "Repair", row, Style::Plain, "build").clicked.add(menu, &Menu::RepairCar);
    button(rail, "Load", row, Style::Plain, "restore").clicked.add(menu, &Menu::LoadStats);
    button(rail, "Save", row, Style::Primary, "save").clicked.add(menu, &Menu::SaveStats);
    return menu;
}

}  // namespace kerb
