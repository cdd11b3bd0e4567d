// How soon the game's own binary puts its first frame and then its menu on the screen, as the game itself reports it.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "benchmark.h"
#include "playtest/scratch_folder.h"

extern char** environ;

namespace kerb {
namespace {

namespace fs = std::filesystem;

constexpr int launches = 5;
constexpr std::string_view firstFrameReported = "first frame after ", menuReported = "MainMenu_Scene on screen after ";

struct Launch {
    std::string firstFrame = "never", menu = "never";
};

/// The figure that follows `reported` in `line`, if it is there.
std::optional<std::string> figureAfter(std::string_view line, std::string_view reported) {
    const auto at = line.find(reported);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = line.substr(at + reported.size());
    return std::string(rest.substr(0, rest.find('\n')));
}

/// Starts the game on `data`, reads its log until the menu is reported, and closes it as a window manager would.
Launch launchOnce(const fs::path& game, const fs::path& data) {
    int log[2];
    if (pipe(log) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, log[0]);
    const std::string folder = data.string();
    std::vector<char*> arguments{const_cast<char*>(game.c_str()), const_cast<char*>("--data"),
                                 const_cast<char*>(folder.c_str()), nullptr};
    pid_t running = 0;
    const int failed = posix_spawn(&running, game.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(log[1]);
    if (failed) throw std::runtime_error("cannot start " + game.string());

    // Read to the end, so that the game never writes into a closed pipe while it shuts down.
    Launch figures;
    FILE* lines = fdopen(log[0], "r");
    for (char line[4096]; fgets(line, sizeof line, lines);) {
        if (figures.firstFrame == "never") figures.firstFrame = figureAfter(line, firstFrameReported).value_or("never");
        if (figures.menu != "never") continue;
        figures.menu = figureAfter(line, menuReported).value_or("never");
        if (figures.menu != "never") kill(running, SIGTERM);
    }
    fclose(lines);
    int status = 0;
    waitpid(running, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) figures.menu += ", and it did not close cleanly";
    return figures;
}

void measureLaunches() {
    if (!std::getenv("DISPLAY")) throw std::runtime_error("this needs a display: try xvfb-run build/benchmark launch");
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "kerbside";
    const ScratchFolder data;
    for (int launch = 0; launch < launches; ++launch) {
        const Launch figures = launchOnce(game, data.path());
        // On a new folder the splash waits while the ads' consent form is up, and nobody answers it here.
        fmt::print("{} data folder: first frame after {}, the menu after {}\n",
                   launch == 0 ? "a new (consent unanswered)" : "a used", figures.firstFrame, figures.menu);
    }
}

const Benchmark launch("launch", "how soon the game's window shows its first frame and its menu, under a display",
                       measureLaunches);

}  // namespace
}  // namespace kerb
