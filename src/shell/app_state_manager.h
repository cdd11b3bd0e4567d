#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// Stops time while the application is in the background or without focus. It lives for the whole run.
class AppStateManager : public Component {
public:
    static inline Ref<AppStateManager> instance;

private:
    void onCreate() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onEndOfFrame() override;
    void applyState();
    void freeze();

    bool paused_ = false, focused_ = true;
    bool frozen_ = false;
    bool gameHadStopped_ = false;  // a pause panel is up, and play must not run on beneath it
    long frozenRevision_ = 0;
};

class MyCustomSettings : public Component {};

}  // namespace kerb
