#include "engine/physics/pairs.h"

namespace kerb::physics {
namespace {

constexpr float touchingWidth = 0.005f;  // metres

enum Change { Enter, Stay, Leave };

/// Calls `send` for the listeners on a collider's object and on its body's.
void forEachListener(const Proxy& own, Hook hook, const auto& send) {
    if (!own.collider) return;
    Object* const colliderObject = &own.collider->object();
    const Body* body = own.rehome ? Body::of(own.collider->body()) : own.body;  // an earlier hook may have changed it
    Object* const bodyObject = body ? &body->settings.object() : nullptr;
    for (Object* object : {colliderObject, bodyObject != colliderObject ? bodyObject : nullptr}) {
        for (std::size_t i = 0; object && i < object->components().size(); ++i) {  // by index: hooks add components
            Component& component = *object->components()[i];
            if (component.hasHook(hook) && object->active()) send(component);
        }
    }
}

void sendTrigger(const Proxy& own, Collider& other, Change change) {
    constexpr std::array hooks{&Component::onTriggerEnter, &Component::onTriggerStay, &Component::onTriggerLeave};
    forEachListener(own, change == Stay ? Hook::TriggerStay : Hook::Trigger,
                    [&](Component& listener) { listener.send(hooks[change], other); });
}

/// `side` is 1 as the pair's first collider sees it, -1 as its second does.
Contact describe(const Pair& pair, Collider& own, Collider& other, float side) {
    Contact contact{own, other, pair.approach * side};
    for (const Manifold::Point& point : pair.manifold.points) {
        contact.points.push_back({point.point, point.normal * side});
        contact.impulse += point.normal * (point.impulse * side);
    }
    return contact;
}

void sendContact(const Pair& pair, const Proxy& own, Collider& other, Change change) {
    constexpr std::array hooks{&Component::onContactEnter, &Component::onContactStay, &Component::onContactLeave};
    Collider* const collider = own.collider;
    forEachListener(own, change == Stay ? Hook::ContactStay : Hook::Contact, [&](Component& listener) {
        listener.send(hooks[change], describe(pair, *collider, other, &own == pair.first.get() ? 1 : -1));
    });
}

bool touches(const Pair& pair) {
    if (pair.trigger) return pair.overlapping;
    // A contact is slower to end than to begin, so that a resting thing does not rattle.
    return std::ranges::any_of(pair.manifold.points, [&](const Manifold::Point& point) {
        return pair.touching || point.impulse > 0 || point.width < touchingWidth;
    });
}

}  // namespace

void Pairs::announce() {
    for (auto& [serials, pair] : bySerials) {
        if (!pair.first->collider || !pair.second->collider) continue;  // an earlier hook disabled it
        const bool now = touches(pair), before = std::exchange(pair.touching, now);
        if (!now && !before) continue;

        // Both sides hear of it, even when the first to hear disables itself, as pickups do.
        const Change change = !before ? Enter : now ? Stay : Leave;
        Collider &first = *pair.first->collider, &second = *pair.second->collider;
        for (const auto& [own, other] : {std::pair(pair.first.get(), &second), std::pair(pair.second.get(), &first)}) {
            pair.trigger ? sendTrigger(*own, *other, change) : sendContact(pair, *own, *other, change);
        }
    }
}

}  // namespace kerb::physics
