/*
 * Films the takes in order as one coroutine, moving the camera a step each frame between two views
 * given in the cutscene's own frame, so the whole film can be placed and turned with its object.
 */
#include "kits/cutscene/cutscene.h"

#include "engine/render/camera.h"

namespace kerb {

Routine Cutscene::play() {
    for (const Take& take : takes) {
        if (&take != &takes.front()) cut();
        co_await film(take);
    }
    ended();
    while (camera->live()) co_await nextFrame();
    object().setActive(false);
}

Routine Cutscene::film(const Take& take) {
    if (take.action) take.action();
    camera->fieldOfView = take.fieldOfView;
    // A take of zero seconds still runs its action, but skips the loop and so the division by its
    // length.
    for (float elapsed = 0; elapsed < take.seconds; elapsed += time::delta()) {
        // Half eased: it is already moving at the cut, and settles towards the next.
        const float share = elapsed / take.seconds, way = lerp(share, smoothStep(0, 1, share), 0.5f);
        camera->object().setPosition(object().pointToWorld(lerp(take.from.eye, take.to.eye, way)));
        camera->object().lookAt(object().pointToWorld(lerp(take.from.subject, take.to.subject, way)));
        co_await nextFrame();
    }
}

}  // namespace kerb
