/*
 * Lays copies of the road pieces end to end, sends those that fall behind the camera to the front,
 * and moves the world back once the camera is too far out. `roads` and `roadLength` share their
 * indices.
 */
#include "highway/road_pool.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "kits/tags.h"

namespace kerb {

void Mivo_RoadPooling::onCreate() {
    reference = findTagged(tags::mainCamera);
    Object& container = Object::create("All Roads");
    float end = 0;
    for (int copy = 0; copy < roadAmountInPool; ++copy) {
        for (const RoadObjects& kind : roadObjects) {
            Object& piece = kind.roadObject.create({0, 0, end}, {}, container);
            roads.push_back(piece);
            end += roadLength.emplace_back(lengthOf(piece));
        }
    }
}

float Mivo_RoadPooling::lengthOf(const Object& piece) const {
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : piece.getAllInChildren<MeshRenderer>()) {
        // Until something is included any mesh will do, so a piece without asphalt still has a
        // length.
        if (bounds.empty() || renderer->object().layer() == asphaltLayer) bounds.include(renderer->bounds());
    }
    return bounds.size().z;
}

void Mivo_RoadPooling::onFrame() {
    if (!animateNow) return;
    for (std::size_t i = 0; i < roads.size(); ++i) {
        if (reference->position().z > roads[i]->position().z + 2 * roadLength[i]) {
            // Relies on pieces of equal length to leave no gap. Of ten that are 100 long, the one
            // at 0 moves when the camera passes 200, and lands at 1000.
            roads[i]->move(axis::forward * roadLength[i] * float(roads.size()));
        }
    }
    if (reference->position().z > farthest) shiftWorld(axis::back * farthest);
}

void Mivo_RoadPooling::shiftWorld(Vec3 offset) {
    for (const Ref<Object>& piece : roads) piece->move(offset);
    for (const Ref<RigidBody>& body : findAll<RigidBody>(Search::All)) body->shift(offset);
    reference->move(offset);
    for (const Ref<ParticleSystem>& particles : findAll<ParticleSystem>()) particles->shift(offset);
    worldShifted(offset);
}

}  // namespace kerb
