#pragma once

#include <map>

#include "playtest/headless_run.h"

namespace kerb {

/// A stretch of the mixed sound. Full scale is 1.
struct Heard {
    float peak = 0, rms = 0;
    std::map<std::string, float> shares;  // of the sound's energy, by the name of the clip

    /// On one line, leaving out clips of no account.
    std::string json() const;
};

/// Runs frames with the sound recorded.
Heard listenTo(HeadlessRun& run, float seconds);

}  // namespace kerb
