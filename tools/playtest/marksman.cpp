/*
 * Finds the nearest living hostile that no scenery hides from the player's chest, and drags the
 * view towards it. Range and cover are judged from the chest, but the aim from the camera, since
 * that is what the drag turns. Each call makes one correction, so a caller repeats it until it
 * returns false.
 */
#include "playtest/marksman.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "kits/character/health.h"
#include "kits/layers.h"

namespace kerb {
namespace {

constexpr float sightRange = 45, chestHeight = 1.3f;    // metres
constexpr float pixelsPerDegree = 2, longestDrag = 90;  // an unhurried thumb
constexpr float nearEnough = 10;                        // degrees

}  // namespace

bool shootAtNearest(Fingers& fingers) {
    const Object& eye = Camera::main()->object();
    const Vec3 chest = findObject("Player", Search::All)->position() + axis::up * chestHeight;
    std::optional<Vec3> nearest;  // as the camera sees it
    float within = sightRange;
    for (const Ref<Health>& other : Health::all()) {
        const float range = distance(chest, other->aimPoint());
        if (other->side != Side::Hostile || other->isDead || range > within) continue;
        if (physics::linecast(chest, other->aimPoint(), {layers::scenery})) continue;
        // `within` shrinks to the best range so far: after one at 30 m, another at 40 m is passed
        // over before its line is cast.
        nearest = eye.pointToLocal(other->aimPoint()), within = range;
    }
    if (!nearest || !canTouch("Look")) return ceaseFire(), false;

    const Vec2 error(deltaAngle(0, headingOf(*nearest)), degrees(std::atan2(nearest->y, length(flattened(*nearest)))));
    // This also lets the key go when the aim has drifted off by 10 degrees or more.
    input::feed::key(Key::E, length(error) < nearEnough);
    // An error of 20 degrees makes a drag of 40 pixels; from 45 degrees on it stays at 90, and
    // later calls make up the rest.
    fingers.drag("Look", clampLength(error * pixelsPerDegree, longestDrag));
    return true;
}

void ceaseFire() { input::feed::key(Key::E, false); }

}  // namespace kerb
