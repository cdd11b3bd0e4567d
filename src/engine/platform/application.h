#pragma once

#include "engine/platform/device.h"

namespace kerb {

/// The state behind `app::` and `device()`.
struct Application {
    Device* device = nullptr;
    std::filesystem::path dataFolder;
    Vec2 screenSize{1280, 720};
    bool quitRequested = false;

    bool platformPaused = false, platformFocused = true;
    int covers = 0;
    bool paused = false, focused = true;  // as the components were last told

    /// Tells the components of any change in pause or focus.
    void announceChanges();
};

Application& application();

}  // namespace kerb
