/*
 * Connects the player's touch controls and read-outs to a `BikeCamera`, which passes the input on
 * to the bike it follows. The buttons do not talk to the bike themselves: each press or release
 * makes a handler read the buttons again and send the camera the resulting state. The camera must
 * therefore exist before its controls are added. Skid marks are a separate scene object, made
 * along with the camera or alone.
 */
#include "content/templates/drivable_car.h"
#include "content/templates/driving_buttons.h"
#include "content/templates/driving_controls.h"
#include "content/templates/motorbike.h"
#include "engine/input/input.h"
#include "kits/controls/actions.h"
#include "openworld/vehicles/bike_camera.h"
#include "openworld/vehicles/bike_parts.h"
#include "openworld/vehicles/chase_camera.h"

namespace kerb {
namespace {

using namespace theme;

/// Calls `changed` whenever one of the buttons goes down or up.
void watch(BikeCamera& camera, std::initializer_list<Button*> buttons, const std::function<void()>& changed) {
    // The handler is not told which button changed, so it has to read all those it cares about.
    // Each event keeps its own copy of `changed`, since the parameter is gone once this returns.
    for (Button* button : buttons) {
        for (auto* event : {&button->pressed, &button->released}) {
            event->add(camera, [changed](const PointerEvent&) { changed(); });
        }
    }
}

void addReadouts(Object& root, BikeCamera::BikeUIClass& readouts) {
    const SpeedPlate plate = addSpeedPlate(root);
    readouts.speedText = plate.text;
    readouts.SpeedBarFiller = plate.bar;
    // The bar spans 22 to 130 units from the plate's right edge and the sign starts at 136, a gap
    // of 6. Both are centred 38 below the top.
    picture(plate.root, "Nitro Sign", {anchor::topRight, {-136, -20}, Vec2(36)}, icon("local_fire_department"), gem);
    readouts.barShiftGUI = bar(plate.root, "Nitro Bar", {anchor::topRight, {-22, -29}, {108, 18}}, gem);
}

}  // namespace

void addBikeSkidMarks() {
    Object& marks = Object::create("Bike Skid Marks");
    addSkidMarkRenderer(marks);
    marks.add<Skidmarks>().markWidth = 0.16f;
}

BikeCamera& buildBikeCamera(std::string name) {
    // Makes a new set of marks at each call, so a scene that uses this camera should not call
    // `addBikeSkidMarks` as well.
    addBikeSkidMarks();
    Zavik_Camera& chase = buildChaseCamera(std::move(name));
    chase.TPSDistance = 5.4f, chase.TPSHeight = 1.6f, chase.TPSPitchAngle = 13;
    chase.TPSMinimumFOV = 60, chase.TPSMaximumFOV = 74;  // as the bike camera has it
    auto& camera = chase.object().add<BikeCamera>();
    camera.BikeUsingZavikCam = chase;
    return camera;
}

Object& addBikeControls(Object& parent, BikeCamera& camera) {
    Object& root = group(parent, "Bike Controls");
    const DrivingButtons buttons = addDrivingButtons(root);
    Button& nitro = addNitroButton(root);
    addReadouts(root, camera.BikeUI);
    camera.keyGate = buttons.gas;

    watch(camera, {&buttons.left, &buttons.right}, [&camera, buttons] {
        // A stick presses these too, but steers more finely by its axis.
        const bool byKeys = input::held(actions::steerLeft) || input::held(actions::steerRight);
        // Left alone gives -1, right alone 1, and both together cancel to 0.
        camera.BikeSteer(byKeys ? 0 : float(buttons.right.held()) - float(buttons.left.held()));
    });
    watch(camera, {&buttons.gas, &buttons.brake}, [&camera, buttons] {
        // The brake wins: with both held, forward is off and back is -1. Letting go of the brake
        // while the gas is still down brings forward back.
        camera.BikeAccelForward(buttons.gas.held() && !buttons.brake.held());
        camera.BikeAccelBack(buttons.brake.held() ? -1 : 0);
        camera.CheckMobileInputAccel(buttons.gas.held() || buttons.brake.held());
    });
    watch(camera, {&buttons.handbrake}, [&camera, buttons] { camera.BikeHandBrake(buttons.handbrake.held()); });
    watch(camera, {&nitro}, [&camera, &nitro] { camera.BikeShift(nitro.held()); });

    iconButton(root, "Reset", hornPlace, "restart_alt", Style::Hud, actions::respawn)
        .clicked.add(camera, &BikeCamera::RestBike);
    // No shortcut: the camera reads that key itself, and would switch twice.
    iconButton(root, "Camera", cameraPlace, "videocam").clicked.add(camera, &BikeCamera::CameraSwitch);
    return root;
}

}  // namespace kerb
