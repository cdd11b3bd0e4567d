// How switches and colours are kept in the preference store.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/colour.h"

namespace kerb::prefs {

/// An integer, and true only when that is 1.
bool getBool(std::string_view key, bool fallback = false);
void setBool(std::string_view key, bool value);

/// Base64 of a zero byte and four little-endian floats. Nothing when it is missing, or damaged, which is logged.
std::optional<Colour> getColour(std::string_view key);
void setColour(std::string_view key, Colour colour);

}  // namespace kerb::prefs
