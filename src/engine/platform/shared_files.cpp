/*
 * Finds a shipped file relative to the binary's folder, or to the working directory when SDL gives
 * no base path.
 */
#include "engine/platform/shared_files.h"

#include <SDL_filesystem.h>

namespace kerb::app {

std::filesystem::path sharedFile(const std::filesystem::path& name) {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path binaries = base ? base.get() : ".";
    const std::filesystem::path beside = binaries / "share/kerbside" / name;
    const std::filesystem::path installed = binaries / "../share/kerbside" / name;
    std::error_code unreadable;
    // The path beside the binary wins when both exist, and is also the answer when neither does.
    return !exists(beside, unreadable) && exists(installed, unreadable) ? installed : beside;
}

}  // namespace kerb::app
