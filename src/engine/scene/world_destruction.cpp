/*
 * Dooming marks an object or component and queues it; the teardown itself waits for the sweep.
 * There the hooks run first, while the tree still holds the dying, and the dead are cut out
 * afterwards. The flags on a component change before its hook is sent, so a hook that dooms things
 * again causes no repeats.
 */
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

namespace kerb {

// With a positive delay the object stays unmarked until a sweep finds its fuse burnt out: a delay
// of 2 set at 10 s ends in the first sweep at 12 s or later.
void World::doom(Object& object, float delay) {
    if (delay > 0) {
        fuses_.push_back({object, frameClock().now + delay});
    } else if (!std::exchange(object.doomed_, true)) {
        doomedObjects_.push_back(object);
    }
}

void World::doom(Component& component) {
    if (!std::exchange(component.doomed_, true)) doomedComponents_.push_back(component);
}

void World::clear(bool evenKept) {
    const auto goes = [evenKept](const auto& root) { return evenKept || !root->kept_; };
    do {
        for (const auto& root : roots) {
            if (goes(root)) doom(*root, 0);
        }
        sweepDoomed();
    } while (std::ranges::any_of(roots, goes));  // what last words create belongs to the old scene too
}

// Components without `wakesFirst_` go before those with it. Within a pass the live ones get
// onDisable before the first onDestroy is sent.
void World::retire(const Components& components) {
    for (const bool engineComponents : {false, true}) {  // the reverse of waking
        for (const auto& component : components) {
            if (component->wakesFirst_ != engineComponents) continue;
            // Set here too for components that go with their object, so that a hook dooming one of
            // them does not queue it again.
            component->doomed_ = true;
            if (!std::exchange(component->live_, false)) continue;
            unseat(*component);
            component->send(&Component::onDisable);
        }
        for (const auto& component : components) {
            if (component->wakesFirst_ != engineComponents) continue;
            if (std::exchange(component->created_, false)) component->send(&Component::onDestroy);
        }
    }
}

void World::sweepDoomed() {
    // A delay of 0 takes the queueing branch of `doom`, so `fuses_` does not grow while it is
    // being filtered.
    std::erase_if(fuses_, [this](const Fuse& fuse) {
        if (fuse.object && fuse.burnsOutAt <= frameClock().now) doom(*fuse.object, 0);
        return !fuse.object || fuse.object->doomed_;
    });

    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {  // last words may doom more
        // The batch is moved out first, so that whatever the hooks doom lands in the emptied
        // queues and gets a round of its own.
        const auto objects = std::exchange(doomedObjects_, {});
        auto loose = std::exchange(doomedComponents_, {});
        std::erase(loose, nullptr);
        retire(loose);

        // Last words may also move a child out of a dying tree, or something live into it.
        for (Components dying;; dying.clear()) {
            for (const auto& object : objects) {
                if (!object) continue;
                for (const auto& component : object->getAllInChildren<Component>(Search::All)) {
                    if (component->created_) dying.push_back(component);
                }
            }
            // `retire` clears `created_`, so the loop ends once a fresh look finds nothing created
            // in these trees.
            if (dying.empty()) break;
            retire(dying);
        }

        ++treeRevision;
        for (const auto& component : loose) {
            std::erase(component->object_->hearers_, component.get());
            std::erase_if(component->object_->components_,
                          [&](const auto& own) { return own.get() == component.get(); });
        }
        for (const auto& object : objects) {
            if (!object) continue;  // went with its parent
            object->walk(Search::All, [this](Object&) { --objectCount; });
            auto& siblings = object->siblings();
            const auto at = siblings.begin() + object->siblingIndex();
            const auto last = std::move(*at);  // destructors run once the tree is whole again
            siblings.erase(at);
        }
    }
}

}  // namespace kerb
