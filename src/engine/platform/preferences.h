#pragma once

#include <string>
#include <string_view>

/// The key-value store that outlives the run. A key that is missing or holds another type reads as the fallback.
/// Changes reach the disk by themselves within a few seconds, and on pause, scene load and exit.
namespace kerb::prefs {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string value);

bool has(std::string_view key);
void remove(std::string_view key);
void removeAll();
/// Writes any changes now.
void save();

}  // namespace kerb::prefs
