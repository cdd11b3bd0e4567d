/*
 * Stores switches as integers and colours as Base64 text in the preference store. A colour is
 * packed as a marker byte and its raw floats, and reading checks the text, the length, the marker
 * and the values before it returns anything.
 */
#include "vehicle/saved_tuning.h"

#include <bit>
#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace kerb::prefs {
namespace {

static_assert(std::endian::native == std::endian::little && sizeof(Colour) == 16, "colours are stored as they lie");

constexpr char floatArray = 0;  // the first byte says what the rest are
constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(std::string_view bytes) {
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        // Bits already written stay in `pending` and are masked off here; those shifted out at the
        // top are no longer needed.
        for (bits += 8; bits >= 6; bits -= 6) text += digits[pending >> (bits - 6) & 63];
    }
    // Leftover bits fill the high end of a last digit. The 17 bytes of a colour are 136 bits: 22
    // whole digits, one more for the last 4 bits, and one '=' to reach 24.
    if (bits > 0) text += digits[pending << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    // At most two are padding; any further '=' is not among the digits and makes the text invalid.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    unsigned pending = 0;
    int bits = 0;
    for (const char digit : text) {
        const std::size_t value = digits.find(digit);
        if (value == digits.npos) return {};
        pending = pending << 6 | unsigned(value);
        for (bits += 6; bits >= 8; bits -= 8) bytes += char(pending >> (bits - 8));
    }
    return bytes;
}

}  // namespace

bool getBool(std::string_view key, bool fallback) { return getInt(key, fallback) == 1; }

void setBool(std::string_view key, bool value) { setInt(key, value); }

std::optional<Colour> getColour(std::string_view key) {
    if (!has(key)) return {};
    const std::string bytes = fromBase64(getString(key)).value_or("");
    // A marker byte and whole floats leave a remainder of 1, as 17 does. That also means there is
    // a first byte to look at below.
    const bool wholeFloats = bytes.size() % sizeof(float) == 1;
    if (wholeFloats && bytes[0] != floatArray) {
        log::error("{} is not a Float array", key);
        return {};
    }
    // Together the two conditions mean at least 17 bytes, so the copy stays in bounds. Of a longer
    // array the first four floats are taken.
    if (wholeFloats && bytes.size() > sizeof(Colour)) {
        Colour colour;
        std::memcpy(&colour, bytes.data() + 1, sizeof colour);
        // One infinite or NaN channel makes the whole sum non-finite, so a single test covers all
        // four.
        if (std::isfinite(colour.r + colour.g + colour.b + colour.a)) return colour;
    }
    log::error("Corrupt preference file for {}", key);
    return {};
}

void setColour(std::string_view key, Colour colour) {
    std::string bytes(1 + sizeof colour, floatArray);
    std::memcpy(bytes.data() + 1, &colour, sizeof colour);
    setString(key, toBase64(bytes));
}

}  // namespace kerb::prefs
