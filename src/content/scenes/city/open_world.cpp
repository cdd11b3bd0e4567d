#include "content/scenes/city/open_world.h"

#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/city_sites.h"
#include "engine/render/camera.h"
#include "kits/layers.h"

namespace kerb {

void buildOpenWorld() {
    city::buildScenery();

    const Pose view = city::sites::playerStart * Pose{{0, 2.2f, -4}, {}};
    auto& camera = Object::create("Camera", view.position, view.rotation).add<Camera>();
    camera.farClip = city::viewDistance;
    camera.sees = layers::visible;
}

}  // namespace kerb
