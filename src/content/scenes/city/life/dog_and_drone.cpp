/*
 * Sets up a dog with a ball to throw for it, and a drone that flies on the player's own camera
 * lens. Both are handed to the game manager and get a button among the foot tools. The dog comes
 * first, because the drone wraps the tools that it finds in that row and only then adds its own
 * toggle. The groups for sniper aim come last and nest inside those that the drone has put round
 * jump and sprint.
 */
#include "content/models/mesh_builder.h"
#include "content/scenes/city/life/city_life.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "kits/controls/actions.h"
#include "kits/layers.h"
#include "openworld/managers/game_manager.h"
#include "openworld/phone/phone.h"
#include "openworld/population/dog.h"
#include "openworld/population/drone.h"

namespace kerb::city {
namespace {

using namespace theme;

// The drawn ball and its collider share this, so the ball rolls on the surface that one sees.
constexpr float ballRadius = 0.07f;
// How long the gun stays hidden after a press of the ball button.
constexpr float throwTime = 1.2f;  // seconds

Template ball() {
    return {"Ball", [](Object& root) {
                root.setLayer(layers::ragdoll);  // which people do not trip over
                root.add<MeshRenderer>(resources::cached("Ball", [] {
                    MeshBuilder mesh;
                    mesh.paint({rgb(0xd8f23c), 0, 0.4f}).ellipsoid({}, Vec3(ballRadius));
                    return mesh.paint(colours::white).torus({}, ballRadius, 0.005f, 10, 3).build();
                }));
                auto& body = root.add<RigidBody>(1);
                // Without the angular drag, a ball on level ground would roll on for much longer.
                body.drag = 0.25f, body.angularDrag = 2, body.maxAngularSpeed = 40;
                root.add<SphereCollider>(ballRadius).material =
                    std::make_shared<const PhysicsMaterial>(PhysicsMaterial{"Rubber", 0.9f, 0.55f});
            }};
}

// The dog starts where the player stands and faces the same way. The references form a chain, from
// the hub to the thrower, to the dog's DogFetch, to the player, so the dog has to be built before
// the thrower.
void addDog(const Context& city) {
    Object& dog = Object::create("Dog", city.player.object.position(), city.player.object.rotation());
    people::build(dog, people::Animal::Dog);
    auto& agent = dog.add<NavAgent>();
    agent.speed = 7.6f, agent.acceleration = 18, agent.turnSpeed = 540;
    agent.radius = 0.25f, agent.stoppingDistance = 0.3f;
    agent.obstacleLayers = {layers::vehicle};
    // A trigger notices what enters it but pushes nothing, so this wide sphere does not shove the
    // ball or the player about.
    dog.add<SphereCollider>(0.6f, Vec3(0, 0.2f, 0.3f)).asTrigger();
    auto& fetch = dog.add<DogFetch>();
    fetch.player = city.player.object;

    MyGameManager& hub = city.hub;
    hub.DogObject = dog;
    // A child of the player, so it moves and turns along. It carries the thrower and is its spawn
    // point too: a change to this place or tilt changes where the ball starts.
    Object& hand = city.player.object.addChild("Ball Thrower", {0.25f, 1.7f, 0.55f}, euler(-24, 0, 0));
    hub.ballThrower = hand.add<BallThrower>();
    hub.ballThrower->ballPrefab = ball();
    hub.ballThrower->spawnPoint = hand;
    hub.ballThrower->throwForce = 12;
    hub.ballThrower->dog = fetch;
    hub.dogbtn = iconButton(city.hud.footTools, "Throw Ball", slot::tool, "pets", Style::Hud, actions::throwBall);
    hub.dogbtn->clicked.add(hub, &MyGameManager::DogBtn);
    // The hand that throws is the one that holds the gun.
    hub.dogbtn->clicked.add(hub, [&hub] {
        const Ref<Gun> gun = hub.InventoryInput->gun();
        // With no gun in hand there is nothing to hide. Inside a house the gun is left as it is.
        if (!gun || hub.IsInsideHouse) return;
        gun->get<MeshRenderer>()->setEnabled(false);
        // The timer holds the gun that was hidden, not whichever is in hand 1.2 seconds later, so
        // a change of weapon in between cannot leave it invisible.
        gun->callAfter(throwTime, [gun] { gun->get<MeshRenderer>()->setEnabled(true); });
    });
}

/// The corner marks and the recording light of a camera's picture.
Object& addViewfinder(Object& parent) {
    // Each corner gets two strips, 90 by 5 and 5 by 90. Both are anchored in the corner without an
    // offset, so they overlap there and form an L.
    constexpr float arm = 90, line = 5;
    Object& finder = group(parent, "Viewfinder", {.size = {1000, 560}});
    for (const Vec2 corner : {anchor::topLeft, anchor::topRight, anchor::bottomLeft, anchor::bottomRight}) {
        for (const Vec2 size : {Vec2(arm, line), Vec2(line, arm)})
            shape(finder, "Mark", {corner, {}, size}, text.withAlpha(0.8f), 0);
    }
    picture(finder, "Middle", {.size = Vec2(48)}, icon("add"), text.withAlpha(0.8f));
    shape(finder, "Light", {anchor::topLeft, {30, -34}, Vec2(26)}, bad, fullyRound);
    label(finder, "Drone", {anchor::topLeft, {68, -22}, {200, 50}}, Text::Heading, anchor::left).shadow = true;
    finder.setActive(false);
    return finder;
}

// Starts hidden. `fromBottom` has to differ between sliders, as they share the same right edge.
Slider& addDroneSlider(Object& parent, const std::string& name, float fromBottom, float min, float max) {
    Slider& control = slider(parent, name, {anchor::bottomRight, {-70, fromBottom}, {380, touchTarget}}, min, max);
    label(control.object(), name, {anchor::top, {0, 30}, {380, 48}}, Text::Heading).shadow = true;
    control.object().setActive(false);
    return control;
}

// There is no second camera: the controller sits, switched off, on the lens that follows the
// player. It is given the player's input and body as well, since both belong to the character that
// is left standing.
void addDrone(const Context& city) {
    MyGameManager& hub = city.hub;
    const OnFootControls& controls = city.onFootControls;
    Camera& lens = *city.player.camera.lens;
    auto& drone = lens.object().add<DroneCameraController>();
    drone.setEnabled(false);
    drone.moveSpeed = 12, drone.heightSpeed = 3;
    drone.droneCamera = lens;
    drone.characterInput = city.player.input;
    drone.characterRigidbody = city.player.body;
    drone.droneCameraImage = addViewfinder(controls.root);
    drone.heightSlider = addDroneSlider(controls.buttons, "Climb", 250, -1, 1);
    // Climbing springs back to the middle of its range from -1 to 1 when the finger lifts. The
    // zoom has no such rule and stays where it was put.
    drone.heightSlider->released.add(drone, [&drone](const PointerEvent&) { drone.heightSlider->setValue(0); });
    drone.zoomSlider = addDroneSlider(controls.buttons, "Zoom", 80, 18, 60);

    // The phone button already has a sleeve from the police chase when the city is built in its
    // usual order. This one goes inside it, so that the chase and the drone can each hide the
    // button without undoing the other.
    drone.UIBtns = {city.hud.actions, sleeve(*city.phone.MobileMainbtn),
                    sleeve(*controls.readouts.ammunition->object().parent())};
    for (Button* button :
         {&controls.jump, &controls.sprint, &controls.punch, &controls.shoot, &controls.aim, &controls.reload})
        drone.UIBtns.push_back(sleeve(button->object()));
    // Takes the tools that are in the row by now, such as the weapon and ball buttons. The drone's
    // own toggle is added further down and so stays out of the list, or there would be no button
    // left to end the flight with.
    for (const Ref<Object>& tool : city.hud.footTools.children()) drone.UIBtns.push_back(sleeve(*tool));

    hub.DroneObject = lens.object();
    hub.humanToDroneSprite = icon("videocam"), hub.droneToHumanSprite = icon("directions_walk");
    Button& toggle = iconButton(city.hud.footTools, "Drone", slot::tool, "videocam", Style::Hud, actions::drone);
    toggle.clicked.add(hub, &MyGameManager::ToggleDroneMode);
    hub.droneBtn = toggle.object();
}

}  // namespace

void addDogAndDrone(const Context& city) {
    addDog(city);
    addDrone(city);
    // The whole row of tools gets a sleeve here, on top of those round its single buttons, so
    // aiming and flying keep separate switches.
    city.hub.SniperAimButtonsToDeactivate = {sleeve(city.hud.footTools), sleeve(city.onFootControls.jump.object()),
                                             sleeve(city.onFootControls.sprint.object())};
}

}  // namespace kerb::city
