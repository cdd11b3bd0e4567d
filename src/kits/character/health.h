#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kerb {

struct Damage {
    float amount = 15;
    bool hitReaction = true;
    Ref<Object> attacker;
    Vec3 push;  // the velocity that it gives to a body that it kills
};

/// Those on one side cannot hurt each other; anyone can hurt the neutral.
enum class Side { Neutral, Player, Hostile };

/// What makes a person, a vehicle or a prop something that can be hurt. It answers for every collider below it.
class Health : public Component {
public:
    float maximum;
    Side side;
    bool isDead = false;           // set on reaching 0; clear it to bring the owner back
    bool drawsAim = false;         // the player's aim assist leans towards it
    Vec3 centre{0, 1.2f, 0};       // what attackers aim at, in the object's frame
    Event<const Damage&> damaged;  // before `died`, when the blow is the last
    Event<> died;

    explicit Health(float maximum = 100, Side side = Side::Neutral) : maximum(maximum), side(side), current_(maximum) {}

    float current() const { return current_; }
    /// Held to 0..maximum. Reaching 0 is death.
    void set(float value);
    void change(float by) { set(current_ + by); }
    void refill() { set(maximum); }
    /// Back to life, in full health.
    void revive();
    /// Does nothing to the dead.
    void takeDamage(const Damage& damage);
    bool alliedWith(const Object& other) const;
    Vec3 aimPoint() const { return object().pointToWorld(centre); }

    /// Every live one, dead or not.
    static const std::vector<Ref<Health>>& all();

private:
    void onEnable() override;
    void onDisable() override;

    float current_;
};

}  // namespace kerb
