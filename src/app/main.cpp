#include <time.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/screen.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/desktop_device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/fonts.h"

namespace kerb {
namespace {

using Clock = std::chrono::steady_clock;

// Several rules count frames, so the game never runs more than sixty a second.
constexpr std::chrono::nanoseconds shortestFrame(1'000'000'000 / 60);

/// Milliseconds since the process began, so that starting the program and loading its libraries count too.
double millisecondsSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::getline(stat, field, ')');        // the program's name may hold spaces
    constexpr int fieldsBeforeStart = 19;  // from the state to the start time, which is counted in ticks since boot
    long long startTicks = 0;
    for (int i = 0; i < fieldsBeforeStart; ++i) stat >> field;
    stat >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + double(now.tv_nsec) * 1e-9) * 1e3 - double(startTicks) * 1e3 / sysconf(_SC_CLK_TCK);
}

void play(const std::filesystem::path& dataFolder, Vec2 size, Window::Mode mode) {
    Screen screen(size, mode);
    DesktopDevice device;
    Engine engine(device,
                  {.dataFolder = dataFolder, .seed = std::random_device()(), .screenSize = screen.window().size()});
    mixer().setOutput(SoundOutput::open(SoundOutput::Kind::Speakers));
    // The log tells where the player has been, which is the first thing to know of a fault.
    std::string unseenScene;  // loaded, and yet to reach the screen
    scenes::loaded().add([&](const std::string& name) {
        log::info("scene {}", name);
        unseenScene = name;
    });
    startGame();

    bool firstFrame = true;
    for (Clock::time_point last = Clock::now() - shortestFrame; !engine.quitRequested();) {
        std::this_thread::sleep_until(last + shortestFrame);
        const Clock::time_point now = Clock::now();
        screen.window().pumpEvents(engine);
        engine.frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        screen.draw();
        screen.window().present();
        if (std::exchange(firstFrame, false)) log::info("first frame after {:.0f} ms", millisecondsSinceLaunch());
        if (!unseenScene.empty())
            log::info("{} on screen after {:.0f} ms", std::exchange(unseenScene, {}), millisecondsSinceLaunch());
    }
}

}  // namespace
}  // namespace kerb

int main(int argc, char** argv) {
    using namespace kerb;
    std::string dataFolder = DesktopDevice::defaultDataFolder(), size = "1280x720";
    bool fullscreen = false;

    CLI::App flags("Kerbside: an open-world action and driving game.", "kerbside");
    flags.set_version_flag("--version", "Kerbside " KERBSIDE_VERSION);
    flags.add_option("--data", dataFolder, "Where progress and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    flags.add_option("--size", size, "The window's size in pixels")->type_name("WxH")->capture_default_str();
    flags.add_flag("--fullscreen", fullscreen, "Fill the screen");

    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit is a failed save, not the end of the game
    try {
        flags.parse(argc, argv);
        if (!parseSize(size)) throw CLI::ValidationError("--size", "expected a size such as 1280x720, not " + size);
        // An empty folder would be a game that never saves.
        if (dataFolder.empty()) throw CLI::ValidationError("--data", "expected a folder");
        ui::requireText();  // blank buttons are no game
        play(dataFolder, *parseSize(size), fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
        return 0;
    } catch (const CLI::Success& request) {
        return flags.exit(request);
    } catch (const std::exception& error) {
        log::error("{}", error.what());
        return 1;
    }
}
