/*
 * Casts a ray through each newly landed finger in turn and returns the first object hit, or an
 * empty reference.
 */
#include "shell/picking.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace kerb {

Ref<Object> tappedObject(bool throughInterface) {
    for (const Touch& touch : input::touches()) {
        if (touch.phase != Touch::Phase::Began || !Camera::main()) continue;
        if (!throughInterface && ui::blocksTouchAt(touch.position)) continue;
        // The ray takes a fraction of the screen: 540 on a width of 1080 becomes 0.5.
        const Ray ray = Camera::main()->viewportRay(touch.position / app::screenSize());
        if (const std::optional<Hit> hit = physics::raycast(ray.origin, ray.direction)) return hit->collider->object();
    }
    return {};
}

}  // namespace kerb
