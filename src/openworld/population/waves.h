// The zombies and the police that the phone can call.
#pragma once

#include "engine/scene/template.h"

namespace kerb {

/// The police helicopter. It hovers over the player, drops its officers and climbs away.
class DroneFollow : public Component {
public:
    Ref<Object> target;  // the player, from the start
    Ref<Object> SpawnPoint, SpawnPoint_2;
    Vec3 offset;  // of its hover point from the target
    float followSpeed = 5, smoothingFactor = 0.125f;
    float rotationSpeed = 5;  // degrees a second
    float PlayerDetectionRadius = 10;
    float rotorRadius = 5;  // metres that it keeps from buildings

private:
    friend class MobileAiSpawner;

    void onStart() override;
    void onFrame() override;
    void flyTowards(Vec3 point);
    void dropWave();

    bool debugTriggered = false, IsAiSpawned = false;  // each of its two waves has been started
    int wavesAboard_ = 0;
    bool leaving_ = false;
};

/// Brings in the waves and counts their dead. Its first child marks where a helicopter leaves for.
class MobileAiSpawner : public Component {
public:
    Ref<Object> ZombieSpawnPoint;  // shown while they rise

    void SpawnZombieWave(int amount) { run(ZombieWave(amount)); }
    void SpawnHeli();
    void SpawnPoliceWave(int amount, DroneFollow& helicopter) { run(PoliceWave(amount, helicopter)); }
    void OnAiKilled();

private:
    Routine ZombieWave(int amount);
    Routine PoliceWave(int amount, Ref<DroneFollow> helicopter);
    Object& spawnUnit(const std::vector<Template>& kinds, Vec3 position, float turnSeconds);
    void sendAway(DroneFollow& helicopter);
    void GiveMessage(bool show, std::string text);
    void countCalls(int change);

    int SpawnedAiAmount = 0, TotalAiKilled = 0;
    int openCalls_ = 0;  // those that still have units to bring
    bool useSpawnPoint1 = true;
};

/// Whenever it appears, it stands on open ground ahead of the player, so that a wave rises in view anywhere in the
/// city.
class AheadOfPlayer : public Component {
public:
    float range = 20;  // metres

private:
    void onEnable() override;
};

/// Kills one of a wave that the player has left behind, so that the wave can end.
class AiEliminateByDistance : public Component {
public:
    float Radius = 100;

private:
    void onPhysicsStep() override;
};

class AiSpawner : public Component {};

}  // namespace kerb
