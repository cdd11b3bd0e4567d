/*
 * Builds a car's fittings from the points, bounds and lenses of a fleet::Model. Each add function
 * hangs one named child under the parent and returns it, with lamps at zero intensity and exhaust
 * particles switched off at first. collisionHull() stands apart: it attaches nothing and returns a
 * mesh cached by vehicle name. The blob shadow's mesh and material are cached too, while the
 * mirror makes its own render target on each call.
 */
#include "content/templates/cars/car_fittings.h"

#include "content/models/mesh_builder.h"
#include "content/templates/effects.h"
#include "content/theme/theme.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"
#include "vehicle/car_attachments.h"
#include "vehicle/car_lights.h"
#include "vehicle/car_views.h"

namespace kerb::carFittings {
namespace {

using LightType = Zavik_Light_Mivo::LightType;

constexpr Colour headLampColour = rgb(0xfff2d6), brakeLampColour = rgb(0xb01810);
constexpr Colour reverseLampColour = rgb(0x909088), indicatorColour = rgb(0xc07410);

const Quat facingBack = euler(0, 180, 0);

/// One light serves a pair of lenses: the renderer has few lamps to give.
void addLight(Object& lights, LightType type, Ref<MeshRenderer> lens, Vec3 position, Colour colour) {
    if (!lens) return;
    Object& object = lights.addChild(lens->object().name, position);
    auto& light = object.add<Light>();
    light.type = type == LightType::HeadLight ? Light::Type::Spot : Light::Type::Point;
    light.colour = colour;
    light.intensity = 0;
    light.range = 3;
    object.add<Zavik_Light_Mivo>(type);
    object.add<Zavik_LightEmission_Mivo>().lightRenderer = lens;
}

// Centres a shared light on the car by dropping the lamp's x. Indicators skip this, since each
// side needs its own light.
Vec3 between(Vec3 leftLamp) { return {0, leftLamp.y, leftLamp.z}; }

}  // namespace

MeshPtr collisionHull(const fleet::Vehicle& vehicle, const fleet::Model& model) {
    // The cache key is the vehicle's name alone, so the first model seen under a name sets the
    // shape for all later calls.
    return resources::cached("Collision Hull/" + vehicle.name, [&] {
        constexpr float chamfer = 0.25f;  // metres off each corner, so that a glancing blow slides along a wall
        const Bounds &hull = model.hull, &cabin = model.cabin;
        // A wheel radius of 0.35 lifts the floor to at least 0.217, clear of the ground. Only the
        // right side is measured; addPair() mirrors it, so the hull must be symmetrical about x =
        // 0.
        const float floor = std::max(hull.min.y, 0.62f * vehicle.wheelRadius), side = hull.max.x;
        const float bumper = std::min(floor + 0.16f, hull.max.y);  // the ends rise, to clear ramps and kerbs

        auto mesh = std::make_shared<Mesh>();
        const auto addPair = [&](Vec3 right) {
            mesh->vertices.push_back({right});
            mesh->vertices.push_back({right * Vec3(-1, 1, 1)});
        };
        for (const float end : {hull.min.z, hull.max.z}) {
            // The floor's corners sit at the axles and the ends start at bumper height, so the
            // underside slopes up beyond each axle. sign() needs the hull to reach both sides of z
            // = 0.
            addPair({side, floor, sign(end) * vehicle.wheelbase / 2});
            for (const float height : {bumper, hull.max.y}) {
                addPair({side - chamfer, height, end});
                // With an end at 2.2, the corner runs from 0.25 inside the side at z 2.2 to the
                // full side at z 1.95.
                addPair({side, height, end - sign(end) * chamfer});
            }
        }
        if (!cabin.empty()) {
            addPair(cabin.max);
            addPair({cabin.max.x, cabin.max.y, cabin.min.z});
        }
        mesh->changed();
        return mesh;
    });
}

Object& addLights(Object& parent, const fleet::Model& model) {
    Object& lights = parent.addChild("Lights");
    const Vec3 tail = withY(model.leftTailLamp, 0.45f);  // low, so that the spots fall close behind the car
    addLight(lights, LightType::HeadLight, model.headLamps, between(model.leftHeadLamp) + axis::up * 0.3f,
             headLampColour);
    addLight(lights, LightType::BrakeLight, model.brakeLamps, between(tail), brakeLampColour);
    addLight(lights, LightType::ReverseLight, model.reverseLamps, between(tail), reverseLampColour);
    addLight(lights, LightType::Indicator, model.leftIndicators, tail, indicatorColour);
    addLight(lights, LightType::Indicator, model.rightIndicators, tail * Vec3(-1, 1, 1), indicatorColour);
    return lights;
}

Object& addExhausts(Object& parent, const fleet::Model& model) {
    Object& exhausts = parent.addChild("Exhausts");
    for (const Vec3 pipe : model.exhausts) {
        Object& smoke = effects::exhaustSmoke().createUnder(exhausts);
        smoke.setLocalPose({pipe, facingBack});
        smoke.get<ParticleSystem>()->emitting = false;

        auto& exhaust = smoke.add<Zavik_Exhaust_Mivo>();
        // The flame hangs under the smoke, so it takes the pipe's place and backward facing from
        // its parent.
        exhaust.flame = effects::exhaustFlame().createUnder(smoke).get<ParticleSystem>();
        exhaust.flame->emitting = false;
        exhaust.flameColor = rgb(0xff8a2a);
        exhaust.boostFlameColor = rgb(0x4aa0ff);
        exhaust.smokeScale = 0.035f;
    }
    return exhausts;
}

Object& addNitroFlames(Object& parent, const fleet::Model& model) {
    Object& flames = parent.addChild("Nitro Flames");
    for (const Vec3 pipe : model.exhausts) effects::nitroFlame().createUnder(flames).setLocalPose({pipe, facingBack});
    return flames;
}

Object& addBonnetView(Object& parent, const fleet::Model& model) {
    Object& marker = parent.addChild("Hood Camera", model.bonnet + Vec3(0, 0.3f, -0.55f), euler(7, 0, 0));
    marker.add<Zavik_HoodCamera_Mivo>();
    return marker;
}

Object& addMirror(Object& parent, const fleet::Model& model) {
    constexpr Vec2 glass{480, 130};
    Object& mirrors = parent.addChild("Mirrors");

    // At the tail and above the hull, facing back, so the car's own body is behind the lens.
    Object& eye = mirrors.addChild("Mirror Camera", {0, model.hull.max.y + 0.35f, model.hull.min.z}, facingBack);
    auto& camera = eye.add<Camera>();
    // Three quarters of the size on screen, 360 by 97 pixels, saves drawing the scene again at
    // full size; Stretch below makes up the difference.
    camera.target = renderTarget(int(glass.x * 0.75f), int(glass.y * 0.75f));
    camera.fieldOfView = 20;
    camera.farClip = 140;
    camera.shadows = false;
    camera.sees = layers::visible;
    eye.add<Zavik_Mirror_Mivo>();

    Object& canvas = theme::canvas("Mirror");
    canvas.setParent(mirrors, Keep::LocalPose);
    Object& frame = theme::panel(canvas, "Frame", {theme::anchor::top, {0, -theme::margin}, glass + 16.f}).object();
    theme::picture(frame, "Glass", theme::fill(8), {camera.target}).fit = Image::Fit::Stretch;
    return mirrors;
}

Object& addBlobShadow(Object& parent, const fleet::Vehicle& vehicle) {
    const MeshPtr square = resources::cached("Blob Shadow", [] { return MeshBuilder().panel({}, {1, 1}).build(); });
    const MaterialPtr shade = resources::cached("Blob Shadow Material", [] {
        const TexturePtr blob = paintTexture(32, 32, [](Vec2 uv) {
            // 0 at the edges and 1 in the middle. Both fades reach full darkness about a quarter
            // of the way in.
            const Vec2 inside = 1.f - glm::abs(2.f * uv - 1.f);
            return colours::black.withAlpha(smoothStep(0, 0.55f, inside.x / 0.45f) *
                                            smoothStep(0, 1, inside.y / 0.25f));
        });
        return makeMaterial({.texture = blob, .blend = Blend::Alpha, .lit = false, .decal = true});
    });

    Object& shadow = parent.addChild("Shadow", {0, 0.05f, 0}, euler(90, 0, 0));
    // The unit square is shared, so each car scales it: a 1.8 m width gives 2.3. The panel is
    // turned 90 degrees about x, so its y scale takes the car's length.
    shadow.setLocalScale({vehicle.size.x + 0.5f, vehicle.size.z + 0.5f, 1});
    shadow.add<MeshRenderer>(square, shade).castsShadow = false;
    return shadow;
}

}  // namespace kerb::carFittings
