/*
 * Turns a row of the fleet into a complete car, either for the open world or for the highway. Both
 * builders start with the same body, which yields the CarParts that every later step reads, then
 * add a controller with its matching kind of wheel and tune it. What follows differs: the
 * open-world car gets effects and, in the city, a player marker, while the highway car gets a
 * camera, a shadow, a driver and mirrors. The order matters, because the controller needs the
 * rigid body and chassis, and parking needs the wheels.
 */
#include "content/templates/drivable_car.h"

#include "content/templates/cars/car_fittings.h"
#include "content/templates/cars/car_tuning.h"
#include "content/templates/effects.h"
#include "content/templates/seating.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "kits/effect_switch.h"
#include "kits/layers.h"
#include "kits/tags.h"
#include "openworld/player_type.h"
#include "openworld/vehicles/open_world_car.h"
#include "openworld/vehicles/open_world_wheel.h"
#include "vehicle/car_attachments.h"
#include "vehicle/car_views.h"
#include "vehicle/highway_car.h"

namespace kerb {
namespace {

constexpr float airDrag = 0.02f;  // per second

/// Model, body and collider.
CarParts buildBody(Object& root, const fleet::Vehicle& vehicle, fleet::Detail detail) {
    CarParts parts;
    root.setLayer(layers::vehicle);
    parts.model = fleet::build(root, vehicle, detail);
    parts.chassis = root.addChild("Chassis");
    // The panels move under a chassis object of their own, with lights, exhausts and bonnet view
    // beside them. The rigid body and collider stay on the root, so tilting the chassis moves what
    // is seen and not what collides.
    parts.model.body->setParent(parts.chassis, Keep::LocalPose);
    parts.lights = carFittings::addLights(*parts.chassis, parts.model);
    parts.exhausts = carFittings::addExhausts(*parts.chassis, parts.model);
    carFittings::addBonnetView(*parts.chassis, parts.model);

    parts.body = root.add<RigidBody>(carTuning::massOf(vehicle));
    parts.body->drag = airDrag;
    parts.body->angularDrag = 0.1f;
    parts.body->setCentreOfMass(carTuning::centreOfMassOf(vehicle));
    parts.collider = root.add<MeshCollider>(carFittings::collisionHull(vehicle, parts.model), true);
    // Cached by name, so cars share one material and it is made on first use.
    parts.collider->material =
        resources::cached("Bodywork", [] { return std::make_shared<const PhysicsMaterial>("Bodywork", 0.15f, 0.1f); });
    return parts;
}

/// Adds a controller with wheels of its own kind, and tells it the parts.
template <class Controller, class Wheel>
Controller& addController(const CarParts& parts, const fleet::Vehicle& vehicle) {
    // Both kinds of car come through here; `Controller` and `Wheel` must be a matching pair, and
    // `Wheel` must be usable as a CarWheel.
    const fleet::Model& model = parts.model;
    Object& root = parts.body->object();
    auto& car = root.add<Controller>();
    // The same point that was given to the rigid body, so the marker and the physics agree.
    car.COM = root.addChild("COM", carTuning::centreOfMassOf(vehicle));
    car.chassis = parts.chassis;

    Object& wheels = root.addChild("Wheel Colliders");
    // Pairs a visible wheel with a collider: the mount takes the wheel's name and hangs at its
    // position. The collider object carries two components, the engine's wheel and the
    // controller's own.
    const auto addWheel = [&](int index, Ref<Object>& transform, Ref<CarWheel>& collider) {
        transform = model.wheels.at(index);
        Object& mount = carTuning::addWheel(wheels, transform->name, transform->localPosition(), vehicle).object();
        collider = mount.add<Wheel>();
    };
    // The indices rely on the model listing its wheels as front left, front right, rear left, rear
    // right.
    addWheel(0, car.FrontLeftWheelTransform, car.FrontLeftWheelCollider);
    addWheel(1, car.FrontRightWheelTransform, car.FrontRightWheelCollider);
    addWheel(2, car.RearLeftWheelTransform, car.RearLeftWheelCollider);
    addWheel(3, car.RearRightWheelTransform, car.RearRightWheelCollider);

    using About = CarController::SteeringWheelRotateAround;
    // A quad's handlebar turns about the upright axis; the wheel of the other kinds turns about z,
    // with a larger multiplier of the opposite sign.
    const bool handlebar = vehicle.kind == fleet::Kind::Quad;
    car.SteeringWheel = model.steering;
    car.steeringWheelRotateAround = handlebar ? About::YAxis : About::ZAxis;
    car.steeringWheelAngleMultiplier = handlebar ? 0.6f : -2;

    // Glass and lenses bend with the panels that hold them.
    car.deformableMeshFilters = model.body->getAllInChildren<MeshRenderer>();
    // Tuning comes last, when the wheels and parts are already in their fields.
    carTuning::tune(car, vehicle);
    return car;
}

/// The rules address these four by their index.
void addEffects(Object& root, const fleet::Model& model) {
    // The higher of body and cabin, so that the sparkles start above the car whichever part is
    // taller.
    const Vec3 roof{0, std::max(model.hull.max.y, model.cabin.max.y), 0};
    const auto addSparkle = [&](std::string name) -> Object& {
        Object& holder = root.addChild(std::move(name), roof);
        return holder.add<EffectSwitch>(effects::sparkle(), effects::sparkleOverVehicle).object();
    };
    Object& crash = root.addChild("Crash Effect", model.bonnet).add<EffectSwitch>(effects::explosion()).object();
    int index = 0;
    // Position in this list becomes the child index: 0 nitro, 1 crash, 2 coin, 3 gem. The chassis
    // and wheels were added earlier and would hold the first places, so the indices are set
    // explicitly; a new effect belongs at the end. They start inactive.
    for (Object* effect :
         {&carFittings::addNitroFlames(root, model), &crash, &addSparkle("Coin Effect"), &addSparkle("Gem Effect")}) {
        effect->setActive(false);
        effect->setSiblingIndex(index++);
    }
}

/// Its row of the showroom; the special vehicles follow those.
int healthIndexOf(const fleet::Vehicle& vehicle) {
    // Matches by name, so the vehicle has to be in one of the two lists. Special vehicles are
    // tried first: the one with value 0 gets `showroomSize`, the next `showroomSize` + 1. The
    // loop's bound relies on Quad being the last value of Special.
    const auto showroom = fleet::showroom();
    for (int which = 0; which <= int(fleet::Special::Quad); ++which) {
        if (fleet::special(fleet::Special(which)).name == vehicle.name) return fleet::showroomSize + which;
    }
    return int(std::ranges::find(showroom, vehicle.name, &fleet::Vehicle::name) - showroom.begin());
}

/// Pickups, speed cameras and passers-by look for "Player", while the driven car itself must be tagged "Car".
Object& addPlayerMarker(Object& root, const fleet::Model& model) {
    Object& marker = root.addChild("Player Marker");
    marker.tag = tags::player;
    // The trigger is 0.1 wider than the hull on either side and 0.2 longer at either end, so it
    // meets things just before the bodywork does.
    marker.add<BoxCollider>(model.hull.size() + Vec3(0.2f, 0, 0.4f), model.hull.centre()).asTrigger();
    marker.add<PlayerType>(PlayerTypeEnum::Vehicle);
    // Inactive at first, so a car standing in the street does not count as the player; the
    // controller is handed the marker.
    marker.setActive(false);
    return marker;
}

void addDriver(const CarParts& car, const fleet::Vehicle& vehicle) {
    auto& driver = car.body->object().add<Zavik_CharacterController_Mivo>();
    driver.animator = seating::seat(car.model, vehicle.kind, people::hero());
    // These names must match the parameters of the seated figure's animator; as plain strings they
    // are not checked when compiling.
    driver.driverSteeringParameter = "Steering";
    driver.driverShiftingGearParameter = "Shifting";
    driver.driverDangerParameter = "Danger";
    driver.driverReversingParameter = "Reversing";
}

}  // namespace

OpenWorldCar buildOpenWorldCar(Object& root, const fleet::Vehicle& vehicle, const CarOptions& options) {
    OpenWorldCar car{buildBody(root, vehicle, options.detail)};
    root.tag = tags::vehicle;
    car.controller = addController<Zavik_CarControllerV3, Zavik_WheelCollider>(car, vehicle);
    car.controller->damageFilter = layers::scenery | LayerMask{layers::vehicle, layers::trafficCar};
    addEffects(root, car.model);
    root.addChild("Raycast (Front)", car.model.bonnet);

    if (options.inCity) {
        // The car itself is typed None and carries the index for damage; the type Vehicle belongs
        // to the marker.
        root.add<PlayerType>(PlayerTypeEnum::None).CarIndexForDamage = healthIndexOf(vehicle);
        car.controller->playerMarker = car.playerMarker = addPlayerMarker(root, car.model);
    }
    // Comes after the controller is built, because it goes through the wheels that were added with
    // it. A parked car has its controller disabled, its lights off and its wheels released.
    if (options.parked) {
        car.controller->setEnabled(false);
        car.lights->setActive(false);
        for (const Ref<CarWheel>& wheel : root.getAllInChildren<CarWheel>()) wheel->release();
    }
    return car;
}

HighwayCar buildHighwayCar(Object& root, const fleet::Vehicle& vehicle) {
    HighwayCar car{buildBody(root, vehicle, fleet::Detail::Full)};
    car.controller = addController<Zavik_CarControllerV3_Mivo, Zavik_WheelCollider_Mivo>(car, vehicle);
    // Placed above and behind from the size of the vehicle: one 1.4 high and 4.4 long gets its
    // camera at y 2.9 and z -6.6.
    root.addChild("TPS Camera", {0, vehicle.size.y + 1.5f, -vehicle.size.z / 2 - 4.4f}).add<Zavik_TPSCamera_Mivo>();
    carFittings::addBlobShadow(root, vehicle).add<Zavik_ShadowRotConst_Mivo>();
    addDriver(car, vehicle);
    car.mirrors = carFittings::addMirror(root, car.model);
    car.mirrors->setActive(false);
    return car;
}

}  // namespace kerb
