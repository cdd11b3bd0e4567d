/*
 * Formats numbers for display and reads typed ones back, giving nothing for text that is not
 * entirely one number.
 */
#include "engine/core/numbers.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace kerb {
namespace {

template <class Number> std::optional<Number> parse(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars refuses a leading plus, so one is dropped; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping short of the end rejects "12abc", and the finite test rejects "inf" and "nan",
    // which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(double(number))) return {};
    return number;
}

}  // namespace

std::string fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding first sends 2.5 to 3, where formatting alone would give the even 2.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);  // adding 0 turns -0 into 0
}

std::string grouped(double value) {
    std::string text = fixed(value, 0);
    const int firstDigit = text.starts_with('-');
    // Working from the right keeps earlier positions valid: 1234567 gets commas at 4, then 1.
    // Stopping at firstDigit keeps -123 from becoming -,123.
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string padded(double value, int digits) {
    const double whole = std::round(value);
    // The sign stands outside the padding, so -7 gives -07, and -0.4 rounds to 00 without a sign.
    return fmt::format("{}{:0{}.0f}", whole < 0 ? "-" : "", std::abs(whole), digits);
}

std::optional<float> parseFloat(std::string_view text) {
    std::string plain(text);
    std::erase(plain, ',');
    return parse<float>(plain);
}

std::optional<int> parseInt(std::string_view text) { return parse<int>(text); }

}  // namespace kerb
