#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/pairs.h"

namespace kerb::physics {

/// A live joint and the bodies that it woke with.
struct Tie {
    Joint* joint;
    Ref<RigidBody> own, connected;
    bool betweenBodies;  // rather than to the world; it lets go while the other body is away
};

/// Changes the bodies' velocities so that contacts and joints hold, and eases overlaps apart.
class Solver {
public:
    Solver();
    ~Solver();

    void solve(Pairs& pairs, const std::vector<Tie>& ties);

private:
    struct Problem;

    void addJoint(const Tie& tie);

    std::unique_ptr<Problem> problem_;
};

}  // namespace kerb::physics
