/*
 * Fires on request, limited by a cooldown and a magazine that counts spent rounds. A shot sends
 * out its pellets either as projectiles, which carry the damage with them, or as rays that strike
 * at once. Reloading runs as a coroutine, and its job doubles as the flag that blocks firing.
 */
#include "kits/projectiles/gun.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "kits/projectiles/projectile.h"

namespace kerb {
namespace {

constexpr int mostImpactsPerShot = 3;

}  // namespace

bool Gun::fireAt(Vec3 point) {
    if (reloading() || time::now() < readyAt_) return false;
    if (empty()) {
        reload();
        return false;
    }
    readyAt_ = time::now() + interval;
    // With a magazine of 0 nothing is ever spent, so the gun is never empty and `reload` returns
    // at once.
    if (magazine > 0) ++spent_;

    // Shots start at the gun, not its muzzle, which may already be inside someone who stands close.
    const Quat aim = lookRotation(point - position());
    for (int i = 0; i < pellets; ++i) {
        const Vec2 error = dice().insideCircle() * spread;
        const Vec3 direction = aim * euler(error.y, error.x, 0) * axis::forward;
        // Pellets beyond the third still do damage but leave no impact effect.
        projectile ? launch(direction) : firePellet(direction, i < mostImpactsPerShot);
    }
    if (flash) flash->play();
    if (shotSound) audio::playAt(shotSound, position(), 0.7f, 10);
    fired();
    return true;
}

Damage Gun::damageAlong(Vec3 direction) const {
    return {.amount = damage, .hitReaction = hitReaction, .attacker = owner, .push = direction * knockback};
}

void Gun::launch(Vec3 direction) {
    projectile.create(position(), lookRotation(direction)).get<Projectile>()->damage = damageAlong(direction);
}

void Gun::firePellet(Vec3 direction, bool showsImpact) {
    const auto hit = physics::raycast(position(), direction, range, shotFilter(owner));
    // Drawn from the muzzle though the ray starts at the gun; a miss is drawn out to full range.
    showTracer(muzzle ? muzzle->position() : position(), hit ? hit->point : position() + direction * range);
    if (!hit) return;
    if (impact && showsImpact) impact.create(hit->point, lookRotation(hit->normal));
    strike(*hit, damageAlong(direction));
}

void Gun::reload() {
    if (spent_ == 0 || reloading()) return;
    reloading_ = run(changeMagazine());
    // The spent rounds are cleared only after the wait, so a magazine of 30 with 12 spent reports
    // 18 here.
    reloadStarted(rounds());
}

Routine Gun::changeMagazine() {
    if (reloadSound) audio::playAt(reloadSound, position(), 0.6f, 4, 25);
    co_await seconds(reloadSeconds);
    spent_ = 0;
}

}  // namespace kerb
