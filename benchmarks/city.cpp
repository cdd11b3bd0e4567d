#include "benchmark.h"
#include "content/scenes/city/city_plan.h"
#include "content/scenes/city/city_scenery.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "playtest/scratch_folder.h"
#include "playtest/traffic_watch.h"

namespace kerb {
namespace {

const Benchmark scenery("scenery", "what the city's scenery costs to load, and to draw from every junction", [] {
    const ScratchFolder data;
    HeadlessRun game({.engine = {.dataFolder = data.path(), .screenSize = {160, 90}}, .startsGame = false});
    Ref<Camera> camera;
    scenes::add("Scenery", [&] {
        city::buildScenery();
        camera = Object::create("Camera").add<Camera>();
        camera->farClip = city::viewDistance;
    });
    game.loadScene("Scenery");
    for (const city::Junction& junction : city::junctions()) {
        for (const int street : junction.streets) {
            camera->object().setPose(junction.approach(street).at(45) * Pose{{city::laneOffset, 2.5f, 0}, {}});
            game.draw();
        }
    }
    fmt::print("load {:.0f} ms; at the most {} draw calls and {} triangles\n", game.stats.loadMs, game.stats.drawCalls,
               game.stats.triangles);
});

const Benchmark traffic(
    "traffic", "ten minutes of traffic downtown, by the park and at two bends of the ring road", [] {
        for (const Vec3 junction :
             {city::crossing(3, 3), city::crossing(0, 0), city::crossing(2, 1), city::crossing(6, 6)}) {
            const ScratchFolder data;
            HeadlessRun game({.engine = {.dataFolder = data.path()}, .startsGame = false});
            log::setEnabled(false);
            const TrafficRecord seen = watchTraffic(game, junction, 600);
            fmt::print(
                "{} cars, {} crossings, {} through a red light; {} off the road, {} tipped over, {} collisions; "
                "longest stand {:.0f} s; simulation {:.2f} ms a frame\n",
                seen.cars, seen.crossings, seen.redLightsRun, seen.offRoad, seen.tippedOver, seen.collisions,
                seen.longestStand, game.stats.meanSimulationMs());
        }
    });

}  // namespace
}  // namespace kerb
