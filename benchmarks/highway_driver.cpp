/*
 * Steers the player's vehicle through traffic by pressing keys, keeping to whichever of a row of
 * parallel lines along the road scores best. The first call and each sixth one after it collect
 * the active traffic and play the next few seconds forward for every line. The calls between reuse
 * the chosen line and its clear time, but work out the steering afresh from the current position
 * and speed. Positions are flattened to x across the road and y along it.
 */
#include "highway_driver.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "highway/game_flow.h"
#include "highway/player.h"
#include "highway/traffic_car.h"
#include "highway/traffic_pool.h"
#include "playtest/move_keys.h"

namespace kerb {
namespace {

constexpr float horizon = 3.5f, reaction = 0.25f, brakeWithin = 1.5f;  // seconds
constexpr float steepestCrossing = 0.17f;  // metres sideways that it counts on for each metre along
constexpr float outermostLine = 6.125f, lineSpacing = 0.4375f, margin = 0.35f;

Vec2 onRoad(Vec3 v) { return {v.x, v.z}; }

}  // namespace

void HighwayDriver::drive() {
    const Ref<Mivo_PlayerHandler> player = Mivo_PlayerHandler::instance;
    if (!player) return;
    const Car own{onRoad(player->position()), onRoad(player->get<RigidBody>()->velocity()), {0.95f, 2.4f}};
    if (frame_++ % 6 == 0) plan(own);

    // Judges the position a quarter of a second ahead, so that the key is let go before the line
    // is reached. At x 1.2, drifting at 2 m/s towards 1.75, it expects 1.7, and an error of 0.05
    // presses neither key.
    const float error = line_ - (own.position.x + own.velocity.x * 0.25f);
    const bool clear = clearFor_ > brakeWithin;
    holdKeys(
        {.forward = clear && topSpeed > player->speed, .back = !clear, .left = -error > 0.25f, .right = error > 0.25f});
    input::feed::key(Key::E, shoots);
}

void HighwayDriver::plan(const Car& own) {
    traffic_.clear();
    for (const Ref<Mivo_TrafficCar>& car : Mivo_TrafficPooling::Instance->_trafficCars) {
        if (!car->object().active()) continue;
        const Bounds box = car->bodyCollider->bounds();
        traffic_.push_back({onRoad(box.centre()), onRoad(car->get<RigidBody>()->velocity()), onRoad(box.size()) / 2.f});
    }

    const bool twoWay = Mivo_GamePlayHandler::Instance()->mode == Mivo_GamePlayHandler::Mode::TwoWay;
    float best = -infinity;
    // The loop overwrites line_ whenever it finds a better line, so the cost of moving over has to
    // be measured from a copy.
    const float kept = line_;
    // Both constants are exact in binary, so the loop tries 29 lines and hits both edges, and the
    // default 1.75 is one of them.
    for (float line = -outermostLine; line <= outermostLine; line += lineSpacing) {
        const auto [clearFor, liking] = foresee(own, line);
        // Everything is weighed in seconds of clear road: in two-way mode a line left of 1 must
        // stay clear 0.7 s longer to be worth it, and moving over by a metre costs 0.04 s.
        const float merit = clearFor + liking - (twoWay && line < 1 ? 0.7f : 0) - 0.04f * std::abs(line - kept) -
                            0.01f * std::abs(line - 1.75f);
        if (merit > best) best = merit, line_ = line, clearFor_ = clearFor;
    }
}

std::pair<float, float> HighwayDriver::foresee(const Car& own, float line) const {
    const float start = own.position.x + own.velocity.x * reaction;
    float liking = 0;
    for (float t = 0; t < horizon; t += 0.05f) {
        // Until the reaction time is over the car drifts on as it does now. After that it closes
        // on the line at a rate tied to its forward speed, 5.1 m/s sideways at 30 m/s.
        const float x = t < reaction ? own.position.x + own.velocity.x * t
                                     : moveTowards(start, line, steepestCrossing * own.velocity.y * (t - reaction));
        for (const Car& other : traffic_) {
            // Sideways movement is carried on for 1.2 s at the most, so a car changing lanes at 2
            // m/s is expected 2.4 m over and no further.
            const Vec2 there = other.position + other.velocity * Vec2(std::min(t, 1.2f), t);
            // The free space between the two boxes on each axis, negative where they overlap.
            const Vec2 gap =
                glm::abs(there - Vec2(x, own.position.y + own.velocity.y * t)) - other.halfSize - own.halfSize;
            if (gap.y > 1.5f) continue;
            // A car that it is merely following does not keep it from pulling out.
            const bool followed = other.position.y - own.position.y > other.halfSize.y + own.halfSize.y - 0.3f &&
                                  own.velocity.y - other.velocity.y < 2;
            if (followed && std::abs(there.x - line) > other.halfSize.x + own.halfSize.x + margin) continue;
            // When shooting, a hit later than 1.5 s scores 4, above the 3.5 of an empty line, so a
            // line with a car some way ahead is preferred.
            if (gap.x < 0.1f) return {shoots && t > brakeWithin ? horizon + 0.5f : t, liking};
            // Passing closer than the margin overrides any earlier liking and sticks, while the
            // milder verdict below is given only once, for gaps from 0.35 to 0.85 m.
            if (gap.x < margin) liking = -1;
            if (gap.x > margin + 0.5f || liking != 0) continue;
            liking = brushesPast ? 0.5f : -0.2f;
        }
    }
    return {horizon, liking};
}

}  // namespace kerb
