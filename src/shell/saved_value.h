// Typed views of one key of the preference store. They cache nothing, so they cannot go stale.
#pragma once

#include <algorithm>
#include <climits>

#include "engine/platform/preferences.h"

namespace kerb {

struct SavedInt {
    const char* key;
    int fallback = 0;

    int operator()() const { return prefs::getInt(key, fallback); }
    void set(int value) const { prefs::setInt(key, value); }
    /// Stops at the ends of the range rather than wrap round.
    void add(long long amount) const { set(int(std::clamp<long long>((*this)() + amount, INT_MIN, INT_MAX))); }
    /// One more, but never beyond `cap`.
    void raise(int cap) const { set((*this)() < cap ? (*this)() + 1 : cap); }
    /// The value as an index into `count` things; 0 when it lies outside them.
    int indexBelow(std::size_t count) const { return std::size_t((*this)()) < count ? (*this)() : 0; }
};

struct SavedFloat {
    const char* key;
    float fallback = 0;

    float operator()() const { return prefs::getFloat(key, fallback); }
    void set(float value) const { prefs::setFloat(key, value); }
};

struct SavedString {
    const char* key;
    const char* fallback = "";

    std::string operator()() const { return prefs::getString(key, fallback); }
    void set(std::string value) const { prefs::setString(key, std::move(value)); }
};

}  // namespace kerb
