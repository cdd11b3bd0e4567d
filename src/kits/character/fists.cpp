/*
 * Throws a combination of blows, one for each request. attack only sets a flag and starts the
 * routine if none is running; the routine takes the flag before each blow, turns to the nearest
 * victim, waits for the moment of impact and looks for a victim again. Being hurt, dying or
 * leaving the ground ends the run.
 */
#include "kits/character/fists.h"

#include "engine/anim/animator.h"
#include "kits/character/character_motor.h"
#include "kits/tags.h"

namespace kerb {
namespace {

constexpr float combinationLapse = 1.6f;  // seconds without a blow, after which it starts over and the guard drops
constexpr float turnToWithin = 2.5f;      // metres: a blow is thrown at anyone this near, wherever they stand
constexpr float arcOfBlow = 75;           // degrees either side
constexpr float pushPerStrength = 2;      // m/s

}  // namespace

void Fists::attack() {
    if (!live() || combination.empty()) return;
    // A flag, not a count: however often attack is called during a blow, one more follows.
    queued_ = true;
    if (!attacking()) attacking_ = run(throwBlows());
}

void Fists::onDisable() {
    // The stopped routine can no longer arrange for the guard to drop, so it is lowered here.
    attacking_.stop();
    get<Animator>()->setBool("Guard", false);
}

Routine Fists::throwBlows() {
    const Ref motor = get<CharacterMotor>();
    const Ref animator = get<Animator>();
    if (time::now() - lastBlowTime_ > combinationLapse) next_ = 0;
    // Otherwise the timer left by the previous run could lower the guard in the middle of this
    // one.
    guarding_.stop();
    while (std::exchange(queued_, false) && !motor->dead() && !motor->reeling() && motor->grounded()) {
        const Blow blow = combination[next_++ % combination.size()];
        if (const Ref victim = nearestVictim(turnToWithin, 180)) {
            object().setRotation(euler(0, headingOf(victim->position() - position()), 0));
        }
        motor->halt(blow.seconds);
        animator->setBool("Guard", true);
        animator->setTrigger(blow.trigger);
        if (swingSound) audio::playAt(swingSound, position(), 0.5f);
        attackStarted(*this);

        co_await seconds(blow.landsAfter);
        // A flinch during the wind-up spoils the blow, though its remaining time still passes.
        // With seconds at 0.6 and landsAfter at 0.25, the test comes at 0.25 and the next blow no
        // sooner than 0.6.
        if (!motor->dead() && !motor->reeling()) land(blow);
        co_await seconds(blow.seconds - blow.landsAfter);
        lastBlowTime_ = time::now();
    }
    guarding_ = callAfter(combinationLapse, [animator] { animator->setBool("Guard", false); });
}

Ref<Health> Fists::nearestVictim(float within, float maxAngle) const {
    Ref<Health> nearest;
    for (const Ref<Health>& other : Health::all()) {
        const Vec3 offset = other->position() - position();
        if (length(offset) > within || other->isDead || &other->object() == &object()) continue;
        const Ref motor = other->get<CharacterMotor>();
        const bool exposed =
            motor ? motor->live() : other->hasTag(tags::human);  // not a thing, nor someone in a vehicle
        if (!exposed || !victims.has(other->object().layer()) || other->alliedWith(object())) continue;
        if (angleBetween(flattened(offset), object().forward()) > maxAngle) continue;
        nearest = other;
        // Narrowing the limit makes later candidates compete with this one, so the nearest is left
        // at the end.
        within = length(offset);
    }
    return nearest;
}

void Fists::land(const Blow& blow) {
    // The search is repeated with the shorter list of who is in reach and in front, so a victim
    // who has stepped away since the turn is missed.
    const Ref victim = nearestVictim(reach, arcOfBlow);
    if (!victim) return;
    if (hitSound) audio::playAt(hitSound, victim->aimPoint());
    // Damage and push both grow with strength: at 1.5 the push is 3 m/s forward and 0.9 m/s up.
    victim->takeDamage({.amount = damage.amount * blow.strength,
                        .hitReaction = damage.hitReaction,
                        .attacker = object(),
                        .push = (object().forward() + Vec3(0, 0.3f, 0)) * (pushPerStrength * blow.strength)});
}

}  // namespace kerb
