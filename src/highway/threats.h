// The bomb on the car, and the police behind it.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class AudioSource;
class Light;
class Mivo_PlayerHandler;

/// Blinks and beeps once armed, the faster the emptier the gauge. It shows only in the mode that has a bomb.
class Mivo_Bomb : public Component {
    void onStart() override;
    void onPhysicsStep() override;

    Ref<Mivo_PlayerHandler> handler;
    Ref<Light> bombLight;
    Ref<AudioSource> bombTimerAudioSource;
    float signalTimer = 0;
};

/// Drives its object in the player's tracks, and closes in as the player's lead runs out. It barges traffic aside.
class PolicePursuer : public Component {
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;
    void onContactStay(const Contact& contact) override;

    float gap_ = 30;  // metres behind
    float sidewaysSpeed_ = 0;
};

/// Lights the lamps of two colours in turn, with a double flash each.
class Beacon : public Component {
public:
    std::vector<Ref<Light>> red, blue;

private:
    void onFrame() override;
};

}  // namespace kerb
