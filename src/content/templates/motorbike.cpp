/*
 * Assembles a rideable motorbike below an empty root: the model, the physics, the rider, the
 * sounds, the flames and the controller's settings. `buildMotorbike` runs the helpers in a fixed
 * order, since the header promises the places of certain children. The body and its collider sit
 * on the root, while the model, the wheels and the rider hang from a child that can lean by
 * itself. Model points are in the root's frame, so a point used below the leaning child must have
 * the pivot taken off. Several helpers write to the same controller, each filling its own fields.
 */
#include "content/templates/motorbike.h"

#include "content/sounds/car_sounds.h"
#include "content/templates/effects.h"
#include "content/templates/seating.h"
#include "content/templates/traffic_physics.h"
#include "content/templates/vehicle_sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/scene/resources.h"
#include "kits/effect_switch.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/player_type.h"
#include "openworld/vehicles/bike_control.h"
#include "openworld/vehicles/bike_parts.h"
#include "vehicle/car_views.h"

namespace kerb {
namespace {

/// Kilograms. Far more than a bike weighs, but the controller's fixed forces and torques suit it.
constexpr float handlingMass = 1400;

// The order matters: these become children 0 to 2 of the root, and the header promises coin, gem,
// crash.
void addEffects(Object& root, const fleet::Model& model) {
    const Vec3 overhead = model.seat + axis::up;
    root.addChild("Coin Effect", overhead).add<EffectSwitch>(effects::sparkle(), effects::sparkleOverVehicle);
    root.addChild("Gem Effect", overhead).add<EffectSwitch>(effects::sparkle(), effects::sparkleOverVehicle);
    root.addChild("Crash Effect", model.bonnet).add<EffectSwitch>(effects::explosion());
}

/// Slippery, and rounded at the ends, so that it glances off walls and rides up ramps.
void addCollider(Object& root, const fleet::Model& model) {
    auto hull = std::make_shared<Mesh>();
    const float nose = model.hull.max.z, tail = model.hull.min.z;
    for (const Vec3 point : {Vec3(0.2f, 0.28f, 0.4f), Vec3(0.2f, 0.28f, -0.4f), Vec3(0.06f, 0.3f, nose),
                             Vec3(0.06f, 0.9f, nose), Vec3(0.1f, 0.45f, tail), Vec3(0.1f, 0.9f, tail),
                             Vec3(0.32f, 0.9f, 0.4f), Vec3(0.32f, 0.9f, -0.4f), Vec3(0.2f, 1.45f, 0)}) {
        // Mirrors each point across the middle plane, so nine points give 18 vertices: (0.2, 1.45,
        // 0) becomes one at x = -0.2 and one at x = 0.2.
        for (const float side : {-1.f, 1.f}) hull->vertices.push_back({point * Vec3(side, 1, 1)});
    }
    hull->indices = {0, 1, 2};  // a hull goes by the vertices alone
    hull->changed();
    root.add<MeshCollider>(hull, true).material =
        resources::cached("Fairing", [] { return std::make_shared<const PhysicsMaterial>("Fairing", 0.1f); });
}

// Puts a new axle where the wheel stands and hangs the wheel from it with an empty local pose. The
// position is read before the wheel changes parent, so the wheel stays in place and the axle can
// then be moved apart from the wheel's own spin.
Object& hangOnAxle(Object& wheel, Object& carrier, std::string name) {
    Object& axle = carrier.addChild(std::move(name), carrier.pointToLocal(wheel.position()));
    wheel.setParent(axle);
    wheel.setLocalPose({});
    return axle;
}

void addRider(Motorbike& bike, Object& leaning) {
    // Switching this object off takes the man, his animation and, in the city, the car marker with
    // it.
    Object& rider = leaning.addChild("Rider");
    Animator& man = seating::seat(bike.model, fleet::Kind::Motorbike, people::hero());
    man.object().setParent(rider);

    auto& animation = rider.add<BikeAnimation>();
    animation.myBike = bike.controller;
    animation.player = bike.rider = rider;
    // Right hand, left hand, right foot, left foot. The man must be seated first, as the targets
    // are read from his goals.
    animation.IKPoints = {man.goal(Limb::RightHand).target, man.goal(Limb::LeftHand).target,
                          man.goal(Limb::RightFoot).target, man.goal(Limb::LeftFoot).target};
    bike.controller->bikeSetting.bikerMan = man.object();
}

void addSounds(Motorbike& bike) {
    using namespace carSounds;
    // One holder for all the sounds, so that a single `setActive` silences the set.
    Object& holder = *(bike.sounds = bike.body->object().addChild("Sounds"));
    bike.controller->bikeSounds = {.IdleEngine = addVehicleLoop(holder, engineIdle(Engine::Bike), 0.2f),
                                   .LowEngine = addVehicleLoop(holder, engineOffLoad(Engine::Bike), 0),
                                   .HighEngine = addVehicleLoop(holder, engineOnLoad(Engine::Bike, 0.7f), 0),
                                   .lowCrash = addVehicleSound(holder, crashes().at(0), 0.5f),
                                   .nitro = addVehicleSound(holder, nitro(), 0),
                                   .switchGear = addVehicleSound(holder, gearShifts().at(0), 0.4f)};
    // It is made as a single sound, unlike the engine's loops, but has to last as long as the
    // nitro burns.
    bike.controller->bikeSounds.nitro->loop = true;
}

void addParticles(const fleet::Model& model, BikeControl::BikeParticles& particles) {
    const auto addFlame = [&](Vec3 exhaust) {
        Object& jet = effects::nitroFlame().createUnder(model.body);
        jet.setLocalPose({exhaust, euler(-8, 180, 0)});
        // At rate 0 the flame is in place but emits nothing until something raises the rate.
        jet.get<ParticleSystem>()->rate = 0;
        return jet.get<ParticleSystem>();
    };
    // A model with one exhaust gets both flames in the same pipe. The list must not be empty.
    particles.shiftParticle1 = addFlame(model.exhausts.front());
    particles.shiftParticle2 = addFlame(model.exhausts.back());
    particles.brakeParticlePrefab = effects::groundDust(0xffffff);
    particles.leavesSkidMarks = true;
}

// Sets single fields and does not replace `bikeSetting` or `bikeWheels` as a whole, because the
// wheels, the rider and the leaning body are already stored in them.
void tune(BikeControl& controller, const fleet::Vehicle& vehicle) {
    controller.controlMode = BikeControl::ControlMode::touch;
    controller.activeControl = true;
    controller.bikeWheels.setting = {.Radius = vehicle.wheelRadius, .Weight = 2200, .Distance = 0.24f};

    BikeControl::BikeSetting& setting = controller.bikeSetting;
    setting.springs = 70000;
    setting.dampers = 8000;
    setting.shiftCentre = {0, 0.12f, 0};
    // An acceleration of 0.5 gives 110 + 115 = 225, and then a shift power of 382.5, so this has
    // to be set before the next line reads it.
    setting.bikePower = 110 + 230 * vehicle.acceleration;
    setting.shiftPower = 1.7f * setting.bikePower;
    setting.brakePower = 8000;
    // From km/h to m/s, then to the units of the controller's dial: 180 km/h is 50 m/s, times
    // `dialPerMps`.
    setting.LimitForwardSpeed = vehicle.topSpeed / kmhPerMps * BikeControl::dialPerMps;
    setting.LimitBackwardSpeed = 12;
    // From 17 at handling 0 to 21 at handling 1.
    setting.maxSteerAngle = 17 + 4 * vehicle.handling;
    setting.maxTurn = 2.1f;
    setting.stiffness = 2.6f;
    setting.frontGrip = 0.78f;
    setting.maxWheelie = 26;
    setting.speedWheelie = 60;
    setting.hitGround = groundKinds();
}

/// Checkpoints and finish lines look for "Car", while pickups look for "Player" and address the root's children.
void addCityMarkers(const Motorbike& bike) {
    bike.body->object().tag = tags::vehicle;
    bike.body->object().add<PlayerType>(PlayerTypeEnum::None);
    bike.rider->add<RiddenBike>();
    Object& marker = bike.rider->addChild("Car Marker");
    // The rider's frame starts at the lean pivot, but the hull's centre is measured from the root,
    // so the marker goes back to the root's position.
    marker.setPosition(bike.body->position());
    marker.tag = tags::car;
    marker.add<BoxCollider>(bike.model.hull.size(), bike.model.hull.centre()).asTrigger();
    marker.add<PlayerType>(PlayerTypeEnum::Bike);
}

}  // namespace

Motorbike buildMotorbike(Object& root, const fleet::Vehicle& vehicle, BikeUse use) {
    root.setLayer(layers::vehicle);
    // It leans and rears about the foot of the back wheel.
    const Vec3 pivot = axis::back * (vehicle.wheelbase / 2);
    // With a wheelbase of 1.4 the pivot lies at z = -0.7. The model below it is shifted by +0.7,
    // which brings it back to the root's frame.
    Object& leaning = root.addChild("MainBody", pivot);
    Motorbike bike{fleet::build(leaning.addChild("Model", -pivot), vehicle), root.add<RigidBody>(handlingMass),
                   root.add<BikeControl>()};
    const fleet::Model& model = bike.model;
    bike.body->drag = 0.02f;
    bike.body->angularDrag = 1;
    // The body itself does not roll; the lean belongs to the "MainBody" child.
    bike.body->lockRotation.z = true;
    // Slow to pitch, so that walls do not stand it on end.
    bike.body->setInertia(Vec3(1.6f, 0.5f, 0.5f) * handlingMass);
    root.add<BikeBalance>();
    addCollider(root, model);

    addEffects(root, model);
    // "MainBody" was added first, so it moves behind the three effects. They slide down to 0 to 2,
    // which the loop below counts on.
    leaning.setSiblingIndex(3);
    for (int effect = 0; effect < 3; ++effect) root.child(effect).setActive(false);

    BikeControl& controller = *bike.controller;
    Object &front = *model.wheels.at(0), &back = *model.wheels.at(1);
    // Front wheel, back wheel, then their axles in the same order. The front axle hangs from the
    // steering and turns with the bars; the back one hangs from the leaning part.
    controller.bikeWheels.wheels = {front, back, hangOnAxle(front, *model.steering, "AxleFront"),
                                    hangOnAxle(back, leaning, "AxleBack")};
    // The rider's eyes, leaning towards the bars and looking down a little, so that the bars and hands show.
    constexpr float eyeAboveSeat = 0.68f;    // metres
    constexpr float leanTowardsBars = 0.2f;  // of the way from the seat to the grips
    constexpr float lookDown = 22;           // degrees
    const Vec3 bars = model.leftGrip * Vec3(0, 1, 1);
    // With the seat at z = -0.2 and the grips at z = 0.5, the eye moves 0.14 forward of the seat.
    const Vec3 eye = model.seat + axis::up * eyeAboveSeat + axis::forward * ((bars.z - model.seat.z) * leanTowardsBars);
    Object& view = leaning.addChild("Handlebar View", eye - pivot, euler(lookDown, 0, 0));
    view.add<Zavik_HoodCamera_Mivo>();
    // Must follow the model, the back axle and the view, so that "Rider" becomes child 3 of the
    // leaning part, as the header states.
    addRider(bike, leaning);

    controller.bikeSetting.MainBody = leaning;
    controller.bikeSetting.bikeSteer = model.steering;
    controller.bikeSetting.cameraSwitchView = {view};
    controller.bikeLights.brakeLights = {model.brakeLamps};
    addParticles(model, controller.bikeParticles);
    addSounds(bike);
    tune(controller, vehicle);

    // A race bike skips this, so its rider and sounds stay active and its tag is not touched.
    if (use == BikeUse::City) {
        addCityMarkers(bike);
        controller.CustomDriver = bike.rider;
        bike.rider->setActive(false);
        bike.sounds->setActive(false);
    }
    return bike;
}

}  // namespace kerb
