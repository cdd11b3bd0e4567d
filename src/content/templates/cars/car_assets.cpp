// The settings, ground materials and spare wheels that the cars load by path.
#include "content/sounds/car_sounds.h"
#include "content/templates/cars/car_tuning.h"
#include "content/templates/cars/telemetry_sheet.h"
#include "content/templates/drivable_car.h"
#include "content/templates/effects.h"
#include "content/templates/ground.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "openworld/vehicles/open_world_car_settings.h"
#include "vehicle/customization.h"
#include "vehicle/highway_link.h"
#include "vehicle/skid_marks.h"

namespace kerb {
namespace {

void buildSkidMarks(Object& root) {
    addSkidMarkRenderer(root);
    root.add<Zavik_Skidmarks_Mivo>().spacing = 0.35f;
}

void buildLightSpot(Object& root) { root.add<Projector>().aspect = 1.5f; }

/// A light weight on a short, stiff stalk.
void buildChassisJoint(Object& root) {
    auto& body = root.add<RigidBody>(20);
    // With gravity off the spring has no weight to hold up, so the body sways with the car's
    // motion rather than sagging.
    body.useGravity = false;
    body.setInertia(Vec3(20));
    auto& joint = root.add<Joint>();
    joint.turning = {Freedom::within(2), Freedom::locked(), Freedom::within(3)};
    joint.turningSpring = 9000;
    joint.turningDamper = 600;
}

// Fills two settings types with the same values, so a field named here must exist in both or the
// template won't compile. The result comes back by value, which lets highwaySettings() change its
// own copy.
template <class Settings> Settings carSettings() {
    Settings settings;
    settings.controllerType = CarSettings::ControllerType::Mobile;  // the keys press the on-screen controls
    settings.UIButtonSensitivity = 4.5f;
    settings.UIButtonGravity = 8;
    settings.telemetryOverlay = telemetrySheet();

    settings.useLightProjectorForLightingEffect = true;
    settings.projector = {"Light Spot", buildLightSpot};
    settings.dontUseChassisJoint = true;  // wrecks look for "Chassis" right below the car
    settings.chassisJoint = {"Chassis Joint", buildChassisJoint};
    settings.skidmarksManager = {"Skid Marks", buildSkidMarks};
    settings.contactParticles = effects::sparks();

    settings.gearShiftingClips = carSounds::gearShifts();
    settings.crashClips = carSounds::crashes();
    settings.blowoutClip = carSounds::blowOffs();
    settings.exhaustFlameClips = carSounds::backfires();
    settings.reversingClip = carSounds::reversing();
    settings.windClip = carSounds::wind();
    settings.brakeClip = carSounds::brakes();
    settings.indicatorClip = carSounds::indicator();
    settings.NOSClip = carSounds::nitro();
    settings.turboClip = carSounds::turbo();
    settings.maxCrashSoundVolume = 0.55f;  // a bad crash is several at once
    settings.maxWindSoundVolume = 0.35f;
    return settings;
}

CustomZavikSettings highwaySettings() {
    auto settings = carSettings<CustomZavikSettings>();
    settings.useLightsAsVertexLights = false;  // at night the road must show far ahead
    return settings;
}

template <class Materials> Materials groundMaterials() {
    // Loose ground takes 0.08 where asphalt has `asphaltSmokingSlip`, 0.35, so dust flies at much
    // less slip. Grip fills two fields, as it does for asphalt.
    const auto loose = [](ground::Surface surface, float grip, float damp, unsigned dust) {
        return GroundMaterialFrictions{
            surface, grip, grip, 0.08f, damp, effects::groundDust(dust), carSounds::looseGround()};
    };
    using carTuning::asphaltGrip;

    // Front tyres held at full lock through a corner at town speeds scrub at up to about 0.34 and only squeal;
    // a handbrake turn, a drift or a burnout goes far past this.
    constexpr float asphaltSmokingSlip = 0.35f;

    Materials materials;
    // In the order of the terrain's layers.
    materials.frictions = {
        {ground::asphalt(), asphaltGrip, asphaltGrip, asphaltSmokingSlip, carTuning::wheelDamping,
         effects::groundDust(0xf2f2f2), carSounds::skid()},
        loose(ground::grass(), 1.05f, 2.5f, 0x7d8a4c),
        loose(ground::sand(), 0.95f, 3.5f, 0xd9bf8c),
        loose(ground::snow(), 0.8f, 2.5f, 0xffffff),
    };
    materials.useTerrainSplatMapForGroundFrictions = true;
    materials.terrainPhysicMaterial = ground::terrain();
    // Entry by entry these layers match `frictions` above: a ground added to one list needs adding
    // to the other at the same place, or tyres take their grip from the wrong surface.
    materials.terrainSplatMapIndex = {ground::asphaltLayer, ground::grassLayer, ground::sandLayer, ground::snowLayer};
    return materials;
}

Zavik_ChangableWheels_Mivo spareWheels() {
    Zavik_ChangableWheels_Mivo spares;
    for (int rim = 0; rim < fleet::rimCount; ++rim) {
        // `rim` is captured by value because the builder may run long after the loop has ended.
        // Names count from 1, so rim 0 is "Wheel 1".
        spares.wheels.push_back({{fmt::format("Wheel {}", rim + 1), [rim](Object& root) {
                                      root.add<MeshRenderer>(
                                          fleet::wheelMesh(fleet::Rim(rim), Zavik_ChangableWheels_Mivo::modelRadius));
                                  }}});
    }
    return spares;
}

}  // namespace

// The renderer starts without a mesh, and one must be supplied before any marks show. All callers
// share one material through the cache.
void addSkidMarkRenderer(Object& object) {
    const MaterialPtr rubber = resources::cached("Skid Mark", [] {
        const TexturePtr tread = paintTexture(32, 1, [](Vec2 uv) {
            // The edge fades in over the outer 15% of each side: uv.x 0 gives 0, 0.075 gives 0.5
            // and 0.15 gives 1.
            const float edge = smoothStep(0, 1, (0.5f - std::abs(uv.x - 0.5f)) / 0.15f);
            // Four waves of the cosine cross the width as grooves, with alpha between 0.7 and 1
            // where the edge is full.
            return colours::white.withAlpha(edge * (0.85f + 0.15f * std::cos(uv.x * 8 * pi)));
        });
        return makeMaterial(
            {.texture = tread, .blend = Blend::Alpha, .lit = false, .doubleSided = true, .decal = true});
    });
    object.add<MeshRenderer>(nullptr, rubber).castsShadow = false;
}

// Registers a function for each path rather than a finished object. Both settings and both ground
// tables come from shared templates, so an edit there reaches both types; only CustomZavikSettings
// adds a change on top.
void addCarAssets() {
    resources::add(CustomZavikSettings::path, highwaySettings);
    resources::add(Zavik_Settings_Original::path, carSettings<Zavik_Settings_Original>);
    resources::add(Zavik_GroundMaterials_Mivo::path, groundMaterials<Zavik_GroundMaterials_Mivo>);
    resources::add(Zavik_GroundMaterials_Original::path, groundMaterials<Zavik_GroundMaterials_Original>);
    resources::add(Zavik_ChangableWheels_Mivo::path, spareWheels);
    resources::add(sirenAudioClipPath, carSounds::siren);
}

}  // namespace kerb
