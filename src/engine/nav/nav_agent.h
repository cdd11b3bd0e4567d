#pragma once

#include "engine/nav/nav_mesh.h"

namespace kerb {

/// Finds its way to a destination, every frame, and steps aside for other agents.
/// Paths are found at once, unless it `waitsForPaths`. Away from any navigation mesh it heads straight for its
/// destination.
class NavAgent : public EngineComponent {
public:
    float speed = 3.5f;
    float acceleration = 12;
    float turnSpeed = 360;  // degrees a second
    float stoppingDistance = 0.1f;
    float radius = 0.4f;
    NavPreference preference = NavPreference::Shortest;
    /// Off, the agent only advises: something else moves the object by `desiredVelocity`.
    bool movesObject = true;
    bool turnsObject = true;
    /// Stands still but keeps its path.
    bool stopped = false;
    /// What its feet rest on while it moves its object. Empty: the navigation mesh itself.
    LayerMask groundLayers{0, 1};
    /// What paths know nothing of, such as vehicles. It feels its way round them.
    LayerMask obstacleLayers;
    /// Its paths are searched a slice a frame, in turn with other such agents', while it stands: for one that
    /// crosses the city and would otherwise cost the frame in which it sets off a millisecond or two.
    bool waitsForPaths = false;

    /// Cheap to call every frame: a destination that has barely moved keeps its path.
    void setDestination(Vec3 destination);
    Vec3 destination() const { return destination_; }
    void clearPath();
    bool hasPath() const { return !corners_.empty(); }
    /// Waiting for a path, without one meanwhile.
    bool planning() const { return planning_ != nullptr; }
    /// Along the path; 0 without one.
    float remainingDistance() const;
    bool arrived() const { return !planning() && remainingDistance() <= stoppingDistance; }
    /// Level, and zero once it has arrived.
    Vec3 desiredVelocity() const { return desiredVelocity_; }
    Vec3 velocity() const { return velocity_; }
    /// Puts the object on the navigation mesh near `position`, and drops the path.
    void warp(Vec3 position);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void plan();
    void follow(NavPath path);
    void searchInTurn();
    void dropPassedCorners();
    Vec3 steer() const;
    Vec3 sidestep(Vec3 heading) const;
    void feelAhead();
    void moveObject();

    std::vector<Vec3> corners_;  // those still ahead, the next one last
    std::unique_ptr<NavPathSearch> planning_;
    Vec3 destination_, plannedDestination_, legStart_;
    Vec3 desiredVelocity_, velocity_;
    Vec3 feltAt_, groundedAt_{infinity};  // where it last felt ahead, and for the ground
    Vec3 detour_;                         // the way along an obstacle; zero while none is in its way
    float detourSide_ = 1, feltWhen_ = 0, keepsSideUntil_ = 0;
};

}  // namespace kerb
