/*
 * Feeds random touches, keys and trips to the background into the game, with a short random wait
 * after each, until time is up or a fault shows. Each act picks a finger and then one number that
 * decides the kind of input. Fingers and keys may stay down from one act to the next, which gives
 * holds and combinations, so everything is released at the end.
 */
#include "playtest/monkey.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "playtest/fingers.h"
#include "playtest/watchdog.h"

namespace kerb {
namespace {

constexpr int firstFinger = 1000, fingerCount = 3;  // clear of the script's own
constexpr float pauseAppeal = 0.15f;                // the pause panel leads out of whatever is being tried

// Weighted towards getting somewhere.
constexpr Key likelyKeys[] = {Key::W, Key::W, Key::W, Key::A,     Key::D,
                              Key::S, Key::F, Key::E, Key::Space, Key::LeftShift};

Vec2 anywhere(Random& random) { return Vec2{random.value(), random.value()} * app::screenSize(); }

Vec2 somewhereLikely(Random& random) {
    auto controls = ui::visibleControls();
    random.shuffle(controls);
    for (const auto& control : controls) {
        // The chance is drawn when the shuffled list comes to the pause control; when it fails,
        // the next control is tried.
        if (control->object().name == "Pause" && !random.chance(pauseAppeal)) continue;
        if (const auto point = reachablePoint(*control)) return *point;
    }
    return anywhere(random);
}

void leaveAndReturn(HeadlessRun& run, float seconds) {
    run.setInBackground(true);
    run.wait(seconds);
    run.setInBackground(false);
}

void act(HeadlessRun& run, Random& random) {
    const int finger = firstFinger + random.integer(0, fingerCount);
    const float choice = random.value();
    // The bounds add up: 0.3 for touches, 0.1 for moves, 0.1 for lifting a finger, 0.35 for likely
    // keys, 0.145 for arbitrary keys, and the last 0.005, one act in 200, for leaving.
    if (choice < 0.3f) {
        input::feed::touchBegan(finger, somewhereLikely(random));
        // Three touches in ten stay down, until a later act lifts that finger or the run ends.
        if (random.chance(0.7f)) input::feed::touchEnded(finger);
    } else if (choice < 0.4f) {
        input::feed::touchMoved(finger, anywhere(random));
    } else if (choice < 0.5f) {
        input::feed::touchEnded(finger);
    } else if (choice < 0.85f) {
        input::feed::key(random.pick(likelyKeys), random.chance(0.55f));
    } else if (choice < 0.995f) {
        const auto key = Key(random.integer(0, int(Key::Count)));
        input::feed::key(key, 1);
        input::feed::key(key, 0);
    } else {
        leaveAndReturn(run, random.range(0, 1));
    }
}

}  // namespace

void playLikeAMonkey(HeadlessRun& run, float seconds) {
    // A single draw from dice() seeds a separate generator, so the monkey's many choices do not
    // use up numbers from dice().
    Random random(std::uint64_t(dice().integer(0, 1 << 30)));
    Watchdog watchdog;
    for (const float end = time::realNow() + seconds; time::realNow() < end && faultCount() == 0;) {
        act(run, random);
        run.wait(random.range(0.02f, 0.4f));
        watchdog.look();
    }
    input::feed::releaseEverything();
    // One more frame lets the game take in the releases.
    run.frame();
}

}  // namespace kerb
