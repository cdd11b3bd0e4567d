/*
 * Converts between JSON text and a flat map through nlohmann's parser. Nested values and nulls
 * both become `std::monostate`, so writing a parsed object back turns nesting into null.
 */
#include "engine/platform/json_object.h"

#include <climits>

#include <nlohmann/json.hpp>

namespace kerb {
namespace {

using Json = nlohmann::json;

JsonValue valueOf(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    // Checked before the integer case, since a value above `LLONG_MAX` would not fit there. It
    // becomes a double and may lose digits.
    if (json.is_number_unsigned() && json.get<unsigned long long>() > LLONG_MAX) return json.get<double>();
    if (json.is_number_integer()) return json.get<long long>();
    if (json.is_number()) return json.get<double>();
    return {};
}

Json jsonOf(std::monostate) { return nullptr; }
Json jsonOf(const auto& value) { return value; }

}  // namespace

std::optional<JsonObject> parseJsonObject(std::string_view text) {
    // Bad text yields a discarded value, which is not an object.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return {};
    JsonObject object;
    for (auto entry = json.begin(); entry != json.end(); ++entry) object[entry.key()] = valueOf(entry.value());
    return object;
}

std::string toJson(const JsonObject& object, JsonLayout layout) {
    Json json = Json::object();
    for (const auto& [key, value] : object)
        json[key] = std::visit([](const auto& held) { return jsonOf(held); }, value);
    // Invalid UTF-8 is replaced, because the default handler would throw.
    return json.dump(layout == JsonLayout::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kerb
