#pragma once

#include <map>
#include <string_view>

namespace kerb {

/// Watches for states that are no fault to the engine but would end a player's game: a fall out of the world, time or
/// sound left off, a screen with nothing to touch.
class Watchdog {
public:
    /// Call it often. Throws once such a state has outlasted any good reason for it.
    void look();

private:
    void tolerate(float seconds, bool happening, std::string_view trouble);

    std::map<std::string_view, float> began_;  // in real time, for each trouble that is going on
};

}  // namespace kerb
