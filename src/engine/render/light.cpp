/*
 * Picks the live atmosphere that was enabled last, or null when none is live.
 */
#include "engine/render/light.h"

namespace kerb {

Ref<Atmosphere> Atmosphere::current() {
    const auto& all = allLive();
    const auto last = std::ranges::max_element(all, [](auto* a, auto* b) { return a->enabledBefore(*b); });
    return last == all.end() ? nullptr : *last;
}

}  // namespace kerb
