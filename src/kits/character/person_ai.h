#pragma once

#include "engine/nav/nav_mesh.h"
#include "kits/character/health.h"

namespace kerb {

class Arsenal;
class CharacterMotor;
class Fists;
class NavAgent;

/// A person who patrols, notices, chases and attacks. It steers its object's motor along its navigation agent's path,
/// or straight where there is no mesh. It turns on whoever hurts it.
class PersonAi : public Component {
public:
    LayerMask detects;         // the layers of those it attacks on sight; none leaves it peaceful
    Ref<Object> waypointArea;  // it strolls between that object's children; without one it stands guard
    float walkSpeed = 1.4f;    // above a stroll, it runs from the player instead of patrolling
    float chaseSpeed = 4;
    float sightRange = 22;  // it sees all round, but not through walls
    float loseRange = 45;
    bool relentless = false;  // it knows where they are without seeing them
    Event<> noticed;          // it has a new target
    Event<> lostTarget;

    Health& health() const { return *get<Health>(); }
    Ref<Health> target() const { return target_; }
    bool seesTarget() const { return target_ && seesTarget_; }
    void setTarget(Ref<Health> target);

protected:
    /// Every frame while it has a target, which is `range` metres away.
    virtual void fight(Health& target, float range) = 0;
    /// Every frame while it has none.
    virtual void idle();
    virtual bool wouldAttack(const Health& other) const;

    static Ref<Object> player();
    void goTo(Vec3 point, float speed, NavPreference way = NavPreference::Shortest);
    void standFacing(Vec3 direction = {});
    /// Closes in and throws blows, `pause` seconds apart.
    void brawl(Health& target, float range, float pause);
    /// Closes to `preferredRange` and fires in bursts, missing by up to `inaccuracy` degrees.
    void shoot(Health& target, float range, float preferredRange, float inaccuracy);
    void onCreate() override;
    void onFrame() override;
    void onDisable() override;

    Ref<Arsenal> arsenal_;

private:
    void lookAround();
    bool canSee(const Health& other) const;
    void retaliate(const Damage& damage);
    void patrol();
    void flee();

    Ref<CharacterMotor> motor_;
    Ref<NavAgent> agent_;
    Ref<Fists> fists_;
    Ref<Health> health_, target_;
    Ref<Object> waypoint_;
    Vec3 refuge_;
    bool seesTarget_ = false;
    float nextLook_ = 0, nextAttack_ = 0, restUntil_ = 0, giveUpAt_ = 0;
    float sidestep_ = 0, sidestepUntil_ = 0;  // the first is -1..1, to the right
};

/// The melee AI.
class Brawler : public PersonAi {
public:
    float pause = 1.3f;  // seconds between blows

private:
    void fight(Health& target, float range) override { brawl(target, range, pause); }
};

/// The shooter AI.
class Gunman : public PersonAi {
public:
    float preferredRange = 11;
    float inaccuracy = 5;  // degrees

private:
    void fight(Health& target, float range) override { shoot(target, range, preferredRange, inaccuracy); }
};

/// Follows a friend and fights those who have picked a fight, with a gun if it holds one.
class Companion : public PersonAi {
public:
    Ref<Health> leader;        // the friend; the player unless set
    bool forceFollow = false;  // it leaves any fight to catch up

private:
    void fight(Health& target, float range) override;
    void idle() override;
    bool wouldAttack(const Health& other) const override;
};

}  // namespace kerb
