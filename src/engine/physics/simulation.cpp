/*
 * Runs the physics step over the bodies, wheels and joints that have signed up. Bodies are kept
 * sorted by depth in the object tree, and each phase passes over all of them before the next
 * begins. A step takes in outside moves, finds the pairs, spreads wakefulness, solves velocities,
 * moves the bodies and sends the events. `show` places the objects, for drawing between steps and
 * at their true poses for the step hooks.
 */
#include "engine/physics/simulation.h"

#include "engine/core/run_state.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/wheel.h"

namespace kerb::physics {
namespace {

int depthOf(const Object& object) { return object.parent() ? 1 + depthOf(*object.parent()) : 0; }

}  // namespace

Simulation& simulation() { return runState<Simulation>(); }

void beginStep() { simulation().beginStep(); }
void step() { simulation().step(); }
void interpolate(float fraction) { simulation().show(fraction); }

void Simulation::add(Body& body) {
    // The list does not own the body, which must be removed before it is destroyed.
    bodies_.push_back(&body);
    noteTreeChange();
}

void Simulation::remove(Body& body) {
    std::erase(bodies_, &body);
    noteTreeChange();
}

void Simulation::add(Wheel& wheel) {
    wheels_.push_back(&wheel);
    noteTreeChange();
}

void Simulation::remove(Wheel& wheel) {
    std::erase(wheels_, &wheel);
    noteTreeChange();
}

bool Simulation::joined(const Body& a, const Body& b) const {
    return std::ranges::any_of(joints, [&](const Tie& tie) {
        const RigidBody *own = tie.own.get(), *connected = tie.connected.get();
        return (own == &a.settings && connected == &b.settings) || (own == &b.settings && connected == &a.settings);
    });
}

void Simulation::arrange() {
    if (std::exchange(arranged_, true)) return;
    // Parents come before what is below them, so a child's object is placed after its parent's has
    // moved. Bodies of equal depth keep the order in which they were added.
    std::ranges::stable_sort(bodies_, {}, [](const Body* body) { return depthOf(body->settings.object()); });

    std::vector<std::size_t> wheelCounts;
    for (Body* body : bodies_) wheelCounts.push_back(std::exchange(body->wheels, {}).size());
    for (Wheel* wheel : wheels_) {
        if (Body* body = Body::of(wheel->settings.body())) body->wheels.push_back(wheel);
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        // A sleeping body has to notice that it has gained or lost support. The counts match by
        // index because the bodies are not sorted again in between.
        if (bodies_[i]->wheels.size() != wheelCounts[i]) bodies_[i]->wake();
    }
}

void Simulation::show(float fraction) {
    arrange();
    // All moves are taken in before any object is shown, since placing a parent's object carries
    // its children along and could look like a move of their own.
    for (Body* body : bodies_) body->adoptMoves();
    for (Body* body : bodies_) body->show(fraction);
}

void Simulation::beginStep() {
    show(1);
    for (Body* body : bodies_) body->measureFrameMotion();
}

/// Bodies that lean on each other share the shortest of their rests, so they sleep and wake together.
void Simulation::spreadWakefulness() {
    // Repeats until a pass finds no two partners of which one sleeps. If B-C is looked at before
    // A-B and only A is awake, the first pass wakes B and the second wakes C.
    for (bool woke = true; std::exchange(woke, false);) {
        const auto share = [&](Body* a, Body* b) {
            // A kinematic body passes no rest on; otherwise everything standing on one platform
            // would wake together.
            if (!a || !b || a->kinematic || b->kinematic) return;
            woke |= a->asleep() != b->asleep();
            a->stillFor = b->stillFor = std::min(a->stillFor, b->stillFor);
        };
        for (const auto& [serials, pair] : pairs_.bySerials) {
            if (pair.solid()) share(pair.first->body, pair.second->body);
        }
        for (const Tie& tie : joints) {
            Body *own = Body::of(tie.own), *connected = Body::of(tie.connected);
            const auto tugs = [](const Body* body) {
                return body && body->kinematic && (body->velocity != Vec3(0) || body->spin != Vec3(0));
            };
            // `share` skips kinematic bodies, so a moving one has to wake what is joined to it
            // here.
            if (own && tugs(connected)) own->wake();
            if (connected && tugs(own)) connected->wake();
            share(own, connected);
        }
    }
}

void Simulation::step() {
    arrange();
    for (Body* body : bodies_) body->adoptMoves();
    for (Body* body : bodies_) body->depart();
    for (Body* body : bodies_) body->show(1);

    // The space must know the new poses before pairs are sought in it.
    space().refresh();
    pairs_.update();
    for (Body* body : bodies_) findGround(*body);
    spreadWakefulness();

    // Forces and wheels change the velocities first, so that the solver corrects the result of
    // both.
    for (Body* body : bodies_) body->accelerate();
    for (Body* body : bodies_) solveWheels(*body);
    solver_.solve(pairs_, joints);
    for (Body* body : bodies_) body->arrive();

    std::vector<Body*> moving;
    for (Body* body : bodies_) {
        if (!body->simulated()) continue;
        body->limitSpeeds();
        // Planned only now, from velocities that the solver and the speed limits have settled, and
        // before `stopTunnelling` looks at all the moving bodies together.
        body->travel = body->velocity * time::stepLength;
        moving.push_back(body);
    }
    stopTunnelling(moving);
    for (Body* body : bodies_) {
        if (body->simulated()) body->advance();
        body->show(1);
    }
    // Comes last because the hooks may add or remove bodies, which must not happen during a loop
    // over `bodies_`.
    pairs_.announce();
}

}  // namespace kerb::physics
