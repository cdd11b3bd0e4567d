// How soon the game's own binary puts its first frame on the screen, as the game itself reports it.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "benchmark.h"
#include "playtest/scratch_folder.h"

extern char** environ;

namespace kerb {
namespace {

namespace fs = std::filesystem;

constexpr int launches = 5;
constexpr std::string_view reported = "first frame after ";

/// Starts the game on `data`, reads its log until the first frame is reported, and closes it as a window manager would.
std::string firstFrame(const fs::path& game, const fs::path& data) {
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
    std::string figure = "never";
    FILE* lines = fdopen(log[0], "r");
    for (char line[4096]; fgets(line, sizeof line, lines);) {
        const std::string_view text(line);
        const auto at = text.find(reported);
        if (at == std::string_view::npos || figure != "never") continue;
        figure = std::string(text.substr(at + reported.size(), text.find('\n') - at - reported.size()));
        kill(running, SIGTERM);
    }
    fclose(lines);
    int status = 0;
    waitpid(running, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) figure += ", and it did not close cleanly";
    return figure;
}

void measureLaunches() {
    if (!std::getenv("DISPLAY")) throw std::runtime_error("this needs a display: try xvfb-run build/benchmark launch");
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "kerbside";
    const ScratchFolder data;
    for (int launch = 0; launch < launches; ++launch) {
        fmt::print("{} data folder: first frame after {}\n", launch == 0 ? "a new" : "a used",
                   firstFrame(game, data.path()));
    }
}

const Benchmark launch("launch", "how soon the game's window shows its first frame, under a display", measureLaunches);

}  // namespace
}  // namespace kerb
