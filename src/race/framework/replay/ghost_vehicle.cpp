/*
 * Records a vehicle's state at each physics step and lets a faded copy of the vehicle drive that
 * recording. The race manager creates the copy from the racer's template, changes its looks, hands
 * it the recorded states and sets it off. From then on the copy runs by itself and destroys itself
 * at the end. The racer must carry a GhostVehicle, since its recording is read without a check.
 */
#include "race/framework/replay/ghost_vehicle.h"

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "kits/tags.h"
#include "race/framework/driving/racing_machine.h"
#include "race/framework/driving/surfaces.h"
#include "race/framework/hud/racer_markers.h"
#include "race/framework/level/player_script.h"
#include "race/framework/manager/race_manager.h"
#include "race/framework/standings/progress_tracker.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

template <class... Parts> void strip(const Object& ghost) {
    const auto removeAll = [](const auto& components) {
        for (const auto& component : components) {
            // Disabled first, so the component is already off whenever its removal takes effect.
            component->setEnabled(false);
            component->remove();
        }
    };
    (removeAll(ghost.getAllInChildren<Parts>(Search::All)), ...);
}

// Works on a copy, because changing the material itself would also fade whatever else uses it. A
// missing material is replaced by a default one.
MaterialPtr fadedCopy(const MaterialPtr& material, float opacity) {
    Material faded = material ? *material : Material();
    faded.blend = Blend::Alpha;
    faded.colour.a = opacity;
    return makeMaterial(std::move(faded));
}

}  // namespace

void GhostVehicle::onPhysicsStep() {
    RaceVehicle& vehicle = *get<RaceVehicle>();
    if (record) vehicleState.push_back(VehicleState::of(vehicle));
    if (!play) return;
    // Counts before it plays, so of 100 states it shows 1 to 98 and destroys the ghost at 99. With
    // two states or fewer the ghost goes at the first step.
    if (++CurrentFrame >= int(vehicleState.size()) - 1) return object().destroy();
    vehicleState[CurrentFrame].SetVehicleStateFromReplayFrame(vehicle, true);
    vehicle.controllable = true;
}

void GhostVehicle::UseCachedValues() {
    // With nothing cached, the current recording stays.
    if (!vehicleStateCache.empty()) vehicleState = vehicleStateCache;
}

void GhostVehicle::StartGhost() {
    // Recording must be off, or each step would add a state to the list being played and the end
    // would keep moving away.
    record = false;
    play = true;
    // Without its Statistics the ghost is no longer found by the searches that list the racers.
    strip<Statistics, ProgressTracker, WaypointArrow, Player_Script>(object());
    for (const auto& sound : object().getAllInChildren<AudioSource>(Search::All)) sound->mute = true;
    for (const auto& effect : object().getAllInChildren<ParticleSystem>(Search::All)) effect->object().setActive(false);
    for (const auto& wheel : object().getAllInChildren<Wheels>(Search::All)) wheel->setEnabled(false);
    if (const auto machine = get<RacingMachine>(); machine && machine->brakelightGroup) {
        // The reference is emptied before the object goes, so the machine does not hold on to
        // destroyed lights.
        std::exchange(machine->brakelightGroup, {})->destroy();
    }
}

void RaceManager::CreateGhostVehicle(Object& racer) {
    // The previous ghost goes first, so one at most is kept.
    if (activeGhostCar) activeGhostCar->destroy();
    const Construction dressing;
    Object& ghost = racer.origin().create(Vec3());
    activeGhostCar = ghost;
    ghost.name = "Ghost";
    ghost.tag = tags::untagged;
    ChangeLayer(ghost, passThroughLayer());
    ChangeMaterial(ghost);
    DisableRacerInput(ghost);

    // equipPlayer() adds the component to the player's vehicle and not to the template, so a fresh
    // copy may lack it.
    GhostVehicle& player = ghost.get<GhostVehicle>() ? *ghost.get<GhostVehicle>() : ghost.add<GhostVehicle>();
    // The states are copied, so the racer can clear or extend its own recording while the ghost
    // drives.
    player.vehicleState = racer.get<GhostVehicle>()->vehicleState;
    player.StartGhost();
}

void RaceManager::ChangeMaterial(Object& ghost) {
    for (const Ref<MeshRenderer>& renderer : ghost.getAllInChildren<MeshRenderer>(Search::All)) {
        renderer->material = useGhostMaterial ? ghostMaterial : fadedCopy(renderer->material, ghostAlpha);
        renderer->castsShadow = false;
    }
}

}  // namespace kerb::Pelto
