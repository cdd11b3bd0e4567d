#include "engine/core/run_state.h"

#include <vector>

namespace kerb {
namespace {

std::vector<std::function<void()>>& pendingResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void atRunEnd(std::function<void()> reset) { pendingResets().push_back(std::move(reset)); }

void endRun() {
    auto& resets = pendingResets();
    while (!resets.empty()) {  // a destructor may bring other state back to life
        const auto reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
}

}  // namespace kerb
