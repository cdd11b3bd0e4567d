#include "content/scenes/city/open_world.h"

#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/city_sites.h"
#include "content/templates/map.h"
#include "content/templates/on_foot_controls.h"
#include "content/theme/theme.h"
#include "engine/render/camera.h"
#include "kits/minimap/route_line.h"

namespace kerb {

void buildOpenWorld() {
    city::buildScenery();

    const Pose start = city::sites::playerStart;
    const characters::Player player = characters::addPlayer(start.position, anglesOf(start.rotation).y);
    player.camera.lens->farClip = city::viewDistance;
    addOnFootControls(theme::canvas("PlayerCanvas"), player);

    buildMinimap(city::mapMesh(), city::limits.inset(-30)).minimap->target = player.object;
    const RouteLines route = addRouteLines(player.object);
    route.inWorld->destination = route.onMap->destination = Object::create("Goal", city::sites::policeDoor.position);
    addMapIcon(*route.onMap->destination, "flag", rgb(0xffb020), true);
}

}  // namespace kerb
