/*
 * Finds which surface each tyre is on and gives it the matching smoke, squeal and skid marks.
 * SurfaceManager holds the scene's table and publishes itself as the instance that Wheels looks
 * up. Each frame a wheel asks it about the ground hit, adopts the surface found, then either skids
 * or fades to silence. The vehicle's shouldEmit flag reports slip, while loose ground can raise
 * dust without it.
 */
#include "race/framework/driving/surfaces.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "openworld/missions/mission_data_handler.h"
#include "shell/data_handler.h"

namespace kerb::Pelto {
namespace {

constexpr float dustSpeed = 5;  // m/s above which loose ground flies up by itself
constexpr float markIntensity = 0.5f, quietestSkid = 0.5f;

}  // namespace

void SurfaceManager::onCreate() {
    instance = *this;
    ActiveEnvForEvent(DataHandler::Instance->_MissionDataHandler->EnvIndex);
}

void SurfaceManager::ActiveEnvForEvent(int index) {
    // An index outside the list hides every environment.
    for (int i = 0; i < int(Env.size()); ++i) Env[i]->setActive(i == index);
}

// The result points into the manager's own tables, so it holds only until they change. Terrain
// that matches no listed texture still gets a try by its physics material.
const Surface* SurfaceManager::surfaceUnder(const WheelHit& hit) const {
    if (!hit.collider) return nullptr;
    if (const auto terrain = hit.collider->get<Terrain>()) {
        const auto match =
            std::ranges::find(terrainSurfaceTypes, terrain->mainLayerAt(hit.point), &TerrainSurface::texture);
        if (match != terrainSurfaceTypes.end()) return &*match;
    }
    const auto match =
        std::ranges::find(physicMaterialSurface, hit.collider->material, &PhysicMaterialSurface::physicMaterial);
    return match != physicMaterialSurface.end() ? &*match : nullptr;
}

void Wheels::SetupWheelCollider(float mass, float spring, float damper) {
    // Fetched here rather than read from wheelCollider, so this also works before onStart has run.
    WheelCollider& wheel = *get<WheelCollider>();
    wheel.mass = mass;
    wheel.suspension.spring = spring;
    wheel.suspension.damper = damper;
    wheel.dampingRate = 1;
}

void Wheels::onStart() {
    // onFrame uses the manager without a check, so a wheel must switch itself off when there is
    // none.
    if (!SurfaceManager::instance) return setEnabled(false);
    wheelCollider = get<WheelCollider>();
    skidmarks = findFirst<Skidmark>();
    skidAudioSource = get<AudioSource>();
    if (!skidAudioSource) return;
    skidAudioSource->loop = skidAudioSource->positional = true;
    skidAudioSource->volume = 0;
}

void Wheels::onFrame() {
    const std::optional<WheelHit>& hit = wheelCollider->groundHit();
    // On unlisted ground or in the air, the wheel keeps the flags and effect of its last known
    // surface.
    if (const Surface* surface = hit ? SurfaceManager::instance->surfaceUnder(*hit) : nullptr) takeSurface(*surface);

    if (hit && shouldEmit) {
        skid(*hit, std::abs(hit->sidewaysSlip) + std::abs(hit->forwardSlip) + quietestSkid);
    } else if (hit && offRoad_ && wheelCollider->body()->speed() > dustSpeed) {
        skid(*hit, quietestSkid);
    } else {
        // Forgetting the last mark makes the next skid start a new strip instead of joining up
        // across the gap.
        lastSkid = Skidmark::noMark;
        if (skidAudioSource) skidAudioSource->volume = moveTowards(skidAudioSource->volume, 0, time::delta());
    }
}

void Wheels::takeSurface(const Surface& surface) {
    offRoad_ = surface.surfaceType == SurfaceType::OffRoad;
    useSkidmarks = surface.allowSkidmark;
    wheelOnPenaltySurface = surface.isPenaltySurface;
    if (skidAudioSource && surface.skidSound && skidAudioSource->clip != surface.skidSound) {
        skidAudioSource->clip = surface.skidSound;
        // Stopping lets skid start the source again with the new clip.
        skidAudioSource->stop();
    }
    if (!surface.skidParticle || surface.skidParticle == currentParticle_) return;

    // A wheel gets its copy of an effect when it first meets that surface.
    currentParticle_ = surface.skidParticle;
    const std::vector<Ref<Object>> effects = object().children();
    // An earlier copy is recognised by the template it came from, so going back and forth between
    // surfaces does not pile up copies.
    const auto placed =
        std::ranges::find(effects, currentParticle_, [](const Ref<Object>& copy) { return copy->origin(); });
    const Ref<Object> effect = placed != effects.end() ? *placed : currentParticle_.createUnder(object());
    effect->setLocalPosition(axis::down * wheelCollider->radius);
    particleToEmit = effect->get<ParticleSystem>();
    particleToEmit->emitting = false;
}

void Wheels::skid(const WheelHit& hit, float volume) {
    // A frame in which no time passes must not add smoke or marks.
    if (time::delta() == 0) return;
    if (particleToEmit) particleToEmit->emit(1);
    // The mark is laid one physics step ahead of the contact: at 30 m/s and a step of 0.02 s, 0.6
    // m.
    const Vec3 ahead = wheelCollider->body()->velocity() * time::stepLength;
    const bool marks = skidmarks && useSkidmarks;
    lastSkid =
        marks ? skidmarks->AddSkidMark(hit.point + ahead, hit.normal, markIntensity, lastSkid) : Skidmark::noMark;
    if (!skidAudioSource) return;
    // Slips of 0.3 and 0.1 arrive here as 0.9, and larger ones are held at 1.
    skidAudioSource->volume = clamp01(volume);
    if (!skidAudioSource->playing()) skidAudioSource->play();
}

}  // namespace kerb::Pelto
