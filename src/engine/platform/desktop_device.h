#pragma once

#include <set>

#include "engine/platform/device.h"

namespace kerb {

/// The device as a Linux desktop sees it: permissions are there for the asking, and it cannot vibrate.
class DesktopDevice : public Device {
public:
    /// $XDG_DATA_HOME/kerbside, or its usual stand-in.
    static std::filesystem::path defaultDataFolder();

    Time utcNow() const override;
    std::chrono::seconds utcOffset() const override;
    /// Every service of this platform is local, so they are always within reach.
    bool online() const override { return true; }
    int memoryMegabytes() const override;

    bool hasPermission(std::string_view permission) const override { return granted_.contains(permission); }
    void requestPermission(std::string_view permission) override { granted_.emplace(permission); }
    void openSettings(std::string_view action) override;
    void keepScreenAwake(bool awake) override;
    void vibrate() override {}
    void lockCursor(bool locked) override;
    bool cursorLocked() const override;

private:
    void openInBrowser(const std::string& url) override;

    std::set<std::string, std::less<>> granted_;
};

}  // namespace kerb
