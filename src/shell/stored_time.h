// The two ways in which moments are written into the preference store.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kerb {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Moment = std::chrono::sys_time<Ticks>;

inline constexpr Moment earliestMoment = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// The ticks since `earliestMoment`, with bit 62 set to say that they are UTC, in decimal.
std::string packedText(Moment moment);
std::optional<Moment> parsePacked(std::string_view text);

/// In local time: 2025-03-01T14:05:09.1234567+01:00.
std::string isoText(Moment moment, std::chrono::seconds utcOffset);
/// The offset may also be "Z", or missing, which means `utcOffset`. Nothing for a moment outside the years
/// 0000 to 9999 in UTC.
std::optional<Moment> parseIso(std::string_view text, std::chrono::seconds utcOffset);

}  // namespace kerb
