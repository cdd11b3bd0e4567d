#include "content/scenes/city/open_world.h"

#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/city_sites.h"
#include "content/templates/map.h"
#include "engine/render/camera.h"
#include "kits/layers.h"
#include "kits/minimap/route_line.h"

namespace kerb {

void buildOpenWorld() {
    city::buildScenery();

    const Pose view = city::sites::playerStart * Pose{{0, 2.2f, -4}, {}};
    auto& camera = Object::create("Camera", view.position, view.rotation).add<Camera>();
    camera.farClip = city::viewDistance;
    camera.sees = layers::visible;
    buildMinimap(city::mapMesh(), city::limits.inset(-30)).minimap->target = camera.object();
    const RouteLines route = addRouteLines(camera.object());
    route.inWorld->destination = route.onMap->destination = Object::create("Goal", city::sites::policeDoor.position);
    addMapIcon(*route.onMap->destination, "flag", rgb(0xffb020), true);
}

}  // namespace kerb
