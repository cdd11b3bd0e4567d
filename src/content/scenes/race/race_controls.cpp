/*
 * Builds the on-screen controls of a race and connects them to the managers that read them. There
 * are two ways in, one for city vehicles, which brings a car panel and a bike panel, and one for
 * machines with their own button input. Both store their panel in scene.ui.PlayerControlPanel and
 * fill scene.ui.vehicleUI through the same dashboard, so a second call replaces what the first
 * stored. Panels are created inactive, and nothing here shows them.
 */
#include "content/scenes/race/race_scene.h"
#include "content/templates/driving_buttons.h"
#include "content/templates/driving_controls.h"
#include "content/templates/motorbike.h"
#include "content/templates/nitro_buttons.h"
#include "content/theme/touch_theme.h"
#include "engine/render/camera.h"
#include "kits/controls/actions.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/open_world_controls.h"
#include "race/framework/cameras/player_camera.h"
#include "race/framework/driving/mobile_controls.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/level/nitro_custom.h"
#include "race/framework/manager/race_manager.h"

namespace kerb {
namespace {

using namespace theme;
using namespace Pelto;

// At 6 a second a pedal goes from rest to full in a sixth of a second; steering takes a quarter.
constexpr float pedalRate = 6, steeringRate = 4;  // of their travel, a second
constexpr float restingView = 59;                 // degrees: a value that the nitro's steps of five come back to

/// A dial, the speed, the gear and the nitro, above the middle of the bottom edge.
void addDashboard(Object& parent, VehicleUI& dash) {
    constexpr float dial = 76;
    Object& plate = panel(parent, "Speed", {anchor::bottom, {0, bannerStrip.y + 12}, {420, 96}}, surfaceHud).object();
    Image& face = shape(plate, "Dial", {anchor::left, {12, 0}, Vec2(dial)}, text.withAlpha(0.5f), fullyRound);
    face.outline = 4;
    // The dash gets the empty group, not the tip. The tip is its child, set off to one side, so
    // turning the group swings the tip round the dial.
    dash.needle = group(face.object(), "Needle");
    shape(*dash.needle, "Tip", {anchor::left, {8, 0}, {dial / 2 - 5, 6}}, accent, fullyRound);

    dash.currentSpeed = label(plate, "", {anchor::topLeft, {104, -4}, {226, 66}}, Text::Readout, anchor::left);
    dash.currentSpeed->size = 52;
    dash.currentSpeed->wraps = false;
    dash.currentGear = label(plate, "", {anchor::topRight, {-18, -4}, {56, 66}}, Text::Readout);
    dash.currentGear->colour = accent;
    dash.nitroBar = bar(plate, "Nitro", {anchor::bottomRight, {-20, 12}, {296, 12}}, gem);
}

void addBikeControls(const RaceScene& scene) {
    Object& lens = *scene.ui.PlayerCamera;
    auto& camera = lens.add<BikeCamera>();
    camera.readsKeys = false;  // here the race's own buttons respawn and change the view
    // This camera shares its object with the PlayerCamera, so it starts disabled to keep the two
    // from both moving the lens.
    camera.setEnabled(false);
    scene.race.bikeCameraCustom = camera;
    addBikeSkidMarks();

    Object& controls = kerb::addBikeControls(scene.hud, camera);
    controls.setActive(false);
    // Both lookups are dereferenced untested, so the names must match those that the bike controls
    // give their buttons.
    controls.find("Reset")->setActive(false);
    Button& view = *controls.find("Camera")->get<Button>();
    view.shortcut = actions::camera;
    view.clicked.add(*lens.get<PlayerCamera>(), &PlayerCamera::SwitchCameras);
    scene.ui.PlayerControlPanel_bike = controls;
}

void widenViewWhileHeld(Button& nitro, const RaceScene& scene) {
    GameManager& level = scene.level;
    level.myPCamera = scene.ui.PlayerCamera;
    // Set before any press, because the nitro moves the view in steps and has to come back to this
    // value on release.
    level.lens()->fieldOfView = restingView;
    nitro.pressed.add(level, [&level](const PointerEvent&) { level.NitroBoosterDown(); });
    nitro.released.add(level, [&level](const PointerEvent&) { level.NitroBoosterUp(); });
}

}  // namespace

NitroCustom& addCityVehicleControls(const RaceScene& scene) {
    addBikeControls(scene);
    Zavik_MobileButtons& controls = addDrivingControls(scene.hud);
    // From here on the name hides theme's panel(), so a new plate has to be made in a helper, as
    // addDashboard() does.
    Object& panel = controls.object();
    panel.setActive(false);
    scene.ui.PlayerControlPanel = panel;
    addDashboard(panel, scene.ui.vehicleUI);
    iconButton(panel, "Steering", {anchor::topRight, {-margin, -margin - 240}, Vec2(104)}, "swap_horiz")
        .clicked.add(scene.level, &GameManager::ControlChanger);

    auto& nitro = panel.add<NitroCustom>();
    nitro.SpeedEffect = addSpeedLines(scene.level.lens()->object());
    fitNitroButton(nitro, controls);
    // Has to follow fitNitroButton(), since nitro_button is dereferenced here.
    holdForNitro(*nitro.nitro_button, nitro);
    return nitro;
}

void addMachineControls(const RaceScene& scene, bool sharedWithAi) {
    Object::create("Input Manager").add<InputManager>();
    // The two flags are always opposites: when the AI shares the machine, the player's control
    // starts off and the AI's forward drive starts on.
    scene.race.isPlayerControlActive = !sharedWithAi;
    scene.race.isActive_AiForward = sharedWithAi;

    Object& panel = group(scene.hud, "Machine Controls");
    panel.setActive(false);
    scene.ui.PlayerControlPanel = panel;
    addDashboard(panel, scene.ui.vehicleUI);

    using enum UIButton::ButtonAction;
    // Adds the input to the object that already holds the drawn button, and returns it so that the
    // caller can set takesOver.
    const auto bind = [](Button& button, UIButton::ButtonAction action, float rate = pedalRate) -> UIButton& {
        auto& input = button.object().add<UIButton>();
        input.buttonAction = action;
        input.inputSensitivity = rate;
        return input;
    };
    const DrivingButtons buttons = addDrivingButtons(panel);
    // The pedals and the two arrows take over from the AI when it shares the machine. The
    // handbrake, camera and nitro are bound without that.
    bind(buttons.gas, Accelerate).takesOver = sharedWithAi;
    bind(buttons.brake, Brake).takesOver = sharedWithAi;
    bind(buttons.left, SteerLeft, steeringRate).takesOver = sharedWithAi;
    bind(buttons.right, SteerRight, steeringRate).takesOver = sharedWithAi;
    bind(buttons.handbrake, Handbrake);
    bind(iconButton(panel, "Camera", hornPlace, "videocam", Style::Hud, actions::camera), SwitchCamera);
    Button& nitro = addNitroButton(panel);
    bind(nitro, Nitro);
    widenViewWhileHeld(nitro, scene);

    auto& manager = panel.add<MobileControlManager>();
    manager.touchPanel = group(panel, "Arrows");
    // Gathers the arrows under one parent so that the manager can treat them as a single panel.
    // Keeping the local pose preserves their offsets, and their inputs move with them.
    for (Button* arrow : {&buttons.left, &buttons.right})
        arrow->object().setParent(manager.touchPanel, Keep::LocalPose);
    manager.tiltPanel = picture(panel, "Tilt Hint", {anchor::bottomLeft, {90, 90}, Vec2(120)}, icon("screen_rotation"),
                                text.withAlpha(0.5f))
                            .object();
    // The hint starts hidden while the arrows stay active, so steering begins with the arrows.
    manager.tiltPanel->setActive(false);
    iconButton(panel, "Steering", {anchor::topRight, {-margin, -margin - 240}, Vec2(104)}, "swap_horiz")
        .clicked.add(manager, &MobileControlManager::SwitchSteering);
}

}  // namespace kerb
