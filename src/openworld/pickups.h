// What there is to collect and to knock over in the streets.
#pragma once

#include "openworld/passing_notice.h"

namespace kerb {

class AudioSource;
class Health;
class MyOpenWorldManager;

/// Heals the character a little. Once the city's free ones are spent it costs a video, and heals in full.
class PlayerHealthPickupTrigger : public Component {
public:
    static constexpr int freePickups = 4;  // a visit to the city

    float healthPercentageToAdd = 10;
    float reactivationDelay = 20;  // seconds
    Ref<Object> pickupHealthParticles, rewardedAdIcon;
    Template healthAlreadyFullNotification, healthIncreaseNotification, healthIncreaseWithRewardedAdNotification;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    Routine healInFull();
    void useUp(const Template& notice, const std::string& event);
    void setReady(bool ready);
    void announce(const Template& notice);

    Ref<Collider> boxCollider;
    Ref<Health> playerController;  // whoever touched it last
    PassingNotice currentNotification;
};

/// A coin or a gem, for whoever drives through it.
class GemCollection : public Component {
public:
    std::string str;         // "coins" or "gems"
    Ref<AudioSource> Audio;  // on another object, since this one hides
    float delay = 10;        // seconds until it is back
    int reward = 10;

private:
    void onTriggerEnter(Collider& other) override;
    void collect(Object& vehicle, int coinEffect);
};

/// Shows the first few of its hidden children, by chance.
class CashCollectorParent : public Component {
    void onStart() override;
};

/// Marks a thing that can be picked up. What that does is up to the components beside it.
class CollectableItem : public Component {
public:
    void PickupMehtod(bool) {}
};

/// A pole that gives way to the player's vehicle, and stands again later.
class ParticlesPoleHandler : public Component {
public:
    Ref<MyOpenWorldManager> _myOpenWorldManager;
    Ref<Object> Particles, Mesh;

    /// Takes the first two children for those.
    void GetParticleandMesh();

private:
    void onTriggerEnter(Collider& other) override;
    void setBroken(bool broken);
};

}  // namespace kerb
