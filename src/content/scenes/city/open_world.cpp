#include "content/scenes/city/open_world.h"

#include "content/scenes/city/city_scenery.h"
#include "content/scenes/city/city_sites.h"
#include "content/scenes/city/city_traffic.h"
#include "content/templates/city_car.h"
#include "content/templates/map.h"
#include "content/templates/on_foot_controls.h"
#include "content/theme/theme.h"
#include "engine/render/camera.h"

namespace kerb {

void buildOpenWorld() {
    using namespace city;
    buildScenery();
    parkCars();

    const auto player = characters::addPlayer(sites::playerStart.position, anglesOf(sites::playerStart.rotation).y);
    player.camera.lens->farClip = viewDistance;
    addOnFootControls(theme::canvas("PlayerCanvas"), player);
    cityCar(fleet::showroom().front(), CarRole::Own).create(sites::carStart.position, sites::carStart.rotation);
    buildTraffic(player.object);
    buildMap().minimap->target = player.object;
}

}  // namespace kerb
