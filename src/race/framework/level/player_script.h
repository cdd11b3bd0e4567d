#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/run_state.h"

namespace kerb {

class Label;

/// On the player's vehicle in a race scene: its read-outs, and all that it meets along the track.
/// A vehicle sets only the parts that it has.
class Player_Script : public Component {
public:
    static inline RunLocal<bool> magneticPower;  // coins fly to the player
    static inline RunLocal<bool> nitroPower;     // a nitro pickup is burning

    bool isCar = false;
    bool shouldAutoAdjustRotation = false;  // in the stunt race, it stops tumbling in the air

    Ref<Label> speedtext, geartext, postfixpoisiton;  // the second shows the race position
    Ref<Object> PlayerRacePos;                        // what holds the last two

    Ref<Object> Vehicle_body;  // its first child carries particles that rise from the bodywork
    Ref<Object> particle_changetexture, Speed_Trail;
    Ref<Object> magneticon3d, Nitroboostericon3d, Nitrobooster_Or_icon3d;
    Ref<Object> Parachute;  // its `TweenAnimation` opens it, and played backwards closes it

    Ref<AudioSource> effectsource, nitrosound;
    ClipPtr magnet_pickup, colorchange_sound;

    /// A flash over the bodywork, for the action camera.
    void ActivateParticle();
    void ActivateParticleforNitro() { showMeshEffect(true); }
    void DeActivateParticle() { showMeshEffect(false); }
    void SpeedTrailEffect(bool status);
    void deactivateNItros();
    /// Call every frame to pull the car camera back from the open parachute, and to return it afterwards.
    void SetCam();
    bool hangsFromParachute() const { return parachuteopen; }
    /// Gives the `SplineMover` beside it an event for each of its points.
    void CustomInitilize();
    static float check_distance(Vec3 from, Vec3 to) { return distance(from, to); }

private:
    // player_script.cpp
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContactEnter(const Contact& contact) override;
    void showMeshEffect(bool on);
    void ChangeTexture();
    // player_pickups.cpp
    void onTriggerEnter(Collider& other) override;
    void meetPickup(Object& pickup);
    void meetVolume(const Object& volume);
    void meetResult(const Object& volume);
    void collect();
    void takeMagnet();
    void takeNitro(Ref<Object> icon, Ref<Object> otherIcon);
    void moveParachute(bool open);
    void CloseParachute();
    Routine checkpointCameras();

    bool collide_again = true;
    bool isGrounded = false;
    float airTime_ = 0;
    bool parachuteopen = false, parachuteclose = false;
};

/// Slows time for a moment as `driver` hits an opponent, and then not again for a few seconds.
/// `armed` is a field of the driver's.
void slowForOpponent(Component& driver, const Contact& contact, bool& armed);

}  // namespace kerb
