#pragma once

#include <iosfwd>

#include "playtest/fingers.h"
#include "playtest/words.h"

namespace kerb {

/// Plays a script on a run. The commands are listed in README.md beside this file.
class ScriptPlayer {
public:
    explicit ScriptPlayer(HeadlessRun& run) : run_(run), fingers_(run) {}

    /// Throws, naming the line, at the first command that fails or after which the game has a fault.
    void play(std::istream& script);
    void play(const std::string& script);

private:
    void perform(Words& words);
    void pressKey(Words& words);
    void writePref(Words& words);
    void check(float patience, Words& words);
    using Driver = void (*)(HeadlessRun&, float manner, float seconds, const std::function<bool()>& done);
    void race(Words& words, Driver driver);
    void fight(Words& words);

    HeadlessRun& run_;
    Fingers fingers_;
};

/// The `print` command.
void printReport(HeadlessRun& run, Words& words);

}  // namespace kerb
