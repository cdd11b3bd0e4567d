// Crashes: their sound, their sparks, the dents they leave, and beating those out again.
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_wheel.h"
#include "vehicle/create_audio_source.h"

namespace kerb {
namespace {

constexpr float minimumVertDistanceForDamagedMesh = 0.002f;  // metres
constexpr float speedPerMetreOfDent = 50;                    // m/s
constexpr float repairRate = 2;                              // of what is left, per second

/// A direction that looks random but depends on the place alone, so that coincident vertices stay together.
Vec3 crumple(Vec3 at) { return normalised(Vec3(std::sin(1000 * at.y), std::sin(1000 * at.z), std::sin(100 * at.x))); }

// Both the dents and the repair end here, because normals computed for the old vertex positions
// would light the new shape wrongly.
void reshade(Mesh& mesh) {
    mesh.recalculateNormals();
    mesh.changed();
}

}  // namespace

void CarController::prepareDamage() {
    // A list of panels filled in beforehand is kept as it stands; only an empty one is gathered
    // from the children. The wheels must be in allWheelColliders by then, or their models would be
    // taken for bodywork and dented.
    if (deformableMeshFilters.empty()) {
        deformableMeshFilters = object().getAllInChildren<MeshRenderer>();
        std::erase_if(deformableMeshFilters, [&](const Ref<MeshRenderer>& renderer) {
            return !renderer->mesh || std::ranges::any_of(allWheelColliders, [&](const Ref<CarWheel>& wheel) {
                return wheel->wheelModel && renderer->object().isWithin(*wheel->wheelModel);
            });
        });
    }
    // The originals are matched to the panels by index, so they are taken only once the list of
    // panels is final.
    LoadOriginalMeshData();

    const Template& contactSparkle = ZavikSettings().contactParticles;
    if (!contactSparkle) return;
    Object& allContactParticles = object().addChild("All Contact Particles");
    for (int i = 0; i < maximumContactSparkle; ++i) {
        contactSparkeList.push_back(contactSparkle.createUnder(allContactParticles).get<ParticleSystem>());
        contactSparkeList.back()->emitting = false;
    }
}

void CarController::LoadOriginalMeshData() {
    // Holding on to a mesh is as good as a copy: the first dent then gives the renderer one of its own.
    originalMeshData.clear();
    for (const Ref<MeshRenderer>& panel : deformableMeshFilters) originalMeshData.push_back(panel->mesh);
}

void CarController::onContactEnter(const Contact& contact) {
    // The test for no points comes first because the code below reads the front one.
    if (contact.points.empty() || length(contact.relativeVelocity) < minimumCollisionForce) return;

    const CarSettings& settings = ZavikSettings();
    if (!settings.crashClips.empty() && contact.own.object().isWithin(object())) {
        crashSound = Zavik_CreateAudioSource_Mivo::playOnce(object(), "Crash Sound AudioSource", 5, 20,
                                                            settings.maxCrashSoundVolume, anyOf(settings.crashClips));
    }
    // With dents switched off a crash is still heard, but it leaves neither sparks nor dents.
    if (!useDamage) return;

    const ContactPoint& first = contact.points.front();
    CollisionParticles(first.point);

    // Landings and glancing blows count for less.
    const Vec3 blow = contact.relativeVelocity * (1 - std::abs(dot(object().up(), first.normal)));
    const float squareness = std::abs(dot(first.normal, normalised(blow)));
    // A hit can be hard enough for sound and sparks and still leave no dent: 6 m/s against a wall
    // at 45 degrees counts as about 4.2, under the default threshold of 5.
    if (length(blow) * squareness < minimumCollisionForce || !isDentedBy(contact)) return;

    repaired = false;
    if (originalMeshData.size() != deformableMeshFilters.size()) LoadOriginalMeshData();
    // At a multiplier of 1, 20 m/s square into a wall gives a push of 20 / 50 = 0.4 m. At 45
    // degrees squareness is about 0.71 and the push about 0.28 m.
    const Vec3 push = blow * (squareness * damageMultiplier / speedPerMetreOfDent);
    for (std::size_t i = 0; i < deformableMeshFilters.size(); ++i) {
        if (deformableMeshFilters[i]) DeformMesh(*deformableMeshFilters[i], *originalMeshData[i], contact, push);
    }
    onDented();
}

void CarController::DeformMesh(MeshRenderer& panel, const Mesh& original, const Contact& contact, Vec3 push) const {
    const Vec3 localVector = panel.object().directionToLocal(push);
    for (const ContactPoint& touch : contact.points) {
        const Vec3 centre = panel.object().pointToLocal(touch.point);
        // Panels out of reach are passed over before ownMesh, so they go on sharing their original
        // mesh.
        if (distance(panel.mesh->bounds.closestPoint(centre), centre) >= damageRadius) continue;

        Mesh& mesh = panel.ownMesh();
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            Vec3& point = mesh.vertices[i].position;
            // The push fades in a straight line from the point of contact: with a radius of 0.5, a
            // vertex 0.125 away takes 0.75 of it.
            const float nearness = 1 - distance(centre, point) / damageRadius;
            if (nearness <= 0) continue;

            point += localVector * nearness + crumple(point) * (randomizeVertices / 500);
            const Vec3 home = original.vertices[i].position;
            // The limit is measured from the undented position, not the present one, so repeated
            // crashes and several contact points cannot add up to more than maximumDamage. Zero or
            // less lifts the limit.
            if (maximumDamage > 0) point = home + clampLength(point - home, maximumDamage);
        }
        reshade(mesh);
    }
}

void CarController::CollisionParticles(Vec3 point) {
    for (const Ref<ParticleSystem>& sparks : contactSparkeList) {
        // Leaving at a system that is still playing keeps a new hit from moving or restarting
        // sparks in flight.
        if (sparks->playing()) return;
        sparks->object().setPosition(point);
        sparks->emitting = true;
        sparks->play();
    }
}

void CarController::repairDents() {
    if (!repairNow) return;
    // Assumed done until some panel below proves otherwise; repairNow then stays set and the work
    // goes on at the next call.
    repaired = true;
    for (std::size_t i = 0; i < originalMeshData.size(); ++i) {
        const Ref<MeshRenderer> panel = deformableMeshFilters.at(i);
        if (!panel || panel->mesh == originalMeshData[i]) continue;

        Mesh& mesh = panel->ownMesh();
        float deepest = 0;
        for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
            Vec3& point = mesh.vertices[v].position;
            const Vec3 home = originalMeshData[i]->vertices[v].position;
            // Each call closes a share of the remaining gap, so the approach slows and never quite
            // arrives: a dent of 0.1 needs about two seconds to fall below 0.002.
            point = lerp(point, home, repairRate * time::delta());
            deepest = std::max(deepest, distance(point, home));
        }
        if (deepest < minimumVertDistanceForDamagedMesh) {
            // Near enough, the panel gets its original mesh back, which ends the slow approach and
            // lets later calls skip it.
            panel->mesh = originalMeshData[i];
        } else {
            reshade(mesh);
            repaired = false;
        }
    }
    repairNow = !repaired;
}

}  // namespace kerb
