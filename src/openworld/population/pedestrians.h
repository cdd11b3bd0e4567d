// The people who fill the streets round the player, zone by zone.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

class PersonAi;

/// The budget that all zones share.
class PedistrianSpawnerHandler : public Component {
public:
    static inline Ref<PedistrianSpawnerHandler> instance;

    int maxAiCount = 15, maxAiPerSpawner = 7;

    bool CanSpawnAI(bool perSpawner) const { return currentAiCount < (perSpawner ? maxAiPerSpawner : maxAiCount); }
    void IncrementAiCount() { ++currentAiCount; }
    void DecrementAiCount() { --currentAiCount; }
    int GetCurrentAiCount() const { return currentAiCount; }

private:
    void onCreate() override;

    int currentAiCount = 0;
};

class PedistrianSpawnerHandler1 : public Component {};

/// A zone, peopled for as long as the player is in it. Its children are where they appear and between which they
/// stroll.
class PedestrianAiSpawner : public Component {
public:
    float spawnDelay = 0.5f;                                            // seconds
    float detectionWidth = 5, detectionHeight = 3, detectionDepth = 5;  // a box round the object

    bool IsPlayerInRadius() const;
    /// One more, in place of one who has died.
    void SpawnSingleAi();
    void DestroySpawnedAIs();

private:
    void onStart() override { spawnPoints = object().children(); }
    void onFrame() override;
    Routine SpawnAIs();
    void spawnAt(const Object& point);

    int aiCountToSpawn = 3;
    std::vector<Ref<Object>> spawnPoints;
    std::vector<Ref<Object>> spawnedAIs;
    Ref<Object> AiContainer;
    Job spawning_;
};

/// How a pedestrian, a zombie or an officer takes a gun, a car and death.
class PedistrianAiHandler : public Component {
public:
    LayerMask PlayerLayer;
    Ref<PedestrianAiSpawner> Myspawner;
    bool Male = true, Zombie = false;
    bool MobileSpawnerAI = false;  // it is one of a wave
    bool isDetected = false, isScared = false;

    /// Hands up, and then away at a run; but not while it is fighting.
    void HandsUp();
    /// Turns it on the player.
    void SetPlayerLayerTarget();
    /// The same, with a threat.
    void SetPlayerLayerTargetForOnce();
    /// A fright ends in a fight.
    void BackToNormal();
    void OnMyDeathSpawnAnother();

private:
    void onCreate() override;
    void onContactEnter(const Contact& contact) override;
    Routine takeFright();
    void ThreatSound() const;
    /// The second half of `BackToNormal`.
    void Delay();

    Ref<PersonAi> AiMeleeController;
    float defaultWalkSpeed = 0;
};

}  // namespace kerb
