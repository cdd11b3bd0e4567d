#pragma once

#include "engine/audio/audio_source.h"
#include "kits/character/health.h"

namespace kerb {

/// Hand-to-hand fighting: each `attack` throws the next blow of a combination.
class Fists : public Component {
public:
    struct Blow {
        std::string trigger;  // of the animator
        float landsAfter = 0.18f, seconds = 0.42f;
        float strength = 1;  // times `damage`
    };

    std::vector<Blow> combination;
    Damage damage;
    float reach = 1.5f;
    LayerMask victims = LayerMask::all();
    ClipPtr swingSound, hitSound;
    /// A blow is on its way: the moment to lunge.
    Event<Fists&> attackStarted;

    /// During a blow, it queues the next.
    void attack();
    bool attacking() const { return attacking_.running(); }

private:
    void onDisable() override;
    Routine throwBlows();
    Ref<Health> nearestVictim(float within, float maxAngle) const;
    void land(const Blow& blow);

    Job attacking_, guarding_;
    std::size_t next_ = 0;
    float lastBlowTime_ = 0;
    bool queued_ = false;
};

}  // namespace kerb
