/*
 * Shows the player's health, gun and sights, read afresh late in each frame; only the red of a
 * hurt is started by an event. `showGun` has to run before `showSights`, which relies on the gun
 * it records.
 */
#include "kits/character/player_readouts.h"

#include "engine/ui/graphics.h"
#include "kits/character/orbit_camera.h"
#include "kits/character/player_input.h"

namespace kerb {
namespace {

constexpr float lowHealth = 0.3f;  // of the maximum
constexpr float flashAlpha = 0.75f, flashFadeRate = 1.6f;

}  // namespace

void PlayerReadouts::onStart() {
    health_ = player->get<Health>();
    arsenal_ = player->get<Arsenal>();
    health_->damaged.add(*this, [this](const Damage&) { hurtFlash->colour.a = flashAlpha; });
}

void PlayerReadouts::onLateFrame() {
    const float share = health_->current() / health_->maximum;
    // The bar slides at one full length a second of real time, so losing half takes half a second.
    // The colour follows the true share and changes at once.
    healthBar->fillAmount = moveTowards(healthBar->fillAmount, share, time::realDelta());
    healthBar->colour = share < lowHealth ? warningColour : healthColour;
    // From 0.75 the flash is gone in about 0.47 seconds, and is then switched off.
    hurtFlash->colour.a = moveTowards(hurtFlash->colour.a, 0, flashFadeRate * time::realDelta());
    hurtFlash->setEnabled(hurtFlash->colour.a > 0);
    showGun(arsenal_->gun());
    showSights();
}

void PlayerReadouts::showGun(Ref<Gun> gun) {
    const int rounds = gun ? gun->rounds() : 0;
    if (gun == shownGun_ && rounds == shownRounds_) return;
    // A negative count forces the first switch of the groups, even when there is no gun and
    // nothing seems to have changed.
    if (gun != shownGun_ || shownRounds_ < 0) {
        for (const Ref<Object>& shown : whenArmed) shown->setActive(bool(gun));
        for (const Ref<Object>& shown : whenUnarmed) shown->setActive(!gun);
    }
    shownGun_ = gun, shownRounds_ = rounds;
    if (!gun) return;
    ammunition->text = fmt::format("{} / {}", rounds, gun->magazine);
    ammunition->colour = rounds > 0 ? colours::white : warningColour;
    ammunitionShown(*gun);
}

void PlayerReadouts::showSights() {
    const bool scoped = player->camera->state() == OrbitCamera::State::Scope;
    scope->setActive(scoped);
    crosshair->object().setActive(shownGun_ && !scoped && player->live() && !health_->isDead);
    crosshair->colour = player->aimTarget() ? warningColour : colours::white;
}

}  // namespace kerb
