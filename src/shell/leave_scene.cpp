/*
 * Changes scenes through two chained routines; leaveBehind ends only when loadWhenReady does.
 */
#include "shell/leave_scene.h"

#include "engine/scene/scenes.h"

namespace kerb {

Routine loadWhenReady(std::string scene) {
    constexpr float ready = 0.9f;
    const std::shared_ptr<SceneLoad> load = scenes::loadGated(scene);
    while (!load->done) {
        // Worked out anew each frame: 0.89 keeps the gate shut, 0.9 opens it.
        load->allowActivation = load->progress >= ready;
        co_await nextFrame();
    }
}

Routine leaveBehind(Ref<Object> loadingPanel, Wait wait, std::string scene) {
    if (loadingPanel) loadingPanel->setActive(true);
    co_await wait;
    co_await loadWhenReady(std::move(scene));
}

}  // namespace kerb
