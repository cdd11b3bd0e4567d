/*
 * Plays a script line by line, each line being one command with its arguments. Words hands out the
 * pieces of a line in order, and every command takes what it needs, so the order of the reads is
 * the grammar. play() then checks that nothing is left over and that the game has no faults. Any
 * error ends the script, with the number and text of its line put before the message.
 */
#include "playtest/script_player.h"

#include <sstream>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "playtest/autopilot.h"
#include "playtest/checks.h"
#include "playtest/confront.h"
#include "playtest/listener.h"
#include "playtest/marksman.h"
#include "playtest/monkey.h"
#include "playtest/racer.h"

namespace kerb {

void ScriptPlayer::play(const std::string& script) {
    std::istringstream stream(script);
    play(stream);
}

void ScriptPlayer::play(std::istream& script) {
    // Blank lines do nothing but are counted, so the numbers match the script's own.
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            Words words(line);
            if (!words.empty()) perform(words);
            if (!words.empty()) fail("\"{}\" is more than the command takes", words.rest());
            // Checked after every line, so a fault is laid to the command during which it came up.
            if (faultCount() > 0) fail("the game had {} fault(s)", faultCount());
        } catch (const std::exception& error) {
            fail("line {}: {}: {}", number, line, error.what());
        }
        // Shows the output of each command at once, even when it goes to a pipe or a file.
        std::fflush(stdout);
    }
}

void ScriptPlayer::perform(Words& words) {
    const auto drag = [&] {
        const std::string name = words.text();
        // Braces evaluate from left to right, so x is read before y; the arguments of a plain call
        // would have no fixed order. The name has a statement of its own for the same reason.
        fingers_.drag(name, Vec2{words.number(), words.number()});
    };
    const auto place = [&] {
        Object &moved = words.object(), &destination = words.object();
        withVehicle(moved).setPose(destination.pose());
    };
    // Built anew for each line, as the entries refer to that line's `words`. Where a number comes
    // before a check, as in until, it is taken off first and the check reads the rest. expect is
    // the same check with no patience.
    const std::map<std::string_view, std::function<void()>> commands = {
        {"scene", [&] { run_.loadScene(words.text()); }},
        {"restart", [&] { run_.restart(); }},
        {"wait", [&] { run_.wait(words.number()); }},
        {"tap", [&] { fingers_.tap(words.text()); }},
        {"hold", [&] { fingers_.hold(words.text()); }},
        {"release", [&] { fingers_.release(words.text()); }},
        {"drag", drag},
        {"scroll", [&] { fingers_.scrollTo(words.text()); }},
        {"touch", [&] { fingers_.touch(words.object()); }},
        {"key", [&] { pressKey(words); }},
        {"type", [&] { input::feed::text(words.text()), run_.frame(); }},
        {"tilt", [&] { input::feed::acceleration({words.number(), -1, 0}); }},
        {"follow", [&] { followCourse(run_, words); }},
        {"go", [&] { goTo(run_, words); }},
        {"place", place},
        {"confront", [&] { confront(words); }},
        {"kill", [&] { kill(words.object()); }},
        {"wreck", [&] { kill(withVehicle(words.object())); }},
        {"fps", [&] { run_.frameLength = 1 / clamp(words.number(), 1, 60); }},
        {"seed", [&] { dice() = Random(std::uint64_t(words.number())); }},
        {"pref", [&] { writePref(words); }},
        {"background", [&] { run_.setInBackground(true); }},
        {"foreground", [&] { run_.setInBackground(false); }},
        {"offline", [&] { run_.device.connected = false; }},
        {"online", [&] { run_.device.connected = true; }},
        {"clock", [&] { run_.device.clock += std::chrono::hours(1) * double(words.number()); }},
        {"expect", [&] { check(0, words); }},
        {"until", [&] { check(words.number(), words); }},
        {"race", [&] { race(words, raceByKeys); }},
        {"sprint", [&] { race(words, sprintByKeys); }},
        {"fight", [&] { fight(words); }},
        {"monkey", [&] { playLikeAMonkey(run_, words.number()); }},
        {"shot", [&] { run_.screenshot(words.text()); }},
        {"film", [&] { run_.startFilm(); }},
        {"cut", [&] { run_.saveFilm(words.text()); }},
        {"listen", [&] { fmt::print("{}\n", listenTo(run_, words.number()).json()); }},
        {"print", [&] { printReport(run_, words); }},
    };
    const auto command = commands.find(words.text());
    if (command == commands.end()) fail("there is no such command");
    command->second();
}

void ScriptPlayer::pressKey(Words& words) {
    std::string name = words.text(), move = words.text();
    // For key Left Shift down, `name` is at first Left and `move` Shift. A word is left, so Shift
    // joins the name and down becomes the move.
    if (!words.empty()) name += ' ' + std::exchange(move, words.text());  // Left Shift, without quotes
    const auto key = keyNamed(name);
    if (!key) fail("the game knows no key \"{}\"", name);
    if (move != "down" && move != "up" && move != "press") fail("a key goes down, up, or both with press");

    input::feed::key(*key, move != "up");
    // A press is held for one whole frame before it is let go; down and up in the same frame might
    // go unseen.
    run_.frame();
    if (move != "press") return;
    input::feed::key(*key, 0);
    run_.frame();
}

void ScriptPlayer::fight(Words& words) {
    constexpr float lull = 1.5f;  // seconds
    const float deadline = time::realNow() + words.number();
    float lastSeen = time::realNow();
    // With no goal given, the fight is over once 1.5 s pass without a target. `lastSeen` starts at
    // the present, so enemies have that long to appear.
    const Check over = words.empty() ? Check{[&] { return time::realNow() > lastSeen + lull; }} : readCheck(words);
    while (!over.holds()) {
        if (time::realNow() > deadline) fail("the fight is still on");
        shootAtNearest(fingers_) ? void(lastSeen = time::realNow()) : run_.frame();
    }
    // A goal can be met while the fire key is still down.
    ceaseFire();
}

void ScriptPlayer::writePref(Words& words) {
    const std::string key = words.text();
    if (words.take("float")) return prefs::setFloat(key, words.number());
    // A string takes the rest of the line, spaces included, while the other types take one word.
    if (words.take("string")) return prefs::setString(key, words.rest());
    // A wrong type word and a malformed whole number both end up empty here, and share one
    // message.
    const auto whole = words.take("int") ? parseInt(words.text()) : std::nullopt;
    if (!whole) fail("expected int, float or string, and a value of that type");
    prefs::setInt(key, *whole);
}

void ScriptPlayer::check(float patience, Words& words) {
    const Check check = readCheck(words);
    // With a patience of 0 this asks once and runs no frame. A fault also ends the wait and
    // returns as if all were well, since play() reports faults itself.
    if (run_.waitUntil(patience, [&] { return faultCount() > 0 || check.holds(); })) return;
    fail("not so{}", check.actual ? "; it is " + check.actual() : "");
}

void ScriptPlayer::race(Words& words, Driver driver) {
    // `manner` is what the driver makes of it: the grip for raceByKeys, the start of the nitro in
    // metres for sprintByKeys. So race 8 60 means 8 m/s² for at most 60 s.
    const float manner = words.number(), patience = words.number();
    const Check goal = words.empty() ? Check{} : readCheck(words);
    driver(run_, manner, patience, goal.holds ? goal.holds : [] { return false; });
    // The drive also ends when time runs out, so the goal is asked once more. Without a goal,
    // running out of time is no failure, and a fault is left for play() to report.
    if (goal.holds && faultCount() == 0 && !goal.holds()) fail("not so by the end of the drive");
}

}  // namespace kerb
