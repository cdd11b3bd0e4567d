/*
 * Files collider proxies in two bounding-volume trees, one for those without a body and one for
 * those with, so that searches can pass over whole regions. Noting a change only queues the proxy.
 * refresh() then has it follow its object, files it again if something really changed, and queues
 * it for takeStirred(). Searches therefore see places as of the last refresh().
 */
#include "engine/physics/space.h"

#include "engine/core/run_state.h"
#include "engine/physics/body.h"
#include "engine/physics/manifold.h"

namespace kerb::physics {
namespace {

constexpr float roomToMove = 0.6f;  // metres that a body's collider may go before it is filed again

}  // namespace

Space& space() { return runState<Space>(); }

// Both the old and the new body are told that their shape changed. Null only detaches.
void Proxy::setBody(Body* newBody) {
    if (body) {
        std::erase(body->proxies, this);
        body->noteNewShape();
    }
    body = newBody;
    if (body) {
        body->proxies.push_back(this);
        body->noteNewShape();
    }
}

bool Proxy::follow() {
    const Object& object = collider->object();
    bool changed = std::exchange(rehome, false);
    if (changed) {
        setBody(Body::of(collider->body()));
        layer = object.layer();
    }

    const bool needsHull = trigger() || (body && body->dynamic());
    const bool rescaled = distance(scale, object.scale()) > 1e-4f;  // a new parent may round it differently
    // `needsHull` matters only for kinds from Hull on, so a simpler shape is not rebuilt when its
    // body becomes dynamic.
    if (!shape || rescaled || (needsHull != hullOnly && shape->kind >= Shape::Kind::Hull)) {
        scale = object.scale();
        hullOnly = needsHull;
        shape = collider->makeShape(scale);
        if (body) body->noteNewShape();
        changed = true;
    }

    const Pose now{object.pointToWorld(collider->centre), object.rotation()};
    changed |= now.position != pose.position || now.rotation != pose.rotation;
    pose = now;
    if (shape && changed) bounds = grown(placed().bounds(), contactReach);
    return changed;
}

std::shared_ptr<Proxy> Space::add(Collider& collider) {
    auto proxy = std::make_shared<Proxy>();
    proxy->collider = &collider;
    proxy->serial = ++lastSerial_;
    // Queues the proxy through shared_from_this(), so a shared_ptr must already own it. It enters
    // a tree at the next refresh().
    noteChange(*proxy);
    return proxy;
}

void Space::remove(Proxy& proxy) {
    unfile(proxy);
    // A queue may still hold the proxy; the null collider makes refresh() skip it.
    proxy.collider = nullptr;
    proxy.setBody(nullptr);
}

void Space::noteMove(Proxy& proxy) {
    if (!std::exchange(proxy.stale, true)) stale_.push_back(proxy.shared_from_this());
}

void Space::noteChange(Proxy& proxy) {
    proxy.rehome = true;
    noteMove(proxy);
}

void Space::refresh() {
    for (const auto& proxy : stale_) {
        proxy->stale = false;
        if (!proxy->collider || !proxy->follow()) continue;
        ++proxy->changes;
        file(*proxy);
        if (!std::exchange(proxy->stirred, true)) stirred_.push_back(proxy);
    }
    stale_.clear();

    // Scenery arrives street by street, which would leave the tree as lopsided as a list.
    if (filedSinceBalancing_ > 64 + scenery_.m_leaves / 2) {
        // With 200 leaves, this waits for more than 164 insertions, so rebuilding stays rare as
        // the scenery grows.
        scenery_.optimizeTopDown(4);
        filedSinceBalancing_ = 0;
    }
}

void Space::file(Proxy& proxy) {
    btDbvt* tree = !proxy.shape ? nullptr : proxy.body ? &moving_ : &scenery_;
    if (tree != proxy.tree) unfile(proxy);
    if (!tree) return;

    btDbvtVolume volume = volumeOf(proxy.bounds);
    if (proxy.leaf) {
        // Does nothing while the leaf's stored volume still contains the new one. Leaves can thus
        // be larger than their bounds, and a search may visit proxies just outside its region.
        tree->update(proxy.leaf, volume, roomToMove);
    } else {
        proxy.tree = tree;
        proxy.leaf = tree->insert(volume, &proxy);
        filedSinceBalancing_ += tree == &scenery_;
    }
}

void Space::unfile(Proxy& proxy) {
    if (proxy.leaf) std::exchange(proxy.tree, nullptr)->remove(std::exchange(proxy.leaf, nullptr));
}

}  // namespace kerb::physics
