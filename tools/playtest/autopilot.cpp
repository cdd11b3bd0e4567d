/*
 * Moves the player by choosing which keys to hold, frame after frame, until a goal is met or time
 * runs out. Both commands take their words first, then give `waitUntil` a function that measures,
 * calls `holdKeys` and says whether to stop. `goTo` heads straight for its goal through `walk` or
 * `drive`, while `followCourse` tracks a centre line at a speed bounded by `safeSpeed`. Both let
 * go of the keys afterwards, or the last ones would stay held.
 */
#include "playtest/autopilot.h"

#include "content/scenes/city/attractions/courses.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "openworld/missions/side_missions.h"
#include "playtest/confront.h"
#include "playtest/headless_run.h"
#include "playtest/move_keys.h"

namespace kerb {
namespace {

constexpr float patience = 60;                            // seconds
constexpr float nearOnFoot = 0.6f, nearDriving = 6;       // metres
constexpr float cruisingSpeed = 50, corneringSpeed = 18;  // km/h
constexpr float deceleration = 4;                         // m/s²
constexpr int framesPerLook = 6;
// Backing off starts after 2 s of being blocked and ends at 3.5 s, so it lasts 1.5 s.
constexpr float backOffAfter = 2, backOffUntil = 3.5f;  // seconds of being blocked

/// The keys are relative to the camera.
void walk(Vec3 way) {
    const float angle = signedAngle(flattened(Camera::main()->object().forward()), way), off = std::abs(angle);
    // The bands overlap to give eight directions: 10° holds forward, 45° to the right holds
    // forward and right, and 90° holds right alone.
    const bool sideways = off > 22 && off < 158;
    holdKeys({.forward = off < 68, .back = off > 112, .left = sideways && angle < 0, .right = sideways && angle > 0});
}

/// Slows for the arrival, which may be a corner.
void drive(Vec3 way, Vec3 heading, float speed, float topSpeed) {
    const float angle = signedAngle(flattened(heading), way);
    // The square root is the speed that can be shed in the distance left. At 37 m, 25 m remain
    // after the margin of 12, which gives 10 m/s, or 36 km/h on top of 18. Within the margin `max`
    // keeps the root from going negative.
    const float toArrive =
        corneringSpeed + kmhPerMps * std::sqrt(deceleration * std::max(length(way) - 2 * nearDriving, 0.f));
    const float wanted = std::abs(angle) > 20 ? corneringSpeed : std::min(topSpeed, toArrive);
    // Between the wanted speed and 6 km/h above it neither pedal is held, which keeps the car from
    // flickering between the two.
    holdKeys({.forward = wanted > speed, .back = speed > wanted + 6, .left = -angle > 3, .right = angle > 3});
}

/// The most, in m/s, from which a vehicle at pose `index` can still slow for every bend ahead.
float safeSpeed(const std::vector<Pose>& line, int index, float sidewaysGrip) {
    constexpr int lookAhead = 40;  // poses
    float limit = infinity;
    // A bend is measured from the poses on both sides, so the first and last pose are left out.
    for (int i = std::max(index, 1); i < std::min(index + lookAhead, int(line.size()) - 1); ++i) {
        // Radians turned per metre, over the two steps between the neighbours.
        const float bend =
            radians(angleBetween(line[i - 1].rotation, line[i + 1].rotation)) / (2 * city::Course::pitch);
        // One pose short of the real distance, as a margin for braking.
        const float room = city::Course::pitch * float(std::max(i - index - 1, 0));
        // Cornering speed squared is grip / bend, and braking over `room` adds 2 * deceleration *
        // room. With a grip of 4, a bend of 0.1 and 10 m of room: sqrt(40 + 80), about 11 m/s. The
        // floor of 1e-4 avoids dividing by zero on a straight.
        limit = std::min(limit, std::sqrt(sidewaysGrip / std::max(bend, 1e-4f) + 2 * deceleration * room));
    }
    // Still infinite when no pose was looked at, as at the end of the line, so the caller has to
    // cap it.
    return limit;
}

}  // namespace

void followCourse(HeadlessRun& run, Words& words) {
    const std::string name = words.text();
    const auto course = std::ranges::find(city::courses(), name, &city::Course::name);
    if (course == city::courses().end()) fail("there is no course \"{}\"", name);
    // The script gives km/h, but everything below works in m/s. With no duration given, the limit
    // is 180 s.
    const float topSpeed = words.number() / kmhPerMps, duration = words.empty() ? 3 * patience : words.number();
    const float sidewaysGrip = course->width / 2;  // m/s²: the narrower the way, the more care

    const std::vector<Pose> line = course->centreLine();
    // The body is sought from the player's parent upwards, so the player must be seated before
    // this command.
    const Ref<RigidBody> vehicle = findObject("Player", Search::All)->parent()->getInParent<RigidBody>();
    const Ref<CountdownScript> fuel = findObject(name)->get<CountdownScript>();
    run.waitUntil(duration, [&] {
        const Vec3 here = vehicle->position();
        const auto gap = [&](const Pose& pose) { return distance(pose.position, here); };
        const int index = int(std::ranges::min_element(line, {}, gap) - line.begin());
        const float speed = vehicle->speed(), wanted = std::min(topSpeed, safeSpeed(line, index, sidewaysGrip));
        // Looks further ahead the faster it goes: 2 poses when standing, 6 at 20 m/s, and never
        // past the last pose.
        const Vec3 aim = line[std::min(index + 2 + int(speed / 5), int(line.size()) - 1)].position;
        // It lets go of the wheel a little early, by how fast it is turning already.
        const float angle = signedAngle(flattened(vehicle->object().forward()), flattened(aim - here)) -
                            0.2f * degrees(vehicle->angularVelocity().y);
        holdKeys(
            {.forward = wanted > speed, .back = speed > wanted + 1.5f, .left = -angle > 1.5f, .right = angle > 1.5f});
        return !fuel->CanCount;
    });
    holdKeys({});
}

void goTo(HeadlessRun& run, Words& words) {
    const Ref<Object> player = findObject("Player", Search::All);
    const std::string sought = words.take("to") ? words.text() : "";
    // Braces evaluate from left to right, so the first number is x and the second z.
    Vec3 goal = !sought.empty() ? nearestLiving(sought, player->position()).position()
                                : Vec3{words.number(), 0, words.number()};
    const float topSpeed = words.empty() ? cruisingSpeed : words.number();

    Vec3 last = player->position();
    float blockedFor = 0;  // seconds
    const bool arrived = run.waitUntil(patience, [&] {
        // The target may move or die on the way, so the nearest living one is looked up again
        // every sixth frame.
        if (!sought.empty() && time::frameCount() % framesPerLook == 0) goal = nearestLiving(sought, last).position();
        const Vec3 here = player->position(), way = flattened(goal - here);
        // Measured from the distance covered since the last look, so it works on foot and in a
        // vehicle alike.
        const float speed = distance(std::exchange(last, here), here) / time::realDelta() * kmhPerMps;
        const bool seated = bool(player->parent());
        // Below 2 km/h the time adds up, and moving sets it back to 0. Once past 2 s it keeps
        // counting even though reversing gains speed, until it wraps at 3.5 s and the way ahead is
        // tried again.
        blockedFor = speed < 2 || blockedFor > backOffAfter ? wrap(blockedFor + time::realDelta(), backOffUntil) : 0;
        if (blockedFor > backOffAfter) {
            holdKeys({.back = true, .right = true});
        } else {
            seated ? drive(way, player->forward(), speed, topSpeed) : walk(way);
        }
        return length(way) < (seated ? nearDriving : nearOnFoot);
    });
    holdKeys({});
    if (!arrived) fail("the player is stuck at {:.0f} {:.0f}", last.x, last.z);
}

}  // namespace kerb
