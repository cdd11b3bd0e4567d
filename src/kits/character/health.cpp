/*
 * Keeps the health of whatever can be hurt, with a shared list of the enabled ones for others to
 * search. Damage and direct changes both end in `set`, which announces a death once.
 */
#include "kits/character/health.h"

#include "engine/core/run_state.h"

namespace kerb {
namespace {

RunLocal<std::vector<Ref<Health>>> everyone;

}  // namespace

const std::vector<Ref<Health>>& Health::all() { return *everyone; }
void Health::onEnable() { everyone->push_back(*this); }
void Health::onDisable() { std::erase(*everyone, Ref<Health>(*this)); }

void Health::set(float value) {
    current_ = clamp(value, 0, maximum);
    if (current_ == 0 && !std::exchange(isDead, true)) died();
}

void Health::revive() {
    refill();
    isDead = false;
}

bool Health::alliedWith(const Object& other) const {
    const Ref<Health> theirs = other.getInParent<Health>();
    return side != Side::Neutral && theirs && theirs->side == side;
}

void Health::takeDamage(const Damage& damage) {
    if (isDead || (damage.attacker && alliedWith(*damage.attacker))) return;
    current_ = std::max(current_ - damage.amount, 0.f);
    // Listeners already see the lowered value, and `died` waits for `set`: from 10, a blow of 15
    // gives 0, `damaged`, then `died`.
    damaged(damage);
    set(current_);
}

}  // namespace kerb
