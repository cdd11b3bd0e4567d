// The traffic and the police.
#include "content/scenes/highway/vehicles.h"
#include "content/sounds/car_sounds.h"
#include "content/templates/cars/car_fittings.h"
#include "content/templates/effect_layers.h"
#include "content/templates/effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "highway/scene_parts.h"
#include "highway/threats.h"
#include "highway/traffic_car.h"
#include "kits/character/health.h"
#include "kits/layers.h"
#include "vehicle/car_lights.h"

namespace kerb::highway {
namespace {

constexpr Colour headLamp = rgb(0xfff2d6), tailLamp = rgb(0xff2a1a), indicator = rgb(0xffa01e), police = rgb(0x2f6bff);
constexpr Colour paints[] = {rgb(0xe9e9e4), rgb(0xc9342b), rgb(0x2a62c4), rgb(0xa9b0b8), rgb(0x2d8a62),
                             rgb(0x3a3f4a), rgb(0xe58f22), rgb(0x62b4dc), rgb(0x7b3150)};

Vec3 mirrored(Vec3 point) { return point * Vec3(-1, 1, 1); }

// Ties a lens on the model to its lamp, then hands the lamp back so that the call can wrap addLamp
// or addLampPair inside an initialiser.
Light& lighting(Ref<MeshRenderer> lens, Light& lamp) {
    lamp.object().add<Zavik_LightEmission_Mivo>().lightRenderer = lens;
    return lamp;
}

/// One light for a pair of lamps.
Light& addLampPair(Object& parent, Vec3 leftLamp, Colour colour, float haloSize) {
    // The light sits on the car's centre line with a halo at either lamp. A left lamp at x = -0.7
    // gives a light at x = 0 with haloes at -0.7 and 0.7.
    const Vec3 toLeft(leftLamp.x, 0, 0);
    return addLamp(parent, leftLamp - toLeft, colour, {toLeft, -toLeft}, haloSize);
}

void addTrafficLamps(Mivo_TrafficCar& car, const fleet::Model& model, bool afterDark) {
    Object& body = *model.body;
    // By day the halo size is 0, which makes addLamp leave the haloes out. The light and its link
    // to the lens are still made, since the car needs them in any weather.
    Light& head = lighting(model.headLamps, addLampPair(body, model.leftHeadLamp, headLamp, afterDark ? 1.7f : 0));
    car.headLights = {head};
    car.brakeLights = {
        lighting(model.brakeLamps, addLampPair(body, model.leftTailLamp, tailLamp, afterDark ? 1.5f : 0))};
    // A signal must be seen from far behind, even by day.
    car.signalLights = {
        lighting(model.leftIndicators, addLamp(body, model.leftTailLamp, indicator, {Vec3()}, 1.2f)),
        lighting(model.rightIndicators, addLamp(body, mirrored(model.leftTailLamp), indicator, {Vec3()}, 1.2f))};
    // Everything below belongs to the beam thrown on the road, so cars in sunshine go without its
    // projector.
    if (!afterDark) return;

    head.range = 120;
    Object& beam = head.object().addChild("Beam", axis::up * 0.3f, euler(10, 0, 0));
    beam.add<Projector>().aspect = 1.5f;
    beam.add<Mivo_HeadlightProjector>();
}

const fleet::Vehicle& trafficModel(int index) {
    const auto cars = fleet::showroom();
    using fleet::special;
    using enum fleet::Special;
    // The 13 models and 9 paints share no factor, so a pairing comes round again only after 117
    // indices. The list reaches up to cars[16], so the showroom must hold at least 17 vehicles.
    const std::array models{&cars[0], &cars[4],  &cars[1],      &special(Taxi), &cars[5],  &special(Truck), &cars[3],
                            &cars[6], &cars[12], &special(Bus), &cars[7],       &cars[16], &cars[8]};
    return *models[index % models.size()];
}

void buildTrafficCar(Object& root, int index, Weather weather) {
    // Rain counts as dark here, as does anything else that isn't sunny.
    const bool afterDark = weather != Weather::sunny;
    const fleet::Vehicle& vehicle = trafficModel(index);
    // This one test decides the top speed, the engine's sound and the mass of the body.
    const bool heavy = vehicle.mass > 3000;
    auto& car = root.add<Mivo_TrafficCar>();
    car.model = root.addChild("Model");
    const fleet::Model model = fleet::build(*car.model, vehicle, fleet::Detail::Traffic);
    // The taxi keeps its own colours. It is recognised by name, so renaming the vehicle would get
    // it repainted.
    if (vehicle.name != "Taxi") model.repaint(paints[index % std::size(paints)]);
    car.wheelModels = model.wheels;
    car.maximumSpeed = heavy ? 20 : 23;
    car.engineSound = carSounds::engineOnLoad(heavy ? carSounds::Engine::Diesel : carSounds::Engine::Small);
    addTrafficLamps(car, model, afterDark);
    if (afterDark) carFittings::addBlobShadow(*car.model, vehicle).add<Mivo_ShadowRotConst>();

    // Clear of the road, which would count as a collision, and a shade narrower than it looks.
    Bounds box = model.hull;
    box.min.y = 0.2f;
    // Low cars still get a box that reaches 1.4. One 1.2 tall has its box from 0.2 to 1.4, with
    // the centre at 0.8. Both edges must be set before size() and centre() are read below.
    box.max.y = std::max(vehicle.size.y, 1.4f);
    // Gravity is off because the box hangs clear of the road and has nothing to rest on. The mass
    // is one of two round figures, not the vehicle's own.
    root.add<RigidBody>(heavy ? 2200 : 900).useGravity = false;
    car.bodyCollider = root.add<BoxCollider>(box.size() - Vec3(0.12f, 0, 0.1f), box.centre());
    car.bodyCollider->material =
        resources::cached("Highway/Bodywork", [] { return std::make_shared<const PhysicsMaterial>("Traffic", 0.1f); });
    // Must come after the collider is added, as addSpray reads the collider's bounds to find the
    // rear of the car.
    if (weather == Weather::rain) addSpray(root);
    root.add<Health>();
    root.add<TrafficTarget>().deathEffect = effects::explosion();
}

}  // namespace

void addSpray(Object& car) {
    // The car must already have a collider: the mist starts at the rear face of its box and is
    // turned to blow backwards.
    Object& behind = car.addChild("Spray", {0, 0.2f, car.get<Collider>()->localBounds().min.z}, euler(-4, 180, 0));
    ParticleSystem& mist = effects::addSmoke(behind, rgb(0xdfe6ee, 0.22f));
    mist.followsObject = true;
    // At 36 a second, each lasting 0.4 s at most, about 14 are alive at once, which fits under the
    // cap of 16. Raise the rate or the lifetime and the cap must rise too.
    mist.rate = 36, mist.maxParticles = 16;
    mist.area = {1.8f, 0.1f, 0.2f};
    mist.lifetime = {0.3f, 0.4f}, mist.speed = {6, 9}, mist.size = {0.35f, 0.5f};
    mist.growth = 2.4f, mist.drag = mist.gravity = 0;
}

void addHaloes(Object& light, std::initializer_list<Vec3> spots, float size) {
    // The camera looks along the road, so a halo need only face up it and down it.
    const MeshPtr halo = resources::cached("Highway/Halo Mesh", [] {
        MeshBuilder mesh;
        mesh.panel(axis::back * 0.1f, {1, 1});
        // The first panel is already in the mesh, so this frame turns only the second one, which
        // faces the other way.
        const auto turned = mesh.at({}, euler(0, 180, 0));
        return mesh.panel(axis::back * 0.1f, {1, 1}).build();
    });
    for (const Vec3 spot : spots) {
        Object& flare = light.addChild("Flare", spot);
        flare.setLayer(layers::flare);
        flare.setLocalScale({size, size * 0.8f, 1});
        auto& renderer = flare.add<MeshRenderer>(halo, haloMaterial());
        renderer.castsShadow = false;
        renderer.onlyWhileGlowing = true;
        // With onlyWhileGlowing set, a glow of 0 keeps the halo hidden until something raises it.
        renderer.glow = 0;
        flare.add<Mivo_LensFlare>();
    }
}

Light& addLamp(Object& parent, Vec3 position, Colour colour, std::initializer_list<Vec3> spots, float haloSize) {
    auto& light = parent.addChild("Lamp", position).add<Light>();
    light.colour = colour;
    // Lamps start dark, and whatever holds the returned light turns it up.
    light.intensity = 0;
    light.illuminates = false;
    if (haloSize > 0) addHaloes(light.object(), spots, haloSize);
    return light;
}

Template trafficCar(int index, Weather weather) {
    // Index and weather are captured by value, because the template builds its cars after this
    // call has returned.
    return {"Traffic " + trafficModel(index).name, [=](Object& root) { buildTrafficCar(root, index, weather); }};
}

Template siren() {
    return {"Siren", [](Object& root) {
                root.add<MeshRenderer>(resources::cached("Highway/Siren", [] {
                    MeshBuilder mesh;
                    mesh.paint(rgb(0x1b1d22)).box({}, {0.9f, 0.09f, 0.1f});
                    // The coloured blocks sit at -0.25 and 0.25, the same places as the two lamps
                    // below. Move one and the other must move too, or the haloes drift off the
                    // bar.
                    mesh.paint({tailLamp, 0.6f, 0.6f}).box({-0.25f, 0, 0}, {0.34f, 0.11f, 0.14f});
                    return mesh.paint({police, 0.6f, 0.6f}).box({0.25f, 0, 0}, {0.34f, 0.11f, 0.14f}).build();
                }));
                auto& beacon = root.add<Beacon>();
                beacon.red = {addLamp(root, {-0.25f, 0, 0}, tailLamp, {Vec3()}, 1.3f)};
                beacon.blue = {addLamp(root, {0.25f, 0, 0}, police, {Vec3()}, 1.3f)};
            }};
}

void buildPoliceCar(Object& root) {
    const fleet::Vehicle& vehicle = fleet::special(fleet::Special::Police);
    const fleet::Model model = fleet::build(root, vehicle, fleet::Detail::Traffic);
    // Nothing drives these lenses, as no lamps are made for them, so their glow is set once here.
    model.headLamps->glow = 1;
    model.brakeLamps->glow = 0.4f;
    carFittings::addBlobShadow(root, vehicle);

    // The left beacon's place is read from its mesh, and the right one is its mirror image, which
    // relies on the two being symmetrical about the car's centre line.
    const Vec3 leftBeacon = model.redBeacon->mesh->bounds.centre();
    auto& beacon = root.add<Beacon>();
    beacon.red = {lighting(model.redBeacon, addLamp(root, leftBeacon, tailLamp, {Vec3()}, 2.2f))};
    beacon.blue = {lighting(model.blueBeacon, addLamp(root, mirrored(leftBeacon), police, {Vec3()}, 2.2f))};
}

}  // namespace kerb::highway
