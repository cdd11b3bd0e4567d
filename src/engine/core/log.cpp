/*
 * Writes each message as one line on standard error, dropping information and warnings while
 * silenced.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>

#include "engine/core/run_state.h"

namespace kerb::log {
namespace {

std::atomic<bool> chatty = true;  // worker threads log too

struct RestoreAfterRun {
    ~RestoreAfterRun() { chatty = true; }
};

}  // namespace

void write(Level level, std::string_view line) {
    if (!chatty && level != Level::Error) return;
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    // A string_view need not end in a null, so the length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefixes[int(level)], int(line.size()), line.data());
}

void setEnabled(bool enabled) {
    // Creating this run state books its destructor for endRun, which turns logging back on for the
    // next run.
    runState<RestoreAfterRun>();
    chatty = enabled;
}

}  // namespace kerb::log
