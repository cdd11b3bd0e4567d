#include "engine/physics/simulation.h"

namespace kerb::physics {
namespace {

constexpr float slowTravel = 0.04f;    // metres a step, too little to need a sweep
constexpr float oncomingTravel = 2;    // metres a step that another body may bring towards it
constexpr float glancingSine = 0.35f;  // at a shallower angle it slides on rather than stops
constexpr int mostObstacles = 3;

struct Obstacle {
    Body* body;
    Vec3 excess;  // the part of the relative travel that must not happen
    float fraction;
};

std::optional<Obstacle> firstObstacle(const Proxy& mover) {
    const Body& body = *mover.body;
    const Piece core{*mover.shape->core, mover.pose};
    std::optional<Obstacle> first;

    const auto consider = [&](const Proxy& other) {
        if (other.body == mover.body || other.trigger()) return;
        const Vec3 motion = body.travel - (other.body ? other.body->travel : Vec3());
        const float reach = length(motion);
        const Bounds path{mover.bounds.min + glm::min(motion, 0.f), mover.bounds.max + glm::max(motion, 0.f)};
        if (reach < 2 * mover.shape->skin || !path.overlaps(other.bounds) || !meet(mover, other)) return;

        sweep(core, motion, other.placed(), [&](const Impact& impact, const Piece& piece) {
            // A mesh blocks only by its faces: its edges are mostly seams.
            const Vec3 normal =
                piece.triangle ? planeFacing(*piece.triangle, mover.bounds.centre()).normal : impact.normal;
            const float sine = -dot(motion, normal) / reach;
            if (sine <= 0) return;
            const float beyond = std::min(reach - impact.distance + mover.shape->skin / (4 * sine), reach);
            if (beyond * sine < mover.shape->skin / 2 || (first && first->fraction <= impact.distance / reach)) return;
            const Vec3 excess = sine < glancingSine ? normal * (-beyond * sine) : motion * (beyond / reach);
            first = Obstacle{other.body, excess, impact.distance / reach};
        });
    };
    const Bounds path{mover.bounds.min + glm::min(body.travel, 0.f), mover.bounds.max + glm::max(body.travel, 0.f)};
    space().forEachOfScenery(path, consider);
    space().forEachOfBodies(grown(path, oncomingTravel), consider);
    return first;
}

/// The lighter of two bodies gives way. Their speeds stay, for the next step's contact to deal with.
void giveWay(Body& body, const Obstacle& obstacle) {
    Body* const other = obstacle.body;
    const float share = other && other->dynamic() ? other->mass / (body.mass + other->mass) : 1;
    body.travel -= obstacle.excess * share;
    if (share == 1) return;
    other->travel += obstacle.excess * (1 - share);
    other->wake();
}

}  // namespace

void stopTunnelling(const std::vector<Body*>& bodies) {
    for (Body* body : bodies) {
        if (length(body->travel) < slowTravel) continue;
        for (const Proxy* proxy : body->proxies) {
            if (!proxy->shape || proxy->trigger()) continue;
            for (int pass = 0; pass < mostObstacles; ++pass) {
                const auto obstacle = firstObstacle(*proxy);
                if (!obstacle) break;
                giveWay(*body, *obstacle);
            }
        }
    }
}

}  // namespace kerb::physics
