/*
 * Converts moments to and from two texts: a packed decimal number and an ISO date with an offset.
 * Both parsers return nothing for text they cannot read, so callers choose the fallback.
 */
#include "shell/stored_time.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace kerb {
namespace {

using namespace std::chrono;

// Ticks up to the year 9999 stay below this bit, so it never mixes with the count.
constexpr std::int64_t utcFlag = std::int64_t(1) << 62;

// What four digits of year can hold in UTC. A text beyond them, once read, could not be written back readably.
constexpr Moment firstIsoMoment = sys_days(year(0) / 1 / 1), lastIsoMoment = sys_days(year(10000) / 1 / 1) - Ticks(1);

/// Whether the text has a digit for every 0 of the pattern, and its other characters exactly.
bool matches(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(
        text, pattern, [](char got, char wanted) { return wanted == '0' ? got >= '0' && got <= '9' : got == wanted; });
}

// Checks nothing itself: the caller must have matched the digits first.
int digitsAt(std::string_view text, int start, int count) {
    int value = 0;
    std::from_chars(text.data() + start, text.data() + start + count, value);
    return value;
}

std::optional<seconds> parseOffset(std::string_view text, seconds fallback) {
    if (text.empty()) return fallback;
    if (text == "Z") return seconds(0);
    if (!matches(text, "+00:00") && !matches(text, "-00:00")) return {};
    // The sign covers both parts: "-05:30" is minus 330 minutes.
    return (hours(digitsAt(text, 1, 2)) + minutes(digitsAt(text, 4, 2))) * (text[0] == '-' ? -1 : 1);
}

}  // namespace

std::string packedText(Moment moment) { return std::to_string((moment - earliestMoment).count() | utcFlag); }

std::optional<Moment> parsePacked(std::string_view text) {
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // Refuses empty text, overflow and trailing characters such as "12x".
    if (error != std::errc() || end != text.data() + text.size()) return {};
    // The mask drops the flag and the sign, so the result is never before earliestMoment.
    return earliestMoment + Ticks(packed & (utcFlag - 1));
}

std::string isoText(Moment moment, seconds utcOffset) {
    const Moment local = moment + utcOffset;
    const year_month_day date(floor<days>(local));
    // Taking the floor keeps the time of day positive, even before 1970.
    const hh_mm_ss clock(local - floor<days>(local));
    // Its fields carry no sign, so the text adds one separately.
    const hh_mm_ss offset(utcOffset);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", int(date.year()),
                       unsigned(date.month()), unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count(), clock.subseconds().count(), offset.is_negative() ? '-' : '+',
                       offset.hours().count(), offset.minutes().count());
}

std::optional<Moment> parseIso(std::string_view text, seconds utcOffset) {
    constexpr std::string_view pattern = "0000-00-00T00:00:00.0000000";
    // A shorter text fails here, which also keeps the later substr within range.
    if (!matches(text.substr(0, pattern.size()), pattern)) return {};
    const year_month_day date = year(digitsAt(text, 0, 4)) / digitsAt(text, 5, 2) / digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    const std::optional<seconds> offset = parseOffset(text.substr(pattern.size()), utcOffset);
    // The date check refuses days such as 30 February.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || !offset) return {};
    // Subtracting the offset gives UTC: 14:05 at +01:00 becomes 13:05.
    const Moment moment =
        sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + Ticks(digitsAt(text, 20, 7)) - *offset;
    // Tested after the offset: midnight on 1 January 0000 at +01:00 falls in the year before and
    // is refused.
    if (moment < firstIsoMoment || moment > lastIsoMoment) return {};
    return moment;
}

}  // namespace kerb
