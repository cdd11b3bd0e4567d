#pragma once

#include "engine/scene/component.h"

namespace kerb::Pelto {

/// The flying start of a time trial: the clock starts as the player's vehicle first crosses the line.
class TimeTrialConfig : public Component {
private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    Routine StartTimeTrial();

    bool runningRoutine = false;
};

/// Beside a button. A time trial has no last lap, so the player ends it with this, once there is a time to show.
class TimeTrialFinish : public Component {
private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace kerb::Pelto
