#pragma once

#include "engine/scene/template.h"

namespace kerb {

/// Shows one notice at a time on a HUD, each for a moment.
class PassingNotice {
public:
    static constexpr float duration = 2.5f;  // seconds

    /// Does nothing while the last one is still up, or when either is missing.
    void show(const Template& notice, Ref<Object> hud) {
        if (shown_ || !notice || !hud) return;
        shown_ = notice.createUnder(hud);
        shown_->destroy(duration);
    }

private:
    Ref<Object> shown_;
};

}  // namespace kerb
