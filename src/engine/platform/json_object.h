// Flat JSON objects: the format of every file that the game reads or writes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kerb {

/// `std::monostate` stands for null and for anything nested.
using JsonValue = std::variant<std::monostate, bool, long long, double, std::string>;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

/// Nothing unless the text is one JSON object.
std::optional<JsonObject> parseJsonObject(std::string_view text);

enum class JsonLayout { OneLine, Indented };
std::string toJson(const JsonObject& object, JsonLayout layout = JsonLayout::OneLine);

}  // namespace kerb
