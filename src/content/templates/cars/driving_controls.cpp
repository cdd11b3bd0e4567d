/*
 * Lays out the touch controls for driving and builds the chase camera. A shared template creates
 * the pedals, steering buttons, horn and steering wheel, with the component types chosen by the
 * caller, and stores them in the fields of the controls component. The open-world version then
 * adds a joystick, keyboard input, a camera button and, in the city, readouts; the highway version
 * adds nitro and a gear lever. The steering wheel and the joystick start hidden, so the arrow
 * buttons are what shows at first.
 */
#include "content/templates/driving_controls.h"

#include "content/templates/driving_buttons.h"
#include "engine/render/camera.h"
#include "kits/controls/actions.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_controls.h"
#include "vehicle/dashboard.h"

namespace kerb {
namespace {

using namespace theme;

constexpr float wheelSide = 420;

Zavik_UISteeringWheelController_Mivo& addSteeringWheel(Object& parent) {
    constexpr float rim = 46, hub = 120;
    constexpr Colour leather = rgb(0x11151d, 0.62f), trim = text.withAlpha(0.45f);
    // The area takes the touches and stays put; what is drawn goes into a child, which can turn
    // without turning the area.
    Object& area = group(parent, "Steering Wheel", {anchor::bottomLeft, Vec2(thumbEdge), Vec2(wheelSide)});
    area.add<Control>();

    Object& wheel = group(area, "Wheel");
    // The space between hub and rim is (420 - 120) / 2 - 46 = 104. The extra 4 tucks each spoke 2
    // under the rim and 2 under the hub, so that no gap shows.
    constexpr float spoke = (wheelSide - hub) / 2 - rim + 4;
    shape(wheel, "Left Spoke", {anchor::left, {rim - 2, 0}, {spoke, 44}}, leather, 0);
    shape(wheel, "Right Spoke", {anchor::right, {2 - rim, 0}, {spoke, 44}}, leather, 0);
    shape(wheel, "Lower Spoke", {anchor::bottom, {0, rim - 2}, {52, spoke}}, leather, 0);
    shape(wheel, "Rim", fill(), leather, fullyRound).outline = rim;
    shape(wheel, "Hub", {.size = Vec2(hub)}, leather, fullyRound);
    // Insets of 0, 43 and 150 put thin rings on the outer edge of the rim, on its inner edge and
    // around the hub.
    for (const float inset : {0.f, rim - 3, (wheelSide - hub) / 2}) {
        shape(wheel, "Trim", fill(inset), trim, fullyRound).outline = 3;
    }
    shape(wheel, "Top Mark", {anchor::top, {0, -5}, {22, rim - 10}}, accent, 6);

    auto& controller = area.add<Zavik_UISteeringWheelController_Mivo>();
    controller.steeringWheelTexture = wheel;
    controller.steeringWheelMaximumsteerAngle = 130;  // full lock without a second grab
    controller.steeringWheelResetPosSpeed = 12;
    area.setActive(false);
    return controller;
}

Object& addGearLever(Object& parent) {
    Object& lever =
        shape(parent, "Gear", {anchor::bottomRight, {-thumbEdge, 544}, {240, touchTarget}}, surfaceHud).object();
    lever.add<Zavik_UIDashboardButton_Mivo>(Zavik_UIDashboardButton_Mivo::ButtonType::Gear);
    // Three whole-number stops, 0 to 2, one for each letter above.
    Slider& notches = slider(lever, "Gear Lever", {anchor::centre, {0, -16}, {216, touchTarget}}, 0, 2);
    notches.wholeNumbers = true;
    // `std::exchange` hands out the old x and stores the next, so the letters land at -84, 0 and
    // 84.
    for (float x = -84; const char* letter : {"D", "N", "R"}) {
        label(lever, letter, {anchor::top, {std::exchange(x, x + 84), -4}, {48, 34}}, Text::Caption).colour = text;
    }
    return lever;
}

/// The controls that both kinds of car have.
template <class Controls, class Pedal> Controls& addControls(Object& parent) {
    Object& root = group(parent, "Driving Controls");
    auto& controls = root.add<Controls>();
    // Gives a plain button the `Pedal` component that this kind of controls expects, and returns
    // that component for the field.
    const auto driving = [](Button& button) -> Pedal& { return button.object().add<Pedal>(); };
    const DrivingButtons buttons = addDrivingButtons(root);
    controls.leftButton = driving(buttons.left);
    controls.rightButton = driving(buttons.right);
    controls.gasButton = driving(buttons.gas);
    controls.brakeButton = driving(buttons.brake);
    controls.handbrakeButton = driving(buttons.handbrake);
    // Note that the field called `headLightsButton` holds the horn, which is a hold button bound
    // to the horn action.
    controls.headLightsButton = driving(holdButton(root, "Horn", hornPlace, "campaign", actions::horn));
    controls.steeringWheel = addSteeringWheel(root);
    return controls;
}

/// A hidden line of praise above the speed, with its sign.
Label& addFeat(Object& parent, std::string name, float y) {
    // The plate is what is hidden, but the label inside is what is returned: to show the line,
    // activate the label's parent.
    Object& plate = shape(parent, std::move(name), {anchor::top, {0, y}, {520, 64}}, surfaceHud, fullyRound).object();
    plate.setActive(false);
    Label& line = label(plate, "", fill(8), Text::Heading);
    line.colour = accent;
    return line;
}

void addCityReadouts(Zavik_MobileButtons& controls) {
    Object& root = controls.object();
    controls.isOpenWorld = true;
    // The plates are 64 high and 74 apart, which leaves 10 between them.
    controls.DriftText = addFeat(root, "Drift", -210);
    controls.InAirText = addFeat(root, "Air", -284);

    const SpeedPlate speed = addSpeedPlate(root);
    Object& plate = speed.root;
    controls.SpeedText = speed.text;
    controls.SpeedImageFiller = speed.bar;

    // Slots count from the right: 0, 1 and 2 lie 20, 74 and 128 from the edge, so icons of 44 have
    // gaps of 10.
    const auto addLamp = [&](std::string name, int slot, std::string sign) -> Image& {
        return picture(plate, std::move(name), {anchor::topRight, {-20 - 54 * slot, -16}, Vec2(44)},
                       icon(std::move(sign)));
    };
    controls.BrakeImage = addLamp("Brake Lamp", 0, "error_outline");
    controls.InAirImage = addLamp("Air Lamp", 1, "flight_takeoff");
    controls.DriftImage = addLamp("Drift Lamp", 2, "gesture");
}

}  // namespace

Zavik_Camera& buildChaseCamera(std::string name) {
    Object& root = Object::create(std::move(name));
    auto& chase = root.add<Zavik_Camera>();
    // The lens is a child of the chase object, so it can be shifted or turned on its own while its
    // parent follows the car. The main camera tag goes on the lens, where the Camera component is.
    Object& lens = root.addChild("Camera");
    lens.tag = tags::mainCamera;
    chase.thisCam = lens.add<Camera>();
    chase.thisCam->sees = layers::visible;
    // Starts at the lower end of the chase camera's range.
    chase.thisCam->fieldOfView = chase.TPSMinimumFOV;
    chase.thisCam->nearClip = 0.25f;
    return chase;
}

Zavik_MobileButtons& addDrivingControls(Object& parent, bool inCity) {
    auto& controls = addControls<Zavik_MobileButtons, Zavik_UIController>(parent);
    Object& root = controls.object();
    root.add<Zavik_V3_Keyboard_Inputs>();
    controls.joystick = joystick(root, "Horizontal", "Steering Stick Y").object();
    controls.joystick->setActive(false);
    iconButton(root, "Camera", cameraPlace, "videocam", Style::Hud, actions::camera)
        .clicked.add(controls, &Zavik_MobileButtons::ChangeCamera);
    // Outside the city the fields for speed, drift and air time stay unset, and so does
    // `isOpenWorld`.
    if (inCity) addCityReadouts(controls);
    return controls;
}

Zavik_MobileButtons_Mivo& addHighwayControls(Object& parent) {
    auto& controls = addControls<Zavik_MobileButtons_Mivo, Zavik_UIController_Mivo>(parent);
    // Nitro is an ordinary button that gets the same pedal component as the others; the gear lever
    // is handed over as a whole object.
    Button& nos = addNitroButton(controls.object());
    controls.NOSButton = nos.object().add<Zavik_UIController_Mivo>();
    controls.gearButton = addGearLever(controls.object());
    return controls;
}

}  // namespace kerb
