#pragma once

#include <functional>
#include <optional>

#include "playtest/words.h"

namespace kerb {

/// What `expect` and `until` ask about.
struct Check {
    std::function<bool()> holds;
    std::function<std::string()> actual;  // for the message when it does not
};

Check readCheck(Words& words);
/// A stored value as a script would write it.
std::optional<std::string> prefText(const std::string& key);

}  // namespace kerb
