#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// Beside a race checkpoint: makes it a camera that shows the player's speed.
class SpeedTrapbool_Script : public Component {
public:
    bool isSpeedTrap = false;
    Ref<Object> Particle;  // an effect that stops a while after the player has passed

    Routine deactivateParticle();
};

/// Hides the speed read-out a few seconds after it is shown.
class playerSpeed_cam : public Component {
private:
    void onEnable() override { run(hideSoon()); }
    Routine hideSoon();
};

}  // namespace kerb
