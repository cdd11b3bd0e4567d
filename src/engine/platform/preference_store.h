#pragma once

#include <filesystem>
#include <functional>

#include "engine/platform/json_object.h"

namespace kerb {

/// The values behind `prefs::`, and their file. A number with a decimal point is a float, one without an int.
class PreferenceStore {
public:
    /// Told of every key that is looked up, so that a tool can learn which the game uses.
    std::function<void(std::string_view key)> onLookUp;

    /// Loads the folder's file, or failing that its backup. With an empty folder nothing is ever written.
    void open(const std::filesystem::path& folder);

    const JsonValue* find(std::string_view key) const;
    void set(std::string_view key, JsonValue value);
    void remove(std::string_view key);
    void clear();

    /// Whenever it is cut short, the disk holds the old values or the new. A failure is logged and tried again later.
    void save();
    void saveNowAndThen(float realSeconds);

private:
    std::filesystem::path file(std::string_view suffix = "") const;
    bool load(const std::filesystem::path& from);
    std::error_code tryWriting() const;
    std::error_code write() const;

    std::filesystem::path folder_;
    JsonObject values_;
    bool changed_ = false;
    float sinceSave_ = 0;  // seconds
};

PreferenceStore& preferenceStore();

}  // namespace kerb
