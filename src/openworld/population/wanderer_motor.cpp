/*
 * Moves a character by its animation: a wanted direction becomes a turn and a forward amount for
 * the animator, whose root motion then gives the body its speed in the physics step. Move has to
 * be called steadily, because that step works from the ground state, stride and crouch that the
 * last call left behind. A player's stick and jump button feed the same motor, relative to the
 * camera's heading.
 */
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "kits/controls/actions.h"
#include "kits/controls/touch_controls.h"
#include "kits/layers.h"
#include "openworld/population/wanderer.h"
#include "openworld/vehicles/driver_system.h"

namespace kerb {
namespace {

constexpr float probeHeight = 0.1f, footstepEarshot = 12;  // metres
constexpr float blendTime = 0.1f;                          // seconds

}  // namespace

void ThirdPersonCharacter::onCreate() {
    body_ = get<RigidBody>();
    capsule_ = get<CapsuleCollider>();
    animator_ = get<Animator>();
}

void ThirdPersonCharacter::Move(Vec3 move, bool crouch, bool jump) {
    checkGround();
    move = object().directionToLocal(projectOnPlane(clampLength(move, 1), m_GroundNormal));
    moveLength_ = length(move);
    // In radians: a move due right gives 1.57, which at the stationary speed of 180 turns the body
    // by about 283 degrees a second.
    m_TurnAmount = moveLength_ > 0 ? std::atan2(move.x, move.z) : 0;
    m_ForwardAmount = move.z;
    const float turnSpeed = lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    object().rotate({0, m_TurnAmount * turnSpeed * time::delta(), 0});

    if (m_IsGrounded && jump && !crouch && animator_->isIn("Grounded")) {
        body_->setVelocity(withY(body_->velocity(), m_JumpPower));
        m_IsGrounded = false;
        rising_ = true;
    }
    // In the air this asks to stand up, and a jump has just cleared m_IsGrounded.
    setCrouching(crouch && m_IsGrounded);
    animate();
}

void ThirdPersonCharacter::checkGround() {
    rising_ = rising_ && body_->velocity().y > 0;  // or a jump would find the ground that it is leaving
    const auto ground = physics::raycast(position() + axis::up * probeHeight, axis::down, m_GroundCheckDistance,
                                         {.layers = layers::scenery, .ignore = object()});
    m_IsGrounded = ground && !rising_;
    m_GroundNormal = m_IsGrounded ? ground->normal : axis::up;
}

void ThirdPersonCharacter::setCrouching(bool crouch) {
    if (crouch == m_Crouching) return;
    const float radius = capsule_->radius / 2;
    // Standing up needs room to twice the crouched height. With a height of 0.8 and a radius of
    // 0.3, the sphere starts 0.3 m up and travels 1.3 m, to 1.6. If it is blocked, the character
    // stays down and the next Move tries again.
    if (!crouch && physics::sphereCast(position() + axis::up * 2.f * radius, radius, axis::up,
                                       2 * (capsule_->height - radius), {.ignore = object()})) {
        return;
    }
    m_Crouching = crouch;
    // The early return for an unchanged state keeps halving and doubling in pairs, so the capsule
    // gets its old size back.
    capsule_->height *= crouch ? 0.5f : 2;
    capsule_->centre *= crouch ? 0.5f : 2;
    capsule_->reshape();
}

void ThirdPersonCharacter::animate() {
    animator_->setFloat("Forward", m_ForwardAmount, blendTime);
    animator_->setFloat("Turn", m_TurnAmount, blendTime);
    animator_->setBool("Crouch", m_Crouching);
    animator_->setBool("OnGround", m_IsGrounded);
    animator_->speed = m_IsGrounded && moveLength_ > 0 ? m_AnimSpeedMultiplier : 1;
    // Leaving here keeps JumpLeg as it was when the character was last on the ground.
    if (!m_IsGrounded) return animator_->setFloat("Jump", body_->velocity().y);
    // A cycle time of 2.4 plus 0.2 wraps to 0.6, in the second half, so JumpLeg gets the negative
    // sign.
    const bool leftLeads = wrap(animator_->normalisedTime() + m_RunCycleLegOffset, 1) < 0.5f;
    animator_->setFloat("JumpLeg", leftLeads ? m_ForwardAmount : -m_ForwardAmount);
}

void ThirdPersonCharacter::onPhysicsStep() {
    // Adds only what goes beyond normal gravity: a multiplier of 2 adds one more.
    if (!m_IsGrounded) return body_->addForce(physics::gravity * (m_GravityMultiplier - 1), ForceMode::Acceleration);
    body_->setVelocity(withY(animator_->rootVelocity() * m_MoveSpeedMultiplier, body_->velocity().y));

    // Time is weighted by the stride: with an interval of 0.5, a full run steps every half second
    // and half that stride once a second.
    if (!m_Crouching) m_StepCycle += moveLength_ * time::delta();
    if (m_StepCycle <= m_NextStep) return;
    m_NextStep += m_StepInterval;
    // playFootstep picks from the second clip on, so it needs at least two.
    if (footsSoundActive && m_FootstepSounds.size() > 1) playFootstep();
}

/// The clip just heard goes first, where it cannot be picked twice running.
void ThirdPersonCharacter::playFootstep() {
    std::swap(m_FootstepSounds[0], m_FootstepSounds[dice().integer(1, int(m_FootstepSounds.size()))]);
    const Ref listener = Camera::main();
    if (listener && distance(listener->position(), position()) < footstepEarshot)
        audio::playAt(m_FootstepSounds[0], position(), 0.25f, 3, footstepEarshot);
}

void ThirdPersonUserControl::onStart() {
    if (Camera::main()) return;
    log::warning(
        "Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", "
        "for camera-relative controls.");
}

// Presses belong to frames and Move to physics steps, so a press is kept until a step takes it.
// The exchange there hands it over only once.
void ThirdPersonUserControl::onFrame() { jump_ = jump_ || input::pressed(actions::jump); }

void ThirdPersonUserControl::onPhysicsStep() {
    const Ref system = GameControlDriverSystem::manager;
    const bool byTouch = system && system->controlModeDriverSystem == ControlModeDriverSystem::touch;
    const Vec3 stick = byTouch ? Vec3(touch::axis("HorizontalJoystick"), 0, touch::axis("VerticalJoystick"))
                               : Vec3(input::axis("Horizontal"), 0, input::axis("Vertical"));
    const Ref camera = Camera::main();
    // Only the heading is used, so a camera that looks down does not shorten the stride.
    const Quat view = camera ? euler(0, headingOf(camera->object().forward()), 0) : Quat();
    get<ThirdPersonCharacter>()->Move(view * stick, input::held(Key::C), std::exchange(jump_, false));
}

}  // namespace kerb
