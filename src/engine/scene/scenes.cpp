/*
 * Keeps the list of scenes and swaps the running one for the one requested. `load` and `loadGated`
 * only note a pending index, so their caller runs on in the old scene. `applyPendingLoad` does the
 * swap later, once the gate, if there is one, lets it through: it clears the world, builds the new
 * scene and raises `loaded` last.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include "engine/core/memory.h"
#include "engine/core/run_state.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "engine/time/scheduler.h"

namespace kerb::scenes {
namespace {

constexpr int none = -1;
constexpr float progressAtGate = 0.9f;
constexpr float progressPerFrame = 0.3f;

struct Scene {
    std::string name;
    std::function<void()> build;
};

struct Catalogue {
    std::vector<Scene> scenes;
    int active = none;
    int pending = none;
    std::shared_ptr<SceneLoad> gate;  // of the pending load, if it has one
    Event<const std::string&> loaded;
};

RunLocal<Catalogue> catalogue;

int indexOf(std::string_view name) {
    const auto at = std::ranges::find(catalogue->scenes, name, &Scene::name);
    if (at == catalogue->scenes.end()) throw Fault(fmt::format("there is no scene \"{}\"", name));
    return int(at - catalogue->scenes.begin());
}

// Readiness is read before progress is added. A fresh gate goes to 0.3, 0.6 and 0.9 on its first
// three calls, so it opens on the fourth at the earliest.
bool passesGate(SceneLoad& load) {
    const bool ready = load.progress >= progressAtGate;
    load.progress = std::min(load.progress + progressPerFrame, progressAtGate);
    return ready && load.allowActivation;
}

}  // namespace

void add(std::string name, std::function<void()> build) {
    catalogue->scenes.push_back({std::move(name), std::move(build)});
}

std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const Scene& scene : catalogue->scenes) all.push_back(scene.name);
    return all;
}

void load(int index) {
    if (index < 0 || index >= std::ssize(catalogue->scenes)) throw Fault(fmt::format("there is no scene {}", index));
    catalogue->pending = index;
    // This drops the gate of an earlier gated request, which then makes no more progress.
    catalogue->gate = nullptr;
}

void load(std::string_view name) { load(indexOf(name)); }

std::shared_ptr<SceneLoad> loadGated(int index) {
    load(index);
    return catalogue->gate = std::make_shared<SceneLoad>();
}

std::shared_ptr<SceneLoad> loadGated(std::string_view name) { return loadGated(indexOf(name)); }

const std::string& activeName() {
    static const std::string nameless;
    return catalogue->active == none ? nameless : catalogue->scenes[catalogue->active].name;
}

Event<const std::string&>& loaded() { return catalogue->loaded; }

void applyPendingLoad() {
    if (catalogue->pending == none || (catalogue->gate && !passesGate(*catalogue->gate))) return;
    // Both are emptied before the build, so a load requested while the new scene is built or
    // announced stays pending for the next call.
    const int index = std::exchange(catalogue->pending, none);
    if (const auto gate = std::exchange(catalogue->gate, nullptr)) *gate = {.progress = 1, .done = true};

    world().clear(false);
    scheduler().freeFinished();  // what the old scene's routines hold, such as a borrowed time scale, goes with them
    resources::forgetAsking();
    catalogue->active = index;
    frameClock().sceneLoadedAt = frameClock().now;
    {
        // The block ends the construction, and so wakes the objects, before `releaseUnasked` runs:
        // what their create and enable hooks ask for counts as asked too.
        const Construction construction;
        guarded(activeName(), catalogue->scenes[index].build);
    }
    // What the scene before used and this one does not goes now, and its memory goes back to the system.
    resources::releaseUnasked();
    releaseFreedMemory();
    catalogue->loaded(activeName());
}

}  // namespace kerb::scenes
