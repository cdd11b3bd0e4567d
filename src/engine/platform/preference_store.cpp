/*
 * Holds the preferences in memory and mirrors them to one JSON file. `open` comes first, as it
 * sets the folder and loads the file or its backup. Changes only raise a flag; `save` writes when
 * it is up, by way of a draft and two renames, and `saveNowAndThen` calls it at intervals.
 */
#include "engine/platform/preference_store.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/files.h"

namespace kerb {
namespace {

namespace fs = std::filesystem;

constexpr float saveInterval = 3;  // seconds
constexpr std::string_view backup = ".bak", draft = ".tmp", damaged = ".damaged";
constexpr std::string_view lost = "progress cannot be saved";

}  // namespace

PreferenceStore& preferenceStore() { return runState<PreferenceStore>(); }

fs::path PreferenceStore::file(std::string_view suffix) const { return folder_ / "preferences.json" += suffix; }

bool PreferenceStore::load(const fs::path& from) {
    // A missing file reads as empty text, which is no object, so the values stay as they were.
    auto values = parseJsonObject(readFile(from).value_or(""));
    if (values) values_ = std::move(*values);
    return values.has_value();
}

void PreferenceStore::open(const fs::path& folder) {
    folder_ = folder;
    if (folder_.empty()) return;
    // A folder that takes nothing is told at once, as the loss of progress, before any record fails in it.
    noteWrite(file(), tryWriting(), lost);
    if (load(file())) return;

    // No file but a backup means that the last save was cut short between its two renames.
    changed_ = load(file(backup));
    std::error_code error;
    if (!fs::exists(file(), error)) return;
    // Moved out of the way because the next write renames whatever is here over the backup, which
    // may be the only good copy.
    fs::rename(file(), file(damaged), error);
    log::error("{} is damaged and was set aside; {}", file().string(),
               changed_ ? "its backup is loaded" : "starting afresh");
}

const JsonValue* PreferenceStore::find(std::string_view key) const {
    if (onLookUp) onLookUp(key);
    const auto at = values_.find(key);
    return at == values_.end() ? nullptr : &at->second;
}

void PreferenceStore::set(std::string_view key, JsonValue value) {
    // Types count as well: the integer 1 replaces the float 1.0.
    if (const JsonValue* old = find(key); old && *old == value) return;
    values_[std::string(key)] = std::move(value);
    changed_ = true;
}

void PreferenceStore::remove(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

void PreferenceStore::clear() {
    values_.clear();
    changed_ = true;
}

std::error_code PreferenceStore::tryWriting() const {
    std::error_code error, ignored;
    fs::create_directories(folder_, error);
    if (!error) error = writeFileDurably(file(draft), "");
    fs::remove(file(draft), ignored);
    return error;
}

std::error_code PreferenceStore::write() const {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (!error) error = writeFileDurably(file(draft), toJson(values_, JsonLayout::Indented) + '\n');
    // The old file becomes the backup before the draft takes its name. If the second rename fails,
    // the retry finds no main file and leaves that backup alone.
    if (!error && fs::exists(file(), error)) fs::rename(file(), file(backup), error);
    if (!error) fs::rename(file(draft), file(), error);
    syncFolder(folder_);
    return error;
}

void PreferenceStore::save() {
    // Reset even if the write fails, so a full disk is tried once per interval and not on each
    // call.
    sinceSave_ = 0;
    if (!changed_ || folder_.empty()) return;
    const std::error_code error = write();
    // A failed write keeps the flag up for the next attempt.
    changed_ = bool(error);
    noteWrite(file(), error, lost);
}

void PreferenceStore::saveNowAndThen(float realSeconds) {
    if ((sinceSave_ += realSeconds) >= saveInterval) save();
}

}  // namespace kerb
