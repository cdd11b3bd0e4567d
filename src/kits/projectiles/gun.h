#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "kits/character/health.h"

namespace kerb {

class ParticleSystem;

/// Anything that shoots, in a hand or on a vehicle. It never runs out of magazines.
class Gun : public Component {
public:
    float damage = 15;       // of each pellet
    float interval = 0.11f;  // seconds between shots
    float range = 120;
    float spread = 1;  // degrees off the aim
    int pellets = 1;
    float knockback = 3;  // m/s given to a body that it kills
    bool hitReaction = true;
    int magazine = 30;  // 0 never needs reloading
    float reloadSeconds = 2;
    int ammunitionId = 0;
    bool hasScope = false;
    Template projectile;  // carries a `Projectile`; without one, shots arrive at once
    Template impact;      // made where a shot lands
    Ref<Object> owner;    // is never hit, nor is what it rides in, and is named as the attacker
    Ref<Object> muzzle;
    Ref<ParticleSystem> flash;
    ClipPtr shotSound, reloadSound;
    Event<> fired;
    Event<int> reloadStarted;  // with the rounds that were left
    Event<bool> scopeChanged;

    int rounds() const { return magazine - spent_; }
    bool empty() const { return magazine > 0 && spent_ >= magazine; }
    bool reloading() const { return reloading_.running(); }
    /// Shoots if it is ready, and says whether it did. An empty gun reloads instead.
    bool fireAt(Vec3 point);
    void reload();

private:
    Routine changeMagazine();
    Damage damageAlong(Vec3 direction) const;
    void launch(Vec3 direction);
    void firePellet(Vec3 direction, bool showsImpact);

    Job reloading_;
    int spent_ = 0;
    float readyAt_ = 0;
};

}  // namespace kerb
