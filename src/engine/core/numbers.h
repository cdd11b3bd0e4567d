// Numbers as the player reads and types them. Halves round away from zero.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerb {

/// Whole, with thousands separators: 12,345.
std::string grouped(double value);
/// A fixed number of decimals: 3.14.
std::string fixed(double value, int decimals);
/// Whole, with leading zeros up to `digits`: 07.
std::string padded(double value, int digits = 2);

/// Nothing unless the whole text, less surrounding spaces, is one finite number. Accepts thousands separators.
std::optional<float> parseFloat(std::string_view text);
std::optional<int> parseInt(std::string_view text);

}  // namespace kerb
