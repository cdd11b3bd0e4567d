// The city: its scenery and its traffic, each alone, and then all of it, in peace and in a riot.
#include "benchmark.h"
#include "content/scenes/city/city_plan.h"
#include "content/scenes/city/city_scenery.h"
#include "engine/render/camera.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/lamps.h"
#include "engine/render/gl/view.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/scenes.h"
#include "kits/character/health.h"
#include "openworld/managers/game_manager.h"
#include "openworld/population/pedestrians.h"
#include "openworld/population/traffic_manager.h"
#include "openworld/population/waves.h"
#include "playtest/traffic_watch.h"

namespace kerb {
namespace {

float median(std::vector<float> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void drawEveryJunction() {
    QuietRun game({.engine = {.screenSize = {160, 90}}, .startsGame = false});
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
}

void watchFourJunctions() {
    for (const Vec3 junction :
         {city::crossing(3, 3), city::crossing(0, 0), city::crossing(2, 1), city::crossing(6, 6)}) {
        QuietRun game({.startsGame = false});
        const TrafficRecord seen = watchTraffic(game, junction, 600);
        fmt::print(
            "{} cars, {} crossings, {} of them turns, {} through a red light; {} off the road, {} over the centre "
            "line, {} tipped over, {} collisions; longest stand {:.0f} s; simulation {:.2f} ms a frame\n",
            seen.cars, seen.crossings, seen.turns, seen.redLightsRun, seen.offRoad, seen.wrongSide, seen.tippedOver,
            seen.collisions, seen.longestStand, game.stats.meanSimulationMs());
    }
}

void driveUpGrandAvenue() {
    QuietRun game;
    game.play(R"(
        scene OpenWorld_Scene
        wait 0.5
        go to "Meridian Door"
        tap "Get In"
        wait 3
        go -133 -202
        go 1 -200)");
    game.draw();  // the first frame compiles the shaders
    const float loadMs = std::exchange(game.stats, {}).loadMs;

    double dearestMs = 0;
    for (int north = -170; north <= 220; north += 15) {
        game.play(fmt::format("go 0 {}", north));
        game.draw();  // uploads what has come into view
        game.stats.drawingMs = game.stats.framesDrawn = 0;
        dearestMs = std::max(dearestMs, processorMilliseconds(1, [&] { game.draw(); }));
        fmt::print("{:.0f} ", game.stats.meanDrawingMs());
    }
    fmt::print(
        "ms to draw\nload {:.0f} ms; simulation {:.2f} ms a frame, {:.2f} at the 99th percentile; at the most {} draw "
        "calls, {} triangles and {:.0f} ms of processor time to draw\n",
        loadMs, game.stats.meanSimulationMs(), game.stats.worstSimulationMs(), game.stats.drawCalls,
        game.stats.triangles, dearestMs);
}

/// Who is about while a riot is measured: the fewest of each seen in any second of it.
struct Crowd {
    int cars = 1 << 30, pedestrians = 1 << 30, wanderers = 1 << 30, wave = 1 << 30;

    void count() {
        const int fighting = int(std::ranges::count_if(Health::all(), [](const Ref<Health>& one) {
            const Ref unit = one->get<PedistrianAiHandler>();
            return !one->isDead && unit && unit->MobileSpawnerAI;
        }));
        cars = std::min(cars, AIContoller::manager->currentVehicles);
        pedestrians = std::min(pedestrians, PedistrianSpawnerHandler::instance->GetCurrentAiCount());
        wanderers = std::min(wanderers, AIContoller::manager->currentHumans);
        wave = std::min(wave, fighting);
    }
};

/// `seconds` of play, counting the crowd each second.
void measureRiot(QuietRun& game, std::string_view label, int seconds) {
    Crowd crowd;
    game.stats = {};
    for (int second = 0; second < seconds; ++second) {
        game.wait(1);
        crowd.count();
    }
    fmt::print(
        "{:<22}simulation {:.2f} ms a frame, {:.2f} at the 99th percentile; at the least {} cars, {} pedestrians, "
        "{} wanderers and {} of the wave\n",
        label, game.stats.meanSimulationMs(), game.stats.worstSimulationMs(), crowd.cars, crowd.pedestrians,
        crowd.wanderers, crowd.wave);
}

void startARiot() {
    QuietRun game;
    game.play(R"(
        scene OpenWorld_Scene
        wait 0.1
        tap Weapons
        tap Rifle
        place Player "Plaza Zone"
        go 11 11
        wait 30)");
    // The traffic comes and goes round the player, and by now has settled at what the streets here hold.
    fmt::print("{} cars of a budget of {}\n", AIContoller::manager->currentVehicles, AIContoller::manager->maxVehicles);
    MyGameManager& hub = *MyGameManager::instance;
    hub.Player->get<Health>()->maximum = 1e6;
    hub.RefilPlayerHealth();
    hub.mobileAiSpawner->SpawnZombieWave(8);
    hub.mobileAiSpawner->SpawnHeli();
    game.play("wait 9");

    measureRiot(game, "The wave attacks", 8);
    game.play("key E down");
    measureRiot(game, "The player fires back", 8);
    game.draw();
    fmt::print("{} draw calls, {} triangles\n", game.stats.drawCalls, game.stats.triangles);
}

/// How much of drawing's own work an undrawn frame is made to do.
enum class Posing {
    None,
    Placed,  // where everything drawable is, as drawing reads it of everything on screen's layers to cull it
    Shaped,  // the same with every mesh bent by its bones: drawing bends only what is in view, so this is the most
    Listed,  // all that drawing does short of the rasteriser: every camera's culling, bending, sorting and batching
};

void listWhatEveryCameraSees(Vec2 screenSize) {
    const quality::Settings settings = quality::settings();
    const Atmosphere clearAfternoon;
    const Ref<Atmosphere> air = Atmosphere::current();
    for (const Camera* camera : Camera::allLive()) {
        const Vec2 size = camera->target ? Vec2(camera->target->width, camera->target->height) : screenSize;
        const gl::View view(*camera, camera->object().pose(), air ? *air : clearAfternoon, settings,
                            glm::max(gl::Size(size * settings.resolution), 1));
        const gl::DrawList list(view, MeshRenderer::allLive(), SpriteSource::allLive(), gl::chooseLamps(view));
        static_cast<void>(list);
    }
}

void readWhatIsDrawn(Posing posing, Vec2 screenSize) {
    if (posing == Posing::Listed) return listWhatEveryCameraSees(screenSize);
    for (const MeshRenderer* renderer : MeshRenderer::allLive()) {
        if (!renderer->mesh) continue;
        static_cast<void>(renderer->bounds());
        if (posing == Posing::Shaped) static_cast<void>(renderer->shape());
    }
}

/// Five seconds of driving off from home, drawing every frame, not drawing, or instead running through `sweptMegabytes`
/// of memory between frames as the software rasteriser does, which leaves the processor's caches cold but does no work
/// of the game's. Where the swept figure comes near the drawn one, the difference is the rasteriser's, not the game's.
/// With `posing`, nothing is drawn but poses are read between frames as drawing reads them, which is what a phone's
/// graphics chip would leave of drawing's cost to the simulation; `Listed` does all of drawing's own work but the
/// rasteriser's, so that it and the simulation after it are what a phone's processor would do of a drawn frame.
FrameStats driveOff(int sweptMegabytes, bool draws, Posing posing) {
    const QuietRun::Options options{.drawsEveryFrame = draws};
    QuietRun game(options);
    game.play("scene OpenWorld_Scene\nwait 1\nkey W down");
    std::vector<char> swept(std::size_t(sweptMegabytes) << 20);
    game.stats = {};
    for (int frame = 0; frame < 300; ++frame) {
        game.frame();
        if (posing != Posing::None) readWhatIsDrawn(posing, options.engine.screenSize);
        for (std::size_t at = 0; at < swept.size(); at += 64) ++swept[at];
    }
    return game.stats;
}

void measureTheDrawingGap() {
    struct Way {
        const char* name;
        int sweptMegabytes;
        bool draws;
        Posing posing;
        std::vector<float> simulationMs, stepMs;
    };
    using enum Posing;
    Way ways[] = {{"not drawn", 0, false, None},     {"drawn", 0, true, None},
                  {"placed only", 0, false, Placed}, {"posed only", 0, false, Shaped},
                  {"listed only", 0, false, Listed}, {"64 MB swept", 64, false, None},
                  {"256 MB swept", 256, false, None}};
    constexpr int repeats = 3;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (Way& way : ways) {
            const FrameStats stats = driveOff(way.sweptMegabytes, way.draws, way.posing);
            way.simulationMs.push_back(stats.meanSimulationMs());
            way.stepMs.push_back(stats.meanPhysicsStepMs());
        }
    }
    for (const Way& way : ways) {
        fmt::print("{:<14}simulation {:.2f} ms a frame, {:.2f} ms a physics step (the median of {})\n", way.name,
                   median(way.simulationMs), median(way.stepMs), repeats);
    }
}

const Benchmark scenery("scenery", "what the scenery costs to load, and to draw from every junction",
                        drawEveryJunction);
const Benchmark traffic("traffic", "ten minutes of traffic downtown, by the park and at two bends", watchFourJunctions);
const Benchmark downtown("downtown", "the whole city, driving from home and up Grand Avenue", driveUpGrandAvenue);
const Benchmark drawingGap("gap", "the city's simulation drawn, not drawn, and with the caches left cold instead",
                           measureTheDrawingGap);
const Benchmark riot("riot", "a gunfight with zombies and police at a busy junction", startARiot);

}  // namespace
}  // namespace kerb
