/*
 * Gives the preference store typed access. Each getter asks for exactly one stored type and falls
 * back on anything else, while setters widen to `long long` or `double`, the types that the JSON
 * file gives back.
 */
#include "engine/platform/preferences.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "engine/core/fault.h"
#include "engine/platform/preference_store.h"

namespace kerb::prefs {

int getInt(std::string_view key, int fallback) {
    // `find` gives null for a missing key and `get_if` passes null on, so a missing key and a
    // wrong type end alike.
    const auto* value = std::get_if<long long>(preferenceStore().find(key));
    // A stored 3000000000 does not fit an int and reads as the fallback.
    return value && std::in_range<int>(*value) ? int(*value) : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const auto* value = std::get_if<double>(preferenceStore().find(key));
    return value && std::abs(*value) <= FLT_MAX ? float(*value) : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(preferenceStore().find(key));
    return value ? *value : std::string(fallback);
}

void setInt(std::string_view key, int value) { preferenceStore().set(key, static_cast<long long>(value)); }

void setFloat(std::string_view key, float value) {
    // JSON has no notation for infinity or NaN. The earlier value stays.
    if (!std::isfinite(value)) return reportFault(key, "a saved value that is not finite");
    preferenceStore().set(key, double(value));
}

void setString(std::string_view key, std::string value) { preferenceStore().set(key, std::move(value)); }

bool has(std::string_view key) { return preferenceStore().find(key) != nullptr; }
void remove(std::string_view key) { preferenceStore().remove(key); }
void removeAll() { preferenceStore().clear(); }
void save() { preferenceStore().save(); }

}  // namespace kerb::prefs
