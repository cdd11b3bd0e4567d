#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/maths.h"

namespace kerb {

/// What the game asks of the machine it runs on. Each platform has a back end.
class Device {
public:
    using Time = std::chrono::sys_time<std::chrono::milliseconds>;

    virtual ~Device() = default;

    virtual Time utcNow() const = 0;
    /// Local time less UTC.
    virtual std::chrono::seconds utcOffset() const = 0;
    virtual bool online() const = 0;
    virtual int memoryMegabytes() const = 0;

    virtual bool hasPermission(std::string_view permission) const = 0;
    virtual void requestPermission(std::string_view permission) = 0;
    /// The system screen that answers to an intent's action.
    virtual void openSettings(std::string_view action) = 0;
    virtual void keepScreenAwake(bool awake) = 0;
    virtual void vibrate() = 0;
    /// A locked cursor is hidden and held in the window.
    virtual void lockCursor(bool locked) = 0;
    virtual bool cursorLocked() const = 0;

    /// Opens an http or https address in the browser, and refuses any other.
    bool openUrl(std::string_view url);

private:
    virtual void openInBrowser(const std::string& url) = 0;
};

Device& device();

/// The running application.
namespace app {

inline constexpr std::string_view identifier = "games.kerbside.app";

/// Where saves and records go. Empty in a run that keeps nothing.
const std::filesystem::path& dataFolder();
/// Pixels.
Vec2 screenSize();
void quit();

/// Tells every component that the application went to the background or came back, focus included,
/// as a phone does when another screen covers the game. Calls nest: it is back when every cover is gone.
void pushCover();
void popCover();

}  // namespace app
}  // namespace kerb
