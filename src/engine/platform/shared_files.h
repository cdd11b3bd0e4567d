#pragma once

#include <filesystem>

namespace kerb::app {

/// A file that ships with the game, in `share/kerbside` beside the binary or under its prefix. It may be missing.
std::filesystem::path sharedFile(const std::filesystem::path& name);

}  // namespace kerb::app
