/*
 * Shows the stunt race's speed and crashes: the nitro drives the car camera's target field of
 * view, another component sets bloom, and a crash blast throws nearby bodies as soon as it is
 * enabled.
 */
#include "race/modes/stunt_effects.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "openworld/vehicles/chase_camera.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/optional_parts.h"

namespace kerb {
namespace {

constexpr float wideView = 90, narrowView = 55, zoomStep = 5;  // degrees; the last is a frame's
constexpr float bloomStrength = 0.5f;
constexpr float blastSpeed = 5;  // m/s given to a body at its centre
constexpr float blastReach = 10, blastLift = 1;
constexpr Vec3 blastSpin{1.5f, 0.8f, 2.5f};  // radians a second

}  // namespace

void Nitrofor_StuntMode::onCreate() {
    if (!instance) instance = *this;
}

void Nitrofor_StuntMode::onButtonDown() {
    if (ignite()) zoom(wideView, zoomStep);
}

void Nitrofor_StuntMode::onButtonUp() {
    if (shutOff()) zoom(narrowView, -zoomStep);
}

// The step's sign must lead towards the limit: from 55 to 90 in steps of 5 is 7 steps, and the way
// back takes -5.
void Nitrofor_StuntMode::zoom(float limit, float step) {
    const Ref<Zavik_Camera> myPlayerCamera = Pelto::RaceUI::instance->PlayerCameraforCar->get<Zavik_Camera>();
    // A zoom still under way is stopped first, or widening and narrowing would pull at the same
    // value together.
    zoom_.stop();
    zoom_ = run(stepFieldOfView(myPlayerCamera, &Zavik_Camera::targetFieldOfView, limit, step));
}

void NitroBloom::onEnable() { GameManager::instance->lens()->filters.bloom = bloomStrength; }

void CrashBlast::onEnable() {
    effect.create(position(), {}, object()).setLocalScale(Vec3(multiplier));
    std::vector<Ref<RigidBody>> thrown;
    for (const Ref<Collider>& part : physics::overlapSphere(position(), blastReach * multiplier)) {
        const Ref<RigidBody> body = part->body();
        // The overlap lists colliders, and a car may have several on one body. Without the list of
        // those already thrown, it would be blasted once for each.
        if (!body || body->kinematic() || std::ranges::count(thrown, body) > 0) continue;
        thrown.push_back(body);
        // Rotation locks are cleared so that the spin below can tumble the body about every axis.
        body->lockRotation = {};
        // A multiplier of 2 doubles both speed and reach, to 10 m/s and 20 metres.
        body->addExplosionForce(blastSpeed * multiplier, position(), blastReach * multiplier, blastLift,
                                ForceMode::VelocityChange);
        body->addTorque(blastSpin, ForceMode::VelocityChange);
    }
}

void WeatherControl_byCam::OnDisalbe() {
    Pelto::show(RainParticle);
    Pelto::show(Snowparticle);
}

}  // namespace kerb
