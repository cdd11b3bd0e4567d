/*
 * Finds objects by name for script commands and places, kills or checks them. `confront` combines
 * the two lookups: it moves whatever carries A to a spot before the nearest living B.
 */
#include "playtest/confront.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "kits/character/orbit_camera.h"
#include "kits/character/player_input.h"

namespace kerb {

Object& withVehicle(Object& object) {
    // The search starts at the parent, so an object's own body is not taken for a vehicle.
    const Ref<RigidBody> vehicle = object.parent() ? object.parent()->getInParent<RigidBody>() : nullptr;
    return vehicle ? vehicle->object() : object;
}

Object& nearestLiving(const std::string& name, Vec3 from) {
    const auto away = [from](const Object& other) { return distance(other.position(), from); };
    Ref<Object> nearest;
    walkScene(Search::Active, [&](Object& other) {
        // Something without `Health` counts as living.
        if (other.name != name || (other.get<Health>() && other.get<Health>()->isDead)) return;
        if (!nearest || away(other) < away(*nearest)) nearest = other;
    });
    if (!nearest) fail("there is no living \"{}\"", name);
    return *nearest;
}

void confront(Words& words) {
    Object& moved = withVehicle(words.object());
    const Object& opponent = nearestLiving(words.text(), moved.position());
    // The offset is in the opponent's own space: with 3, A stands 3 m along B's forward axis,
    // turned 180° to look back at it.
    moved.setPose(opponent.pose() * Pose{axis::forward * words.number(), euler(0, 180, 0)});
    if (const Ref input = moved.get<PlayerInput>()) input->camera->snapBehind();
}

void kill(Object& victim) {
    // The blow equals the health that is left at this moment.
    if (const Ref<Health> health = victim.get<Health>()) health->takeDamage({.amount = health->current()});
}

bool anyDead(const std::string& name) {
    return std::ranges::any_of(Health::all(),
                               [&](const Ref<Health>& one) { return one->isDead && one->object().name == name; });
}

}  // namespace kerb
