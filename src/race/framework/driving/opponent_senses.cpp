// How an AI driver notices other racers and gets round them.
#include "engine/physics/physics.h"
#include "kits/layers.h"
#include "race/framework/driving/opponent_control.h"
#include "race/framework/standings/statistics.h"

namespace kerb::Pelto {
namespace {

constexpr float flankAngle = 30;
constexpr float clearedDistance = 5, escapedDistance = 20;  // metres behind, and anywhere, that end an overtake

/// Racers that can be bumped into. Asking for these alone spares the rays every triangle of the track.
constexpr LayerMask rivals{layers::vehicle, layers::stuntAi};

}  // namespace

Ref<Collider> OpponentControl::probe(float sideways, float angle, float reach, LayerMask among) const {
    const Vec3 origin = position() + axis::up * sensorHeight + object().right() * sideways;
    const Vec3 direction = rotation() * angleAxis(angle, axis::up) * axis::forward;
    const std::optional<Hit> hit = physics::raycast(origin, direction, reach, {.layers = among, .ignore = object()});
    return hit ? hit->collider : nullptr;
}

bool OpponentControl::somethingFront() const {
    const auto blocked = [&](float side) {
        return bool(probe(side * forwardLateralDistance, 0, forwardDistance, LayerMask::all()));
    };
    return blocked(0) || blocked(1) || blocked(-1);
}

void OpponentControl::sense() {
    const auto rivalAt = [&](float angle, float reach) {
        const Ref<Collider> part = probe(0, angle, reach, rivals);
        return part ? Statistics::of(*part) : nullptr;
    };
    if (const auto ahead = rivalAt(0, forwardDistance)) overtake(ahead->object());

    // A later ray overrules an earlier one.
    avoidanceSteer = 0;
    for (const auto [angle, reach] : {std::pair{flankAngle, angleDistance},
                                      {-flankAngle, angleDistance},
                                      {90.f, sidewayDistance},
                                      {-90.f, sidewayDistance}}) {
        if (rivalAt(angle, reach)) avoidanceSteer = -sign(angle) * avoidanceSensitivity / 2;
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
    if (overtakeCounter > maxOvertakeTime || !overtakeTarget) return EndOvertake();
    const Vec3 rival = object().pointToLocal(overtakeTarget->position());
    avoidOffset = -sign(rival.x) * overtakeStrength;
    if (length(rival) > (rival.z < 0 ? clearedDistance : escapedDistance)) EndOvertake();
}

void OpponentControl::EndOvertake() {
    aiState = AiState::FollowingPath;
    overtakeCounter = 0;
}

}  // namespace kerb::Pelto
