// Things in a scene that answer to the player.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"

namespace kerb {

enum class GeraugePlayer { Robot, SpaceShip, Car, Crane, Elephant };

/// A car in the garage that chirps and blinks when its collider is tapped. It needs an `AudioSource`.
class OnObjectClick : public Component {
public:
    GeraugePlayer CurrentPlayer = GeraugePlayer::Robot;
    ClipPtr audioClip;
    std::vector<Ref<Object>> lights;

    void lightBlink() { run(blink()); }
    /// Puts out the lights and the sound after a while.
    void startEngine(float delay) { run(fallSilent(delay)); }

private:
    void onFrame() override;
    Routine chirp();
    Routine blink();
    Routine fallSilent(float delay);
    void setLights(bool on);
};

/// Sends a train on its way when the player comes by.
class TrainActivator : public Component {
public:
    Ref<Object> Trainobject;  // with a disabled `SplineMover` and an `AudioSource`

private:
    void onTriggerEnter(Collider& other) override;
};

/// Lets the player see through a mesh while inside this trigger.
class GhostMaker : public Component {
public:
    Ref<Object> body;
    MaterialPtr ghost_mat, normal_mat;

private:
    void onTriggerEnter(Collider& other) override { dress(other, ghost_mat); }
    void onTriggerLeave(Collider& other) override { dress(other, normal_mat); }
    void dress(const Collider& visitor, const MaterialPtr& material);
};

}  // namespace kerb
