#include "playtest/autopilot.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "playtest/headless_run.h"

namespace kerb {
namespace {

constexpr float patience = 60;                            // seconds
constexpr float nearOnFoot = 0.6f, nearDriving = 6;       // metres
constexpr float cruisingSpeed = 50, corneringSpeed = 18;  // km/h
constexpr float deceleration = 4;                         // m/s²
constexpr int framesPerLook = 6;
constexpr float backOffAfter = 2, backOffUntil = 3.5f;  // seconds of being blocked

Vec3 nearest(const std::string& name, Vec3 from) {
    std::optional<Vec3> best;
    walkScene(Search::Active, [&](const Object& object) {
        if (object.name != name) return;
        if (!best || distance(object.position(), from) < distance(*best, from)) best = object.position();
    });
    if (!best) fail("there is no object \"{}\"", name);
    return *best;
}

void hold(bool forward, bool back, bool left, bool right) {
    for (const auto& [key, down] : {std::pair{Key::W, forward}, {Key::S, back}, {Key::A, left}, {Key::D, right}}) {
        input::feed::key(key, down);
    }
}

/// The keys are relative to the camera.
void walk(Vec3 way) {
    const float angle = signedAngle(flattened(Camera::main()->object().forward()), way), off = std::abs(angle);
    const bool sideways = off > 22 && off < 158;
    hold(off < 68, off > 112, sideways && angle < 0, sideways && angle > 0);
}

/// Slows for the arrival, which may be a corner.
void drive(Vec3 way, Vec3 heading, float speed, float topSpeed) {
    const float angle = signedAngle(flattened(heading), way);
    const float toArrive =
        corneringSpeed + kmhPerMps * std::sqrt(deceleration * std::max(length(way) - 2 * nearDriving, 0.f));
    const float wanted = std::abs(angle) > 20 ? corneringSpeed : std::min(topSpeed, toArrive);
    hold(speed<wanted, speed> wanted + 6, angle < -3, angle > 3);
}

}  // namespace

void goTo(HeadlessRun& run, Words& words) {
    const Ref<Object> player = findObject("Player", Search::All);
    const std::string sought = words.take("to") ? words.text() : "";
    Vec3 goal = !sought.empty() ? nearest(sought, player->position()) : Vec3{words.number(), 0, words.number()};
    const float topSpeed = words.empty() ? cruisingSpeed : words.number();

    Vec3 last = player->position();
    float blockedFor = 0;  // seconds
    const bool arrived = run.waitUntil(patience, [&] {
        if (!sought.empty() && time::frameCount() % framesPerLook == 0) goal = nearest(sought, last);
        const Vec3 here = player->position(), way = flattened(goal - here);
        const float speed = distance(std::exchange(last, here), here) / time::realDelta() * kmhPerMps;
        const bool seated = bool(player->parent());
        blockedFor = speed < 2 || blockedFor > backOffAfter ? wrap(blockedFor + time::realDelta(), backOffUntil) : 0;
        if (blockedFor > backOffAfter) {
            hold(false, true, false, true);
        } else {
            seated ? drive(way, player->forward(), speed, topSpeed) : walk(way);
        }
        return length(way) < (seated ? nearDriving : nearOnFoot);
    });
    hold(false, false, false, false);
    if (!arrived) fail("the player is stuck at {:.0f} {:.0f}", last.x, last.z);
}

}  // namespace kerb
