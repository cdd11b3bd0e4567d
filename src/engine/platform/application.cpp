/*
 * Keeps the run's application state and tells components when focus or pause changes. The
 * platform's flags and the count of covers are only inputs: nothing is broadcast until
 * `announceChanges` compares them with what was last told.
 */
#include "engine/platform/application.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"

namespace kerb {

Application& application() { return runState<Application>(); }

void Application::announceChanges() {
    const bool nowFocused = platformFocused && covers == 0, nowPaused = platformPaused || covers > 0;
    if (std::exchange(focused, nowFocused) != nowFocused) world().broadcast(&Component::onApplicationFocus, nowFocused);
    if (std::exchange(paused, nowPaused) != nowPaused) {
        world().broadcast(&Component::onApplicationPause, nowPaused);
        // Saving comes after the broadcast, so values that components store in their pause
        // handlers are included. It happens on resuming too.
        prefs::save();
    }
}

Device& device() {
    if (!application().device) throw Fault("there is no device outside a run");
    return *application().device;
}

bool Device::openUrl(std::string_view url) {
    const bool web = url.starts_with("http://") || url.starts_with("https://");
    // Bytes are read as unsigned so that UTF-8 letters, negative as signed chars, are not taken
    // for control characters.
    if (!web || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        log::warning("refused to open \"{}\": not a web address", url);
        return false;
    }
    openInBrowser(std::string(url));
    return true;
}

namespace app {

const std::filesystem::path& dataFolder() { return application().dataFolder; }
Vec2 screenSize() { return application().screenSize; }
void quit() { application().quitRequested = true; }
void pushCover() { ++application().covers; }
// A pop without a push leaves the count at zero, so the next push still counts.
void popCover() { application().covers = std::max(0, application().covers - 1); }

}  // namespace app
}  // namespace kerb
