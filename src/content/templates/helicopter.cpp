/*
 * Assembles the flyable helicopter, and separately its camera and touch controls.
 * `buildHelicopter` first builds the visible model, then uses that model's measurements and rotors
 * for the colliders, the door trigger, the pilot's seat and the HelicopterController that ties
 * them together. The three parts are not connected here: the caller points the camera at the
 * helicopter and wires the buttons to the controller.
 */
#include "content/templates/helicopter.h"

#include "content/sounds/rotor_sound.h"
#include "content/templates/seating.h"
#include "content/templates/vehicle_sound.h"
#include "content/theme/touch_theme.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "kits/camera_rig/camera_rig.h"
#include "kits/controls/actions.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/vehicles/helicopter.h"

namespace kerb {
namespace {

RigidBody& addBody(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model) {
    // Two boxes, one for the hull and one for the cabin, follow the shape more closely than a
    // single box round both would.
    for (const Bounds& box : {model.hull, model.cabin}) root.add<BoxCollider>(box.size(), box.centre());
    auto& body = root.add<RigidBody>(vehicle.mass);
    body.drag = 0.9f;
    body.angularDrag = 2.2f;
    // Set by hand, as is the inertia below, so that the handling does not shift with the size of
    // the colliders.
    body.setCentreOfMass({0, 0.6f, 0.2f});
    body.setInertia(Vec3(3, 1, 3) * vehicle.mass);  // light in yaw, which is all that torque steers
    root.add<RotorDrag>();
    return body;
}

Object& addDoorTrigger(Object& root, const fleet::Model& model) {
    // Stands 1 m outside the hull on the negative x side, level with the seat.
    Object& trigger = root.addChild("HeliTrigger", {model.hull.min.x - 1, 0.1f, model.seat.z});
    trigger.tag = tags::heliTrigger;
    trigger.setLayer(layers::trigger);
    // The box's offset undoes the trigger's own: with the hull's edge at -1.2 the trigger stands
    // at x = -2.2 and the box is shifted by 2.2, back to the middle. Its 7 m width then reaches
    // 3.5 m to either side.
    trigger.add<BoxCollider>(Vec3(7, 2.5f, 4.5f), Vec3(1 - model.hull.min.x, 1, 0)).asTrigger();  // both doors
    return trigger;
}

}  // namespace

void buildHelicopter(Object& root) {
    const fleet::Vehicle& vehicle = fleet::special(fleet::Special::Helicopter);
    root.setLayer(layers::vehicle);
    const fleet::Model model = fleet::build(root, vehicle);

    auto& controller = root.add<HelicopterController>();
    controller.HelicopterModel = addBody(root, vehicle, model);
    controller.MainRotorController = model.mainRotor->add<HeliRotorController>(HeliRotorController::Axis::Y);
    controller.SubRotorController = model.tailRotor->add<HeliRotorController>(HeliRotorController::Axis::X);
    controller.HelicopterSound = addVehicleLoop(root, rotorSound(), 0.7f, {18, 140});
    controller.MyEnterTrigger = addDoorTrigger(root, model);
    // The pilot is seated now but hidden, so the helicopter starts out empty and showing him is a
    // matter of activating the object.
    controller.pilot = seating::seat(model, vehicle.kind, people::hero()).object();
    controller.pilot->setActive(false);

    controller.TurnForce = 6;
    controller.turnTiltForcePercent = 1.75f;
    controller.ForwardForce = 24;
    controller.ForwardTiltForce = 11;  // the push follows the nose, so more would dive it into the ground
    controller.TurnTiltForce = 22;
    controller.EffectiveHeight = 6;
    // Starts with the engine at rest, after the rotors, sound and tuning are in place.
    controller.setEngineForce(0);
}

Template helicopterTemplate() { return {"Helicopter", buildHelicopter}; }

CameraRig& buildHelicopterCamera(std::string name) {
    Object& root = Object::create(std::move(name));
    root.tag = tags::mainCamera;
    root.add<Camera>().sees = layers::visible;
    auto& rig = root.add<CameraRig>();
    // From 7 m up and 14 m behind, aiming 3.2 m above the helicopter's origin, the view tilts down
    // by about 15 degrees.
    rig.followOffset = {0, 7, -14};
    rig.lookOffset = {0, 3.2f, 0};
    rig.followLag = 0.12f;
    rig.obstacles = layers::scenery;
    return rig;
}

HelicopterControls addHelicopterControls(Object& parent) {
    using namespace theme;
    Object& root = group(parent, "Helicopter Controls");
    // Goes in first so that the stick and buttons, as later siblings, lie over it.
    lookPad(root, "Mouse X", "Mouse Y");
    joystick(root);
    // The buttons are 190 tall and their places 220 apart, which leaves a gap of 30 between them.
    const auto place = [](float y) { return Place{anchor::bottomRight, {-90, y}, Vec2(190)}; };
    return {root, holdButton(root, "Climb", place(300), "arrow_upward", actions::climb),
            holdButton(root, "Descend", place(80), "arrow_downward", actions::descend)};
}

}  // namespace kerb
