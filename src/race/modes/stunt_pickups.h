// What the stunt race's car meets on the track, and what answers to it.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"

namespace kerb {

class TweenAnimation;

/// On the stunt car: takes coins and colour changes, each of which is the parent of its volume.
class CheckPointHandler : public Component {
public:
    Template starsPickUpAfterEffect;
    Ref<Object> Matchangeparticle;

private:
    void onTriggerEnter(Collider& other) override;
    void onContactEnter(const Contact& contact) override;

    bool collide_again = true;
};

/// A coin that flies to the player while the magnet is on.
class coin_Script : public Component {
    void onStart() override;
    void onFrame() override;

    Ref<Object> player;
};

/// A volume that starts a prop moving as the player comes, or with `Animloop` stops one.
class Prop_Anim_Player : public Component {
public:
    Ref<TweenAnimation> Prop_Animator;
    Ref<AudioSource> EffectSource;
    ClipPtr SoundEffect;
    bool Animloop = false;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace kerb
