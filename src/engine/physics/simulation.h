// One step: pair up the colliders that moved, apply forces, solve wheels, solve contacts and joints, sweep, move.
// Bullet supplies the trees, the distances and the solver. Each collider stands alone rather than in a compound,
// so that it can have its own layer, be a trigger, and move within its body.
#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/pairs.h"
#include "engine/physics/solver.h"

namespace kerb::physics {

class Simulation {
public:
    std::vector<Tie> joints;

    void add(Body& body);
    void remove(Body& body);
    void add(Wheel& wheel);
    void remove(Wheel& wheel);
    void noteTreeChange() { arranged_ = false; }
    bool joined(const Body& a, const Body& b) const;

    void beginStep();
    void step();
    /// Takes over the game's moves, then places every object.
    void show(float fraction);

private:
    void arrange();
    void spreadWakefulness();

    std::vector<Body*> bodies_;  // those above come first
    std::vector<Wheel*> wheels_;
    bool arranged_ = true;
    Pairs pairs_;
    Solver solver_;
};

Simulation& simulation();

/// Shortens the `travel` of fast bodies, so that none passes through anything solid.
void stopTunnelling(const std::vector<Body*>& bodies);

}  // namespace kerb::physics
