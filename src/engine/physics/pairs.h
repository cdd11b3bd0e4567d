#pragma once

#include <map>

#include "engine/physics/body.h"
#include "engine/physics/manifold.h"
#include "engine/physics/space.h"

namespace kerb::physics {

/// Two colliders that are near each other.
struct Pair {
    std::shared_ptr<Proxy> first, second;  // the second is the mesh, or else the larger
    bool trigger = false;
    bool near = true;       // false in its last step
    bool touching = false;  // as last announced
    bool overlapping = false;
    Manifold manifold;
    Vec3 approach;  // the second's velocity less the first's, before the solver

    bool solid() const { return !manifold.points.empty(); }
};

/// Whether two colliders of different bodies may block or trigger each other.
bool meet(const Proxy& a, const Proxy& b);

/// Every pair, in an order that is the same in every run.
class Pairs {
public:
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> bySerials;

    /// Looks again at the colliders that have changed.
    void update();
    /// Sends the events of the step. Their hooks may do anything.
    void announce();

private:
    void findNeighbours(Proxy& proxy);
};

}  // namespace kerb::physics
