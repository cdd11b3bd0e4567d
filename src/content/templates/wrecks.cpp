/*
 * Gives a vehicle health and a watcher that, once the health runs out, has a template of the burnt
 * shell at hand. The shell's mesh is a distorted, recoloured copy of the vehicle's solid mesh,
 * made once for each vehicle name and then shared by its wrecks.
 */
#include "content/templates/wrecks.h"

#include "content/templates/effects.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "kits/character/health.h"
#include "kits/layers.h"
#include "openworld/vehicles/wrecks.h"

namespace kerb {
namespace {

constexpr float vehicleHealth = 320;
constexpr float wreckMass = 900;  // kg
constexpr float blastSpeed = 8;   // m/s

/// The vehicle's own mesh, crumpled and with soot in place of paint, glass and lamps.
MeshPtr burntMesh(const fleet::Vehicle& vehicle) {
    // Cached by name alone, so two vehicles of different shape must not share a name. The lambda
    // copies the solid mesh before bending it, which leaves the fleet's own mesh as it was.
    return resources::cached("Wreck/" + vehicle.name, [&] {
        auto mesh = std::make_shared<Mesh>(*fleet::solidMesh(vehicle));
        for (Vertex& vertex : mesh->vertices) {
            const Vec3 p = vertex.position;
            // Runs from -1 to 1, so the shift below is downward or nil for points above the
            // ground: at a height of 1.5 m it lies between 0 and 0.24 m.
            const float buckle = std::sin(p.z * 3.1f + p.x * 2) * std::sin(p.x * 4.3f + p.y * 3);
            const Colour soot = lerp(rgb(0x35312f), rgb(0x7a4a30), 0.3f + 0.6f * buckle);
            // Position and normal alone are carried over, so the colour has to be set after this.
            vertex = {p + axis::up * (0.08f * p.y * (buckle - 1)), vertex.normal};
            vertex.colour = soot;
        }
        mesh->changed();
        return MeshPtr(mesh);
    });
}

}  // namespace

Template wreckOf(const fleet::Vehicle& vehicle) {
    // The vehicle is captured by value, as the template may be built long after the caller's
    // reference has gone.
    return {"Wreck", [vehicle](Object& root) {
                root.setLayer(layers::vehicle);
                root.addChild("Shell").add<MeshRenderer>(burntMesh(vehicle));
                for (const Template& effect : {effects::fire(), effects::engineSmoke()})
                    effect.createUnder(root).setLocalPosition(axis::up * vehicle.size.y * 0.6f);
                // The centre is half the box's height, so its underside rests at the origin: a
                // height of 1.5 m gives a box from 0 to 1.35 m.
                root.add<BoxCollider>(vehicle.size * 0.9f, axis::up * vehicle.size.y * 0.45f);
                root.add<RigidBody>(wreckMass).setAngularVelocity(dice().insideSphere() * 2.5f);

                auto& wreck = root.add<DestroyedCarObject>();
                wreck.ExplosionParticle = effects::explosion();
                wreck.explosionForce = wreckMass * blastSpeed;
            }};
}

OnCarDestroy& makeDestructible(Object& root, const fleet::Vehicle& vehicle, const fleet::Model& model) {
    auto& health = root.add<Health>(vehicleHealth);
    health.centre = model.hull.centre();

    auto& watcher = root.add<OnCarDestroy>();
    watcher.DestroyedCar = wreckOf(vehicle);
    watcher.IsBike = vehicle.kind == fleet::Kind::Motorbike;
    if (watcher.IsBike) {
        watcher.CarBodyPosition = root;
        watcher.ParticlePoint = root.addChild("Smoke Point", model.seat * Vec3(0, 0.6f, -1));  // the engine
    }
    health.died.add(watcher, &OnCarDestroy::OnHealthZero);
    return watcher;
}

}  // namespace kerb
