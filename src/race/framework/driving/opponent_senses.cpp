// How an AI driver notices other racers and gets round them.
#include "engine/physics/physics.h"
#include "kits/layers.h"
#include "race/framework/driving/opponent_control.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

constexpr float flankAngle = 30;
constexpr float clearedDistance = 5, escapedDistance = 20;  // metres behind, and anywhere, that end an overtake

}  // namespace

std::optional<Hit> OpponentControl::probe(float sideways, float angle, float reach) const {
    const Vec3 origin = position() + axis::up * sensorHeight + object().right() * sideways;
    const Vec3 direction = rotation() * angleAxis(angle, axis::up) * axis::forward;
    return physics::raycast(origin, direction, reach, {.ignore = object()});
}

/// What a ray met first, if that is a racer that can be bumped into. A wall hides whoever is behind it.
Ref<Statistics> OpponentControl::rivalIn(const std::optional<Hit>& hit) {
    if (!hit || hit->collider->object().layer() == layers::ignoreCollision) return nullptr;
    return Statistics::of(*hit->collider);
}

void OpponentControl::sense() {
    const std::optional<Hit> ahead = probe(0, 0, forwardDistance);
    somethingFront = ahead || probe(forwardLateralDistance, 0, forwardDistance) ||
                     probe(-forwardLateralDistance, 0, forwardDistance);
    if (const auto rival = rivalIn(ahead)) overtake(rival->object());

    // A later ray overrules an earlier one.
    avoidanceSteer = 0;
    for (const auto [angle, reach] : {std::pair{flankAngle, angleDistance},
                                      {-flankAngle, angleDistance},
                                      {90.f, sidewayDistance},
                                      {-90.f, sidewayDistance}}) {
        if (rivalIn(probe(0, angle, reach))) avoidanceSteer = -sign(angle) * avoidanceSensitivity / 2;
    }
}

void OpponentControl::onContactEnter(const Contact& contact) {
    const Ref<Statistics> rival = Statistics::of(contact.other);
    if (rival && object().pointToLocal(rival->position()).z >= 0) overtake(rival->object());
}

void OpponentControl::overtake(Object& rival) {
    overtakeTarget = rival;
    aiState = AiState::Overtaking;
}

void OpponentControl::continueOvertake() {
    overtakeCounter += time::delta();
    if (overtakeCounter > maxOvertakeTime) return EndOvertake();
    if (!overtakeTarget) return;
    const Vec3 rival = object().pointToLocal(overtakeTarget->position());
    avoidOffset = rival.x >= 0 ? -overtakeStrength : overtakeStrength;
    if (length(rival) > (rival.z < 0 ? clearedDistance : escapedDistance)) EndOvertake();
}

void OpponentControl::EndOvertake() {
    aiState = AiState::FollowingPath;
    overtakeCounter = 0;
}

}  // namespace kerb::Pelto
