#include "content/templates/driving_controls.h"

#include "content/theme/touch_theme.h"
#include "engine/render/camera.h"
#include "kits/controls/actions.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/vehicles/chase_camera.h"
#include "openworld/vehicles/open_world_controls.h"

namespace kerb {
namespace {

using namespace theme;

constexpr float edge = 48;  // thumbs do not reach right into a corner
constexpr float arrowSide = 220, wheelSide = 420;

Zavik_UISteeringWheelController_Mivo& addSteeringWheel(Object& parent) {
    constexpr float rim = 46, hub = 120;
    constexpr Colour leather = rgb(0x11151d, 0.62f), trim = text.withAlpha(0.45f);
    Object& area = group(parent, "Steering Wheel", {anchor::bottomLeft, {edge, edge}, Vec2(wheelSide)});
    area.add<Control>();

    Object& wheel = group(area, "Wheel");
    constexpr float spoke = (wheelSide - hub) / 2 - rim + 4;
    shape(wheel, "Left Spoke", {anchor::left, {rim - 2, 0}, {spoke, 44}}, leather, 0);
    shape(wheel, "Right Spoke", {anchor::right, {2 - rim, 0}, {spoke, 44}}, leather, 0);
    shape(wheel, "Lower Spoke", {anchor::bottom, {0, rim - 2}, {52, spoke}}, leather, 0);
    shape(wheel, "Rim", fill(), leather, fullyRound).outline = rim;
    shape(wheel, "Hub", {.size = Vec2(hub)}, leather, fullyRound);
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

/// The controls that both kinds of car have.
template <class Controls, class Pedal> Controls& addControls(Object& parent) {
    Object& root = group(parent, "Driving Controls");
    auto& controls = root.add<Controls>();
    const auto driving = [](Button& button) -> Pedal& { return button.object().add<Pedal>(); };
    const auto arrowAt = [](float x) { return Place{anchor::bottomLeft, {x, edge}, Vec2(arrowSide)}; };

    controls.leftButton = driving(holdButton(root, "Left", arrowAt(edge), "chevron_left", actions::steerLeft));
    controls.rightButton =
        driving(holdButton(root, "Right", arrowAt(edge + arrowSide + 32), "chevron_right", actions::steerRight));
    controls.steeringWheel = addSteeringWheel(root);

    controls.gasButton = driving(
        pedal(root, "Gas", {anchor::bottomRight, {-edge, edge}, {180, 290}}, "keyboard_double_arrow_up", actions::gas));
    controls.brakeButton = driving(pedal(root, "Brake", {anchor::bottomRight, {-edge - 212, edge}, {220, 180}},
                                         "keyboard_double_arrow_down", actions::brake));
    controls.handbrakeButton = driving(holdButton(
        root, "Handbrake", {anchor::bottomRight, {-edge - 204, 256}, Vec2(132)}, "local_parking", actions::handbrake));
    controls.headLightsButton = driving(
        holdButton(root, "Horn", {anchor::bottomRight, {-edge - 364, 256}, Vec2(104)}, "campaign", actions::horn));
    return controls;
}

/// A hidden line of praise above the speed, with its sign.
Label& addFeat(Object& parent, std::string name, float y) {
    Object& plate = shape(parent, std::move(name), {anchor::top, {0, y}, {520, 64}}, surfaceHud, fullyRound).object();
    plate.setActive(false);
    Label& line = label(plate, "", fill(8), Text::Heading);
    line.colour = accent;
    return line;
}

void addCityReadouts(Zavik_MobileButtons& controls) {
    Object& root = controls.object();
    controls.isOpenWorld = true;
    controls.DriftText = addFeat(root, "Drift", -210);
    controls.InAirText = addFeat(root, "Air", -284);

    Object& plate = panel(root, "Speed", {anchor::bottom, {0, bannerStrip.y + 12}, {400, 96}}, surfaceHud).object();
    controls.SpeedText = label(plate, "0 KM/H", {anchor::topLeft, {22, -4}, {190, 68}}, Text::Readout, anchor::left);
    controls.SpeedText->size = 56;
    controls.SpeedText->wraps = false;
    controls.SpeedImageFiller = bar(plate, "Speed Bar", {anchor::bottom, {0, 12}, {356, 10}});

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
    Object& lens = root.addChild("Camera");
    lens.tag = tags::mainCamera;
    chase.thisCam = lens.add<Camera>();
    chase.thisCam->sees = layers::visible;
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
    iconButton(root, "Camera", {anchor::bottomRight, {-edge - 364, 388}, Vec2(104)}, "videocam", Style::Hud,
               actions::camera)
        .clicked.add(controls, &Zavik_MobileButtons::ChangeCamera);
    if (inCity) addCityReadouts(controls);
    return controls;
}

Zavik_MobileButtons_Mivo& addHighwayControls(Object& parent) {
    auto& controls = addControls<Zavik_MobileButtons_Mivo, Zavik_UIController_Mivo>(parent);
    Button& nos = holdButton(controls.object(), "NOS", {anchor::bottomRight, {-52, 380}, Vec2(140)},
                             "local_fire_department", actions::boost);
    controls.NOSButton = nos.object().add<Zavik_UIController_Mivo>();
    return controls;
}

}  // namespace kerb
