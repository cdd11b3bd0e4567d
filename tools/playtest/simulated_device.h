/*
 * Answers the engine from public fields that the holder may set between calls, the clock included
 * since nothing here moves it on, and keeps the game's requests in containers the holder can read
 * back.
 */
#pragma once

#include <set>
#include <vector>

#include "engine/platform/device.h"

namespace kerb {

/// A phone that does as a script says, and remembers what the game asked of it.
class SimulatedDevice : public Device {
public:
    // Seconds since the epoch, held as a double so that fractions of a second add up; utcNow()
    // floors it. It starts at 10:00 UTC, which utcOffset() makes 11:00 local.
    std::chrono::duration<double> clock =
        std::chrono::sys_days(std::chrono::year(2025) / 6 / 2).time_since_epoch() + std::chrono::hours(10);
    bool connected = true;
    bool grantsPermissions = true;
    std::multiset<std::string, std::less<>> permissionRequests;
    std::vector<std::string> openedUrls;
    std::vector<std::string> openedSettings;

    Time utcNow() const override { return Time(std::chrono::floor<Time::duration>(clock)); }
    std::chrono::seconds utcOffset() const override { return std::chrono::hours(1); }
    bool online() const override { return connected; }
    int memoryMegabytes() const override { return 4096; }

    // Needs an earlier request as well as the flag: a name never asked for gives false even while
    // grantsPermissions is true.
    bool hasPermission(std::string_view name) const override {
        return grantsPermissions && permissionRequests.contains(name);
    }
    void requestPermission(std::string_view name) override { permissionRequests.emplace(name); }
    void openSettings(std::string_view action) override { openedSettings.emplace_back(action); }
    void keepScreenAwake(bool) override {}
    void vibrate() override {}
    void lockCursor(bool locked) override { cursorLocked_ = locked; }
    bool cursorLocked() const override { return cursorLocked_; }

private:
    void openInBrowser(const std::string& url) override { openedUrls.push_back(url); }

    bool cursorLocked_ = false;
};

}  // namespace kerb
