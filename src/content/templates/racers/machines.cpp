/*
 * Turns a row of the fleet into a racing car or motorbike, and into a computer-driven rival.
 * `buildMachine` adds the model, body and hull before the controller, because the fitting code
 * looks the body up on the root. `fitShared` derives forces and torques from a fixed mass and the
 * wanted pace, and `fitCar` or `fitMotorbike` adds what is particular to each kind. `opponent`
 * wraps it all in a template, then paints the machine and gives it an AI driver.
 */
#include "content/sounds/car_sounds.h"
#include "content/templates/cars/car_fittings.h"
#include "content/templates/cars/car_tuning.h"
#include "content/templates/racers/fittings.h"
#include "content/templates/racers/racers.h"
#include "content/templates/seating.h"
#include "content/templates/vehicle_sound.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"
#include "race/framework/driving/car_controller.h"
#include "race/framework/driving/motorbike_controller.h"
#include "race/framework/driving/opponent_control.h"
#include "race/framework/driving/racer_poses.h"
#include "race/framework/driving/surfaces.h"
#include "race/framework/standings/progress_tracker.h"
#include "race/framework/standings/statistics.h"

namespace kerb::racers {
namespace {

using namespace Pelto;

// Whatever it looks like, a machine weighs what its controller's springs were made for.
constexpr float carMass = 1250, bikeMass = 700;  // kg
constexpr float brakingRate = 11;                // m/s²
// The split is made in `fitShared`: a pace of 7 m/s² takes 2.6 from the tyres and 4.4 from the
// push.
constexpr float wheelDrive = 2.6f;       // m/s² through the tyres; the rest pushes the body, and so cannot spin it
constexpr float driftYawInertia = 1200;  // kg·m²: light, so that it swings at once
// Degrees, used as each machine's `maxSteerAngle`.
constexpr float carLock = 17, driftLock = 18, bikeLock = 11;
constexpr Earshot earshot{2, 70};  // a whole grid must not drown the player's own engine

WheelCollider& addWheel(Object& root, const Object& hub, const fleet::Vehicle& vehicle, Tyres tyres) {
    // The hub's local position must still be in the root's frame, so wheels are added before a
    // bike's parts move to its chassis.
    const bool rear = hub.localPosition().z < 0;
    WheelCollider& wheel = carTuning::addWheel(root, hub.name + " Collider", hub.localPosition(), vehicle);
    wheel.object().add<Wheels>();
    // One skid sound for each machine: the test picks one of a car's two rear wheels, and a bike's
    // rear wheel on the middle line.
    if (rear && hub.localPosition().x <= 0) addVehicleSound(wheel.object(), carSounds::skid(), 0, {3, 40});
    if (tyres == Tyres::Drift) {
        // Grip that comes late and then holds, and mostly at the rear: the car slides through every bend, and
        // straightens like a weathervane as soon as the steering is let go.
        const float grip = rear ? 2.45f : 1.1f;
        wheel.sidewaysFriction = {1.15f, grip, 3, grip, carTuning::asphaltGrip};
    }
    return wheel;
}

void fitShared(RacingMachine& machine, const fleet::Vehicle& vehicle, const fleet::Model& model, Pace pace, float mass,
               int drivenWheels) {
    machine.topSpeed = pace.topSpeed;
    // Torque for each driven wheel. For a car with wheels of 0.33 m and two driven, 1250 × 2.6 ×
    // 0.33 / 2 = 536.25 N·m.
    machine.engineTorque = mass * wheelDrive * vehicle.wheelRadius / float(drivenWheels);
    // What the tyres do not supply: at 7 m/s² a car gets 1250 × 4.4 = 5500 N. A pace below
    // `wheelDrive` gives 0, not a push backwards.
    machine.boost = mass * std::max(pace.acceleration - wheelDrive, 0.f);
    machine.brakeForce = mass * brakingRate;
    machine.brakeTorque = 0.25f * mass;
    machine.enableNitro = machine.enableSlipstream = true;
    machine.nitroAddedSpeed = 30;
    machine.slipstreamStrength = 1.5f;

    Object& root = machine.object();
    // Compares addresses, not contents, so the caller must pass the fleet's own row; a copy would
    // not count as the formula car.
    const bool formula = &vehicle == &fleet::special(fleet::Special::Formula);
    using enum carSounds::Engine;
    machine.engineSound = carSounds::engineOnLoad(machine.isMotorbike() ? Bike : formula ? Racing : Sports);
    machine.nitroSound = carSounds::nitro();
    machine.crashSounds = carSounds::crashes();
    // Both sources start without a clip; the clips are kept in the machine's own fields above.
    machine.engineAudioSource = addVehicleSound(root, {}, 0, earshot);
    machine.nitroAudioSource = addVehicleSound(root, {}, 0, earshot);
    machine.nitroGroup = carFittings::addNitroFlames(*model.body, model);
    // A model may have no brake lamps, and then the group stays unset.
    if (model.brakeLamps) {
        model.brakeLamps->glow = 1;
        machine.brakelightGroup = model.brakeLamps->object();
    }
}

void fitCar(Object& root, const fleet::Vehicle& row, const fleet::Model& model, Pace pace, Tyres tyres) {
    // A copy with the controller's mass, so that the wheels and the centre of mass are worked out
    // for 1250 kg and not for the row's own figure.
    fleet::Vehicle vehicle = row;
    vehicle.mass = carMass;
    auto& car = root.add<Car_Controller>();
    // Takes `row` and not the copy, as the formula car is recognised by its address.
    fitShared(car, row, model, pace, carMass, 2);
    car.centerOfMass = carTuning::centreOfMassOf(vehicle);
    car.maxSteerAngle = tyres == Tyres::Drift ? driftLock : carLock;
    car.maxReverseSpeed = 35;
    car.traction = 0.95f;  // enough at the rear that it runs wide and does not spin
    car.antiRollAmount = 3000;
    car.handbrakeTourque = 2200;
    car.sidewaySlipLimit = tyres == Tyres::Drift ? 0.2f : 0.3f;
    car.steeringWheel = model.steering;
    // Gives 2500 about x, 1200 about y and 1250 about z. Other cars keep the inertia they have.
    if (tyres == Tyres::Drift) root.get<RigidBody>()->setInertia({2 * carMass, driftYawInertia, carMass});

    // Fills a matching pair, the visible wheel and its collider. The model's wheels must come as
    // front left, front right, rear left, rear right.
    const auto mount = [&](int index, Ref<Object>& transform, Ref<WheelCollider>& collider) {
        transform = model.wheels.at(index);
        collider = addWheel(root, *transform, vehicle, tyres);
    };
    mount(0, car.FL_Wheel, car.FL_WheelCollider);
    mount(1, car.FR_Wheel, car.FR_WheelCollider);
    mount(2, car.RL_Wheel, car.RL_WheelCollider);
    mount(3, car.RR_Wheel, car.RR_WheelCollider);
}

void fitMotorbike(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model, Pace pace) {
    auto& bike = root.add<Motorbike_Controller>();
    fitShared(bike, vehicle, model, pace, bikeMass, 1);
    bike.centerOfMass = {0, 0.2f, 0};
    bike.maxSteerAngle = bikeLock;
    bike.downforce = 30;
    bike.leanDamping = 4;
    bike.handlebars = model.steering;
    bike.frontWheelTransform = model.wheels.at(0);
    bike.rearWheelTransform = model.wheels.at(1);
    bike.frontWheelCollider = addWheel(root, *bike.frontWheelTransform, vehicle, Tyres::Race);
    bike.rearWheelCollider = addWheel(root, *bike.rearWheelTransform, vehicle, Tyres::Race);
    // A body as small as a bike's would nod and twitch under tyres this strong.
    root.get<RigidBody>()->setInertia(Vec3(0.8f * bikeMass));

    // Gathers the body and both wheels under one object, so that they can lean together. It starts
    // at the root's origin, so keeping the local poses leaves every part where it was.
    bike.chassis = root.addChild("Chassis");
    for (const Ref<Object>& part : {model.body, model.wheels[0], model.wheels[1]})
        part->setParent(bike.chassis, Keep::LocalPose);
}

void seatRacer(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model, int variant) {
    Animator& person = seating::seat(model, vehicle.kind, people::rider(variant));
    const auto hold = [&](Limb limb) { return person.goal(limb).target; };
    if (vehicle.kind == fleet::Kind::Motorbike) {
        // A bike's animation sits on the root and is told who the rider is, whereas a car's
        // `IKRacer` below sits on the driver.
        auto& animation = root.add<BikeAnimation_AI>();
        animation.player = person.object();
        animation.IKPoints = {hold(Limb::RightHand), hold(Limb::LeftHand), hold(Limb::RightFoot), hold(Limb::LeftFoot)};
        return;
    }
    auto& racer = person.object().add<IKRacer>();
    // Read after seating, so that it records the seated place.
    racer.seatPosition = person.object().localPosition();
    racer.leftHandTarget = hold(Limb::LeftHand);
    racer.rightHandTarget = hold(Limb::RightHand);
    racer.leftFootTarget = hold(Limb::LeftFoot);
    racer.rightFootTarget = hold(Limb::RightFoot);
    // A point 2.5 ahead of the seat and 0.65 above it, carried along by the body.
    racer.driverLookTarget = model.body->addChild("Look Target", model.seat + Vec3(0, 0.65f, 2.5f));
}

}  // namespace

// `share` scales speed and acceleration alike. With a top speed of 200, an acceleration of 0.5 and
// a share of 0.9, the pace is 180 and 6.95 × 0.9 = 6.255 m/s².
Pace paceOf(const fleet::Vehicle& vehicle, float share) {
    return {vehicle.topSpeed * share, lerp(5.4f, 8.5f, vehicle.acceleration) * share};
}

// The same sum as `fitShared` makes for a car with two driven wheels; the two must change
// together.
float carTorqueOf(const fleet::Vehicle& vehicle) { return carMass * wheelDrive * vehicle.wheelRadius / 2; }

void addStatistics(Object& root, const fleet::Vehicle& vehicle) {
    root.add<Statistics>().racerDetails = {"Racer", vehicle.name};
    auto& tracker = root.add<ProgressTracker>();
    // Near enough that a hairpin is not cut across its barrier.
    tracker.lookAheadForTargetOffset = 13;
    tracker.lookAheadForTargetFactor = 0.1f;
    tracker.lookAheadForSpeedOffset = 10;
    tracker.lookAheadForSpeedFactor = 0.4f;
}

OpponentControl& addAiDriver(Object& root, float lock) {
    constexpr float wheelDegreesPerDegreeOff = 0.42f;
    auto& driver = root.add<OpponentControl>();
    // Dividing by the lock keeps the response in wheel degrees the same for every vehicle: with a
    // lock of 13.6 the sensitivity is about 0.031, and 0.031 × 13.6 is again 0.42. The lock must
    // not be 0.
    driver.steerSensitivity = wheelDegreesPerDegreeOff / lock;
    driver.avoidanceSensitivity = 1.2f / lock;
    // The brake zones set the speed for each bend, so caution is only for when things go wrong.
    driver.cautionAngle = 110;
    driver.cautionSpeed = 0.55f;
    driver.cautionAmount = 20;
    driver.maxWanderDistance = 5;
    driver.overtakeStrength = 3.2f;
    driver.sensorHeight = 0.55f;
    driver.respawnTime = 6;
    return driver;
}

fleet::Model buildMachine(Object& root, const fleet::Vehicle& vehicle, Pace pace, fleet::Detail detail, int variant,
                          Tyres tyres) {
    const bool bike = vehicle.kind == fleet::Kind::Motorbike;
    root.setLayer(layers::vehicle);
    const fleet::Model model = fleet::build(root, vehicle, detail);
    root.add<RigidBody>(bike ? bikeMass : carMass);
    root.add<MeshCollider>(carFittings::collisionHull(vehicle, model), true).material = resources::cached(
        "Racing Bodywork", [] { return std::make_shared<const PhysicsMaterial>("Bodywork", 0.1f, 0.f); });
    // Needs the `RigidBody` added above, since both branches may set its inertia.
    bike ? fitMotorbike(root, vehicle, model, pace) : fitCar(root, vehicle, model, pace, tyres);

    // Nobody shows through a plain model's glass.
    const bool inTheOpen = bike || !model.door;
    // A closed car gets a driver only at full detail; bikes and cars without a door get one at any
    // detail.
    if (inTheOpen || detail == fleet::Detail::Full) seatRacer(root, vehicle, model, variant);
    addStatistics(root, vehicle);
    return model;
}

Template opponent(const fleet::Vehicle& vehicle, Pace pace, int variant) {
    constexpr Colour teams[] = {rgb(0x2e323b), rgb(0xf5c414), rgb(0x1f9e58), rgb(0xf26a16),
                                rgb(0x8a4fe0), rgb(0xf3f3f0), rgb(0x22c8d8), rgb(0xe23d96)};
    // The colours repeat after eight: variant 9 is "Rival 10" in the second colour.
    const Colour team = teams[variant % std::size(teams)];
    // Holds the vehicle by reference, so the row must outlive the template. `variant` is copied.
    return {fmt::format("Rival {}", variant + 1), [&vehicle, pace, variant, team](Object& root) {
                // Rider looks start at 1 for the first rival, which leaves look 0 out of the
                // grid's count.
                buildMachine(root, vehicle, pace, fleet::Detail::Traffic, variant + 1).repaint(team);
                // The steering limit is read from the finished machine, so this must follow
                // `buildMachine`. A race car's 17 degrees become 13.6, and a bike's 11 become 8.8.
                addAiDriver(root, 0.8f * root.get<RacingMachine>()->maxSteerAngle);
            }};
}

}  // namespace kerb::racers
