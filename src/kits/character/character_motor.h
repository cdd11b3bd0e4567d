#pragma once

#include "engine/audio/audio_source.h"
#include "kits/character/health.h"

namespace kerb {

class Animator;
class Collider;
class RigidBody;

/// Carries a person over the ground, up kerbs and steps and through jumps; makes them flinch when hurt and go limp
/// when dead. Its object has the body, the capsule, the animator, the ragdoll and the health. The capsule ends at
/// knee height and the motor holds it there, which is why steps do not stop it.
class CharacterMotor : public Component {
public:
    static constexpr float stepHeight = 0.4f;

    Vec3 wantedVelocity;  // level; whoever steers sets it every frame
    Vec3 facing;          // a direction to face, or zero for the way it moves
    float acceleration = 28;
    float turnSpeed = 720;  // degrees a second
    float jumpHeight = 1.1f;
    bool staggers = true;        // a hit stops it and spoils its own blow
    Ref<AudioSource> footsteps;  // optional; its clip plays as each foot lands
    ClipPtr hurtSound;

    bool grounded() const { return grounded_; }
    /// Only from the ground.
    void jump();
    /// Stops it where it stands, for an attack or a flinch.
    void halt(float seconds) { haltedFor_ = std::max(haltedFor_, seconds); }
    bool reeling() const { return reelingFor_ > 0; }
    bool dead() const { return health_->isDead; }

private:
    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onDisable() override;
    void onContactEnter(const Contact& contact) override;

    float followGround(float verticalSpeed);
    void turn(Vec3 direction);
    void animateLegs();
    void playFootsteps();
    void flinch(const Damage& damage);
    void collapse();
    void standUp();

    Ref<RigidBody> body_;
    Ref<Collider> capsule_;
    Ref<Animator> animator_;
    Ref<Health> health_;
    Vec3 push_;  // from the latest blow or crash
    float haltedFor_ = 0, reelingFor_ = 0, airTime_ = 0;
    int trustedSteps_ = 0;  // for which the ground is taken to stay level
    int footfalls_ = 0;
    bool grounded_ = true, collapsed_ = false;
};

/// Brings a body that has no motor down to the ground once it has left its parent: a driver who gets out.
class StepsDown : public Component {
private:
    void onLateFrame() override;
};

}  // namespace kerb
