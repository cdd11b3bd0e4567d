#include "benchmark.h"

#include "engine/core/log.h"
#include "playtest/script_player.h"

namespace kerb {

QuietRun::QuietRun(Options options) : HeadlessRun(std::move(options)) {
    log::setEnabled(false);
    // A returning player, who has declined the ads' consent form: a benchmark leaves the start-up scene before the
    // form would show, and a declined form shows no ads, so every figure is the game's alone.
    play("pref AdConsent int 0");
}

void QuietRun::play(const std::string& script) { ScriptPlayer(*this).play(script); }

double processorMilliseconds(int repeats, const std::function<void()>& work) {
    const double before = processMilliseconds();
    for (int i = 0; i < repeats; ++i) work();
    return (processMilliseconds() - before) / repeats;
}

}  // namespace kerb
