#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kerb {

/// Nothing when it is missing, unreadable, not a plain file or absurdly large.
std::optional<std::string> readFile(const std::filesystem::path& file);
/// Writes, syncs and reads back. Returns what went wrong, if anything.
std::error_code writeFileDurably(const std::filesystem::path& file, std::string_view content);
/// Makes renames in the folder survive a power cut.
void syncFolder(const std::filesystem::path& folder);

/// Tells the log how a write of a file that the game keeps writing went. A full or read-only disk fails them all, so
/// only the first to fail is mentioned, and a file again only once it has been written since. `loss` says what the
/// player loses by it.
void noteWrite(const std::filesystem::path& file, std::error_code error, std::string_view loss = {});

}  // namespace kerb
