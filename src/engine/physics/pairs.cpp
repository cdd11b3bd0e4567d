/*
 * Keeps the list of collider pairs that are close enough to matter. Each update drops stale pairs,
 * looks for new neighbours around the proxies that stirred, and re-examines pairs with a stirred
 * side, while the others keep their last results. The stirred flags must be cleared last, since
 * examining reads them.
 */
#include "engine/physics/pairs.h"

#include "engine/physics/simulation.h"

namespace kerb::physics {
namespace {

bool pushable(const Proxy& proxy) { return proxy.body && proxy.body->dynamic(); }

/// A passenger would otherwise shove its own vehicle along for ever.
bool rides(const Proxy& passenger, const Proxy& vehicle) {
    // Reads both bodies, so `meet` calls this only once both are known to exist.
    return passenger.body->kinematic && passenger.collider->object().isWithin(vehicle.body->settings.object());
}

void wake(const Pair& pair) {
    for (Body* body : {pair.first->body, pair.second->body}) {
        if (body) body->wake();
    }
}

void examine(Pair& pair) {
    if (!pair.first->stirred && !pair.second->stirred) return;
    const Proxy &a = *pair.first, &b = *pair.second;
    pair.near = a.shape && b.shape && a.bounds.overlaps(b.bounds) && meet(a, b);
    const bool wasSolid = pair.solid();

    if (!pair.near) {
        pair.overlapping = false;
        pair.manifold.points.clear();
    } else if (pair.trigger) {
        pair.overlapping = overlap(a.placed(), b.placed());
    } else {
        if (!a.shape->convex()) {  // its body has turned kinematic
            // The manifold needs its convex shape first, and its points hold positions in each
            // shape's frame, so they mean nothing after the swap. The references a and b still
            // name the same proxies.
            std::swap(pair.first, pair.second);
            pair.manifold.points.clear();
        }
        pair.manifold.update(pair.first->placed(), pair.second->placed());
    }

    // A kinematic body or piece of scenery that moves wakes what rests on it, even when the touch
    // itself has not changed.
    const bool shoved = (a.stirred && !pushable(a)) || (b.stirred && !pushable(b));
    if (wasSolid != pair.solid() || (shoved && wasSolid)) wake(pair);
}

}  // namespace

bool meet(const Proxy& a, const Proxy& b) {
    if (a.body == b.body || !space().layerMatrix[a.layer].has(b.layer)) return false;
    if (a.trigger() || b.trigger()) return true;
    if (!pushable(a) && !pushable(b)) return false;
    return !a.body || !b.body || !(rides(a, b) || rides(b, a) || simulation().joined(*a.body, *b.body));
}

void Pairs::findNeighbours(Proxy& proxy) {
    const auto consider = [&](Proxy& other) {
        if (other.body == proxy.body || !proxy.bounds.overlaps(other.bounds)) return;
        // Serials 7 and 3 give the key (3, 7) from either side, so two stirred proxies make one
        // pair.
        const std::pair key(std::min(proxy.serial, other.serial), std::max(proxy.serial, other.serial));
        if (bySerials.contains(key) || !meet(proxy, other)) return;

        // A mesh counts as infinitely bulky, which puts a convex partner first, as the manifold
        // requires.
        const auto bulk = [](const Proxy& p) { return p.shape->convex() ? length(p.shape->bounds.size()) : infinity; };
        Pair pair{proxy.shared_from_this(), other.shared_from_this(), proxy.trigger() || other.trigger()};
        if (bulk(proxy) > bulk(other)) std::swap(pair.first, pair.second);
        bySerials.emplace(key, std::move(pair));
    };
    space().forEachOfBodies(proxy.bounds, consider);
    if (proxy.body) space().forEachOfScenery(proxy.bounds, consider);
}

void Pairs::update() {
    std::erase_if(bySerials, [](const auto& entry) {
        const Pair& pair = entry.second;
        const bool stands = pair.near && pair.first->collider && pair.second->collider &&
                            pair.trigger == (pair.first->trigger() || pair.second->trigger());
        // Whatever leaned on the lost partner must wake to respond.
        if (!stands && pair.solid()) wake(pair);
        return !stands;
    });

    const auto stirred = space().takeStirred();
    for (const auto& proxy : stirred) {
        if (proxy->leaf) findNeighbours(*proxy);
    }
    for (auto& [serials, pair] : bySerials) examine(pair);
    for (const auto& proxy : stirred) proxy->stirred = false;
}

}  // namespace kerb::physics
