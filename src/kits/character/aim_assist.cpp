/*
 * Picks the point that a shot should go to. Every candidate is scored by its angle off the line of
 * sight plus a little for distance, and the lowest score in plain view wins. Without a winner the
 * point comes from a raycast along the sight, and the target stays empty.
 */
#include "kits/character/aim_assist.h"

#include "engine/physics/physics.h"
#include "kits/layers.h"
#include "kits/projectiles/projectile.h"

namespace kerb {
namespace {

constexpr float bodyRadius = 0.7f;        // metres: close by, a body is wider than any tolerance
constexpr float bystanderPenalty = 2.5f;  // the hostile are preferred by this factor
constexpr float degreesPerMetre = 0.15f;  // and the near by this much
constexpr float armsReach = 2.5f;         // metres

}  // namespace

Aim assistAim(const Ray& sight, float range, float tolerance, Object& shooter) {
    const Quat toView = glm::conjugate(lookRotation(sight.direction));
    Ref<Health> best;
    float bestScore = infinity;
    for (const Ref<Health>& other : Health::all()) {
        if (!other->drawsAim || other->isDead || other->alliedWith(shooter) || shooter.isWithin(other->object()))
            continue;
        const Vec3 seen = toView * (other->aimPoint() - sight.origin);
        if (seen.z <= 0 || seen.z > range) continue;
        const float error = degrees(std::atan2(length(Vec2(seen.x, seen.y / 2)), seen.z));
        // A hostile 10 m off and 1 m to the side has an error of 5.7 degrees and scores 5.7 + 1.5
        // = 7.2; anyone else in that spot scores 18.
        const float score = (error + seen.z * degreesPerMetre) * (other->side == Side::Hostile ? 1 : bystanderPenalty);
        // The body's own width adds to the tolerance: 4 degrees at 10 m, but 19 at 2 m. Testing
        // the score here as well spares the linecast for those who could not win.
        if (error > tolerance + degrees(std::atan2(bodyRadius, seen.z)) || score >= bestScore) continue;
        if (physics::linecast(sight.origin, other->aimPoint(), {.layers = layers::scenery, .ignore = other->object()}))
            continue;
        best = other, bestScore = score;
    }
    if (best) return {best->aimPoint(), best};
    const auto hit = physics::raycast(sight.origin, sight.direction, range, shotFilter(shooter));
    return {sight.at(hit ? std::max(hit->distance, 2.f) : range)};
}

Ref<Health> enemyAtHand(const Object& shooter) {
    Ref<Health> nearest;
    // The limit shrinks to each enemy found, so the last one kept is the nearest. Facing and walls
    // play no part.
    float within = armsReach;
    for (const Ref<Health>& other : Health::all()) {
        const float range = distance(other->position(), shooter.position());
        if (range < within && other->side == Side::Hostile && !other->isDead) nearest = other, within = range;
    }
    return nearest;
}

}  // namespace kerb
