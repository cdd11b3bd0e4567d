// The small companions of a motorbike.
#pragma once

#include "engine/audio/audio_source.h"
#include "vehicle/skid_marks.h"

namespace kerb {

class Animator;
class BikeControl;
class MeshRenderer;
class RigidBody;
class WheelCollider;

/// Keeps the rider at or below its object in the saddle, leaning with the bike and holding on to it.
class BikeAnimation : public Component {
public:
    struct IKPointsClass {
        Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
    };

    Ref<BikeControl> myBike;
    Ref<Object> player;  // a child of the bike's `MainBody`
    IKPointsClass IKPoints;
    bool ikActive = true;
    bool grounded = true;  // outlasts a bump

private:
    void onCreate() override;
    void onFrame() override;

    void staySeated();
    void holdOn(float speed);

    Ref<Animator> animator_;
    Pose seat_;
    float lean_ = 0;
    float airborneFor_ = 0;  // seconds
};

/// Levels the bike beside it whenever a wheel is off the ground, so that a wall or a jump never leaves it on its back.
class BikeBalance : public Component {
private:
    void onCreate() override;
    void onPhysicsStep() override;
    void onContactEnter(const Contact& contact) override { onContactStay(contact); }
    void onContactStay(const Contact& contact) override;

    Ref<BikeControl> bike_;
};

/// While its object shows, the bike above it counts as the player's: to triggers and passers-by it is a "Player" of
/// the type `Bike`. Put it on the rider.
class RiddenBike : public Component {
private:
    void onEnable() override { mark(true); }
    void onDisable() override { mark(false); }
    void mark(bool ridden);
};

/// The skid marks of a scene's bikes.
class Skidmarks : public SkidMarkRing {};

/// Marks the ground while the wheel beside it slides sideways.
class WheelSkidmarks : public Component {
public:
    float startSlipValue = 0.4f;

private:
    void onStart() override;
    void onPhysicsStep() override;

    Ref<Skidmarks> skidmarks_;
    Ref<WheelCollider> wheel_;
    Ref<RigidBody> body_;
    int lastSkidmark_ = SkidMarkRing::noMark;
};

/// Two red flashes, two blue ones and a pause, with a siren.
class PoliceLights : public Component {
public:
    bool activeLight = true;
    float time = 20;  // steps a second
    Ref<AudioSource> policeAudioSource;
    std::vector<ClipPtr> policeAudioClips;
    std::vector<Ref<MeshRenderer>> RedLights, BlueLights;

private:
    void onCreate() override;
    void onFrame() override;
    void onDisable() override { show(false, false); }

    void chooseSiren();
    void show(bool red, bool blue);

    float timer_ = 0;
    int step_ = 0;  // 1..12
};

/// Points a part such as a swing arm away from a sibling.
class RearLookAt : public Component {
public:
    Ref<Object> target;

private:
    void onFrame() override { object().lookAt(position() + object().localPosition() - target->localPosition()); }
};

}  // namespace kerb
