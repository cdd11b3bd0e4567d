/*
 * Answers the `Device` calls on a desktop through SDL, the C library and the system clock.
 * Requests with no desktop counterpart are only logged, and a browser that fails to open is logged
 * rather than thrown.
 */
#include "engine/platform/desktop_device.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"

namespace kerb {

std::filesystem::path DesktopDevice::defaultDataFolder() {
    const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // An empty variable counts as unset. Without a home either, the data goes below the working
    // directory.
    const std::filesystem::path base = data && *data ? data : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "kerbside";
}

Device::Time DesktopDevice::utcNow() const {
    return std::chrono::floor<Time::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds DesktopDevice::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, with daylight saving included: one hour ahead gives 3600.
    return std::chrono::seconds(local.tm_gmtoff);
}

int DesktopDevice::memoryMegabytes() const { return SDL_GetSystemRAM(); }

void DesktopDevice::openSettings(std::string_view action) { log::info("a desktop has no screen for {}", action); }

void DesktopDevice::keepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void DesktopDevice::lockCursor(bool locked) { SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE); }

bool DesktopDevice::cursorLocked() const { return SDL_GetRelativeMouseMode(); }

void DesktopDevice::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log::error("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace kerb
