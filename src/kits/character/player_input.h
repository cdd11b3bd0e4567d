#pragma once

#include "kits/character/arsenal.h"

namespace kerb {

class Button;
class CharacterMotor;
class Fists;
class OrbitCamera;

/// Turns the on-foot controls into the player's moves. Disable it to make the character stand still.
class PlayerInput : public Component {
public:
    Ref<OrbitCamera> camera;
    Ref<Button> sprintButton, shootButton, punchButton;  // these act while held
    float walkSpeed = 1.6f, runSpeed = 4.4f, sprintSpeed = 7.2f, aimingSpeed = 2.4f;

    // For the buttons.
    void jump();
    void punch();
    void shoot();
    void reload();
    void toggleAim();

    /// Whom the aim assist has picked, if anyone.
    Ref<Health> aimTarget() const { return aimTarget_; }

private:
    void onCreate() override;
    void onFrame() override;
    void onDisable() override;

    bool canAct() const;
    void setAiming(bool aiming);
    void useGun(Gun& gun);
    void walk(Vec2 stick);

    Ref<CharacterMotor> motor_;
    Ref<Arsenal> arsenal_;
    Ref<Fists> fists_;
    Ref<Gun> scoped_;
    Ref<Health> aimTarget_;
    Ref<Health> settlingOn_;  // whom the sights were near as they came up
    float settleUntil_ = 0;
    float triggerFor_ = 0;  // seconds: a tap lasts until the gun is up and has fired
};

/// Shooting from a vehicle. While it is enabled the character sits up on the sill with a gun and turns to `target`.
class SeatedAim : public Component {
public:
    Ref<Object> target;  // without one, the aim follows the middle of the main camera's picture
    Ref<Button> shootButton;
    int slot = slots::rifle;
    float assistance = 1;  // scales how far off a target the aim may be

    Ref<Health> aimTarget() const { return aimTarget_; }

private:
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    Ref<Health> aimTarget_;
    int slotBefore_ = slots::fists;
    bool arsenalWasEnabled_ = true;
};

}  // namespace kerb
