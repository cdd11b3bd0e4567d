// The passers-by that the traffic's spawner sends across the city, and the motor that they walk on.
#pragma once

#include <optional>

#include "engine/audio/audio_source.h"

namespace kerb {

class Animator;
class CapsuleCollider;
class NavAgent;
class RigidBody;

/// Turns a wanted move into a turn and a stride, and lets the stride carry the body.
class ThirdPersonCharacter : public Component {
public:
    float m_MovingTurnSpeed = 360, m_StationaryTurnSpeed = 180;  // degrees a second
    float m_JumpPower = 12, m_GravityMultiplier = 2;
    float m_RunCycleLegOffset = 0.2f;
    float m_MoveSpeedMultiplier = 1, m_AnimSpeedMultiplier = 1;
    float m_GroundCheckDistance = 0.1f;  // from just above the feet
    float m_StepInterval = 0.5f;
    bool footsSoundActive = false;
    std::vector<ClipPtr> m_FootstepSounds;

    /// `move` is in the world; a length of 1 is a run.
    void Move(Vec3 move, bool crouch, bool jump);

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void checkGround();
    void setCrouching(bool crouch);
    void animate();
    void playFootstep();

    Ref<RigidBody> body_;
    Ref<CapsuleCollider> capsule_;
    Ref<Animator> animator_;
    Vec3 m_GroundNormal = axis::up;
    float m_TurnAmount = 0, m_ForwardAmount = 0, moveLength_ = 0;
    float m_StepCycle = 0, m_NextStep = 0;
    bool m_IsGrounded = true, m_Crouching = false, rising_ = false;
};

/// Walks from one random pavement to the next, until the player's vehicle knocks it down.
class AICharacterControl : public Component {
public:
    std::vector<ClipPtr> deathSoundClips;

    virtual void MuckAbout();
    std::optional<Vec3> GetRandomTargetPoint() const;
    /// True lets the body go limp.
    void DisableRagdoll(bool limp, Vec3 velocity = {});

private:
    void onCreate() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override { meet(other); }
    void meet(const Collider& other);
    void fall(Vec3 velocity);

    Ref<NavAgent> agent;
    Ref<ThirdPersonCharacter> character;
    bool fallen_ = false;
};

/// The same motor in a player's hands.
class ThirdPersonUserControl : public Component {
private:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

    bool jump_ = false;
};

}  // namespace kerb
