#pragma once

#include "engine/scene/template.h"

namespace kerb {

class AIContoller;
class AIVehicle;
class Camera;
class Node;

/// Creates traffic on the path nodes round it and pedestrians on the navigation mesh, within the manager's budgets.
class CreateAI : public Component {
public:
    bool createVehicles = true, createHumans = true;
    LayerMask nodeMask = LayerMask::all();
    float InstantiateTime = 2;  // seconds between rounds of cars
    float offsetDistance = 25;  // metres round a node that must be free of vehicles
    float humanRadius = 200;    // metres within which pedestrians are placed
    /// Nothing is created nearer to the camera than this where the player would see it appear.
    float hiddenWithin = 0;
    std::vector<Ref<Camera>> Cameras;  // the first active one counts

    // A full container loses one car that is far from the centre for each that is tried.
    Ref<Object> vehicleContainer, destroyCenter;
    int maxVehicleCount = 20;
    float destroyRadius = 500;
    Vec3 cachedDestroyCenter;  // where `destroyCenter` stood this frame, or where the spawner began

    void InstantiateVehicle(Node& node);
    void CeateAIHuman(const Template& human);

private:
    void onStart() override;
    void onFrame() override;
    void spawnVehicles();
    void cullFarVehicle();
    void startOnPath(AIVehicle& car, Node& node);
    Ref<Camera> activeCamera() const;
    bool IsSpawnLocationInsideCameraView(Vec3 point) const;
    bool wouldBeSeen(Vec3 point) const;

    Ref<AIContoller> AICScript;
    float vehicleTimer = 0;
};

/// Keeps the spawner and the population's radius on the player, and ahead of one who is driving.
class PopulationCentre : public Component {
public:
    float lead = 3;      // seconds of the player's travel
    float maxLead = 65;  // metres

private:
    void onLateFrame() override;

    Vec3 offset_;
};

}  // namespace kerb
