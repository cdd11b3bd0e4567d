#pragma once

#include "kits/projectiles/gun.h"

namespace kerb {

class Animator;

namespace slots {
inline constexpr int rifle = 0, sniper = 1, shotgun = 2, launcher = 3, fists = 4;
}

/// The guns that a person carries, and how the one in hand is held. Only that one's object is active.
class Arsenal : public Component {
public:
    static constexpr int sniperAmmunitionId = 19;

    std::vector<Ref<Gun>> guns;  // by slot; any slot beyond them is the fists
    Event<int> equipped;
    Event<int> slotSelected;  // after `equipped`, from `changeWeapon`

    void changeWeapon(int slot);
    void equip(int slot);
    /// Puts a gun in the hand without telling anyone.
    void hold(int slot);
    int slot() const { return slot_; }
    /// Empty when unarmed.
    Ref<Gun> gun() const;

    /// Raises the gun towards a point, for this frame and a moment after.
    void aimAt(Vec3 point);
    bool raised() const { return raisedFor_ > 0; }
    /// Aims, and shoots once the gun is up. Call it for as long as the trigger is held.
    bool fireAt(Vec3 point);

private:
    void onCreate() override;
    void onFrame() override;
    void onDisable() override;
    void animate();

    Ref<Animator> animator_;
    int slot_ = slots::fists;
    Vec3 aimPoint_;
    float raisedFor_ = 0;  // seconds until it is lowered
    float lift_ = 0;       // 0 lowered, 1 at the shoulder
    float recoil_ = 0;     // degrees
};

}  // namespace kerb
