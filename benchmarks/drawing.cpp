// A street at the limit of the drawing budget.
#include "benchmark.h"
#include "content/models/mesh_builder.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/template.h"

namespace kerb {
namespace {

constexpr float blockLength = 30, storey = 3.2f;
// Each block and each car below gets a mesh of its own, so these two counts set most of the draw
// calls.
constexpr int blockCount = 10, carCount = 48;
constexpr std::uint32_t wallColours[] = {0xe8d5b5, 0xc9785c, 0xf0ebe0, 0x9db4c0, 0xd9a866};
constexpr std::uint32_t carColours[] = {0xd8261c, 0xf2b705, 0x1c5fd8, 0xf4f4f4, 0x16181c, 0x1f9e58};

/// A building with its pavement and trees, on the right of the road.
MeshPtr cityBlock(Random& random) {
    MeshBuilder mesh;
    const int storeys = random.integer(3, 9);
    mesh.paint(rgb(0xb8b4aa)).block({25, 0, 0}, {36, 0.15f, blockLength});
    mesh.paint(rgb(random.pick(wallColours))).block({22, 0, 0}, {20, storey * float(storeys) + 1, 24});
    // Only two walls get windows: the near end at z = -12, and the side at x = 12 that faces the
    // road. The body spans x from 12 to 32 and z from -12 to 12, so these positions must change
    // along with its size.
    for (const float yaw : {0.f, 90.f}) {
        const auto wall = mesh.at(yaw == 0 ? Vec3(22, 0, -12) : Vec3(12, 0, 0), euler(0, yaw, 0));
        for (int level = 0; level < storeys; ++level) {
            // Seven windows a storey, the last at x = 7.96. The step is just under 16 / 6 so that
            // rounding cannot push the seventh past 8; a five-storey building has 2 * 5 * 7 = 70
            // in all.
            for (float x = -8; x <= 8; x += 2.66f) {
                const float y = storey * float(level);
                // Set 3 cm out from the wall, since a panel in the same plane would flicker
                // against it.
                mesh.paint({rgb(0x2f4a63), 0.9f}).panel({x, y + 1.9f, -0.03f}, {1.5f, 1.7f});
                mesh.paint(rgb(0xf4f1ea)).box({x, y + 1, -0.1f}, {1.8f, 0.14f, 0.2f});
            }
        }
    }
    for (const float z : {-8.f, 7.f}) {
        mesh.paint(rgb(0x6b4a32)).cylinder({8.5f, 0, z}, {8.5f, 3, z}, 0.18f);
        mesh.paint(rgb(0x5a9e3c)).ellipsoid({8.5f, 4.2f, z}, {1.9f, 1.7f, 1.9f}, 8, Shading::Flat);
    }
    return mesh.build();
}

MeshPtr car() {
    MeshBuilder mesh;
    mesh.paint({colours::white, 0.85f}).ellipsoid({0, 0.6f, 0}, {0.95f, 0.42f, 2.25f}, 22);
    mesh.paint({rgb(0x141c26), 1, 0, false}).ellipsoid({0, 0.9f, -0.2f}, {0.72f, 0.45f, 1.2f}, 16);
    mesh.paint({rgb(0x1b1b1d), 0, 0, false}).bothSides([&] {
        for (const float z : {-1.3f, 1.3f}) mesh.cylinder({0.65f, 0.33f, z}, {0.92f, 0.33f, z}, 0.33f, 16);
    });
    return mesh.build();
}

MeshPtr road() {
    MeshBuilder mesh;
    mesh.paint(rgb(0x4a4c52)).floor({0, 0, 0}, {2000, 2000}).paint(rgb(0xeeeeee));
    // The dashes lie 1 cm above the asphalt for the same reason as the windows stand off their
    // wall. One every 8 m makes 38 over the 300 m of blocks.
    for (float z = 0; z < blockCount * blockLength; z += 8) mesh.floor({0, 0.01f, z}, {0.15f, 3});
    return mesh.build();
}

void nightfall(Atmosphere& air) {
    air.sunlight = rgb(0x46557a), air.skyAmbient = rgb(0x364262), air.groundAmbient = rgb(0x20222c);
    air.zenith = rgb(0x070b1e), air.horizon = rgb(0x232c4c), air.clouds = rgb(0x2c3554);
    air.stars = 1;
    // Nine lamps, from z = 5 to 197. A range of 18 at a spacing of 24 makes neighbouring pools of
    // light overlap.
    for (float z = 5; z < 200; z += 24) {
        auto& lamp = Object::create("Street lamp", {6, 6, z}).add<Light>();
        lamp.colour = rgb(0xffd9a0), lamp.range = 18;
    }
    Object::create("Headlights", {2, 0.9f, 2}, euler(8, 0, 0)).add<Projector>().aspect = 1.5f;
}

void buildBusyStreet(bool atNight) {
    const Construction construction;
    // A fixed seed, so that day, night and every later run get the same buildings. Another draw
    // from it ahead of the blocks would change the whole street.
    Random random(3);
    Object::create("Camera", {2, 2.6f, -6.5f}, euler(7, 0, 0)).add<Camera>();
    auto& air = Object::create("Sky").add<Atmosphere>();
    if (atNight) nightfall(air);

    Object::create("Road").add<MeshRenderer>(road()).castsShadow = false;
    for (int i = 0; i < blockCount; ++i) {
        // The sign picks the side of the road and the rest is the offset: 1 gives x = 0, and -37
        // gives x = -36. A plain 0 could not say which side is meant.
        for (const float x : {1.f, -1.f, 37.f, -37.f}) {
            Object& block = Object::create("Block", {x - sign(x), 0, float(i) * blockLength});
            // A negative x scale mirrors the block, so the one model, built for the right, turns
            // its windows and trees to the road on the left too.
            block.setLocalScale({sign(x), 1, 1});
            block.add<MeshRenderer>(cityBlock(random));
        }
    }
    for (int i = 0; i < carCount; ++i) {  // each with a mesh of its own, so that each is a draw call
        // Three lanes, at x = 2, -1.4 and -4.8. Cars of the first lane move out to 4.5, except the
        // very first, which stays right in front of the camera.
        Object::create("Car", {2 - float(i % 3) * 3.4f + (i % 3 == 0 && i > 0 ? 2.5f : 0), 0, float(i) * 3})
            .add<MeshRenderer>(car())
            .tint = rgb(carColours[i % std::size(carColours)]);
    }
}

void measure(HeadlessRun& run, std::string_view label) {
    constexpr int frames = 15;
    run.draw();  // compiles the shaders
    double quickest = infinity, processorMs = 0;
    for (int i = 0; i < frames; ++i) {
        // Cleared for each frame, so `drawingMs` is the time of one draw and the counts printed
        // below are those of the last frame.
        run.stats = {};
        run.draw();
        // The quickest frame is the one least disturbed by other work on the machine; processor
        // time is averaged over all fifteen instead.
        quickest = std::min(quickest, run.stats.drawingMs);
        processorMs += run.stats.drawingProcessorMs / frames;
    }
    fmt::print("{:<14}{:6.1f} ms at best, {:4.0f} ms on all cores together, {} calls, {} triangles\n", label, quickest,
               processorMs, run.stats.drawCalls, run.stats.triangles);
}

const Benchmark drawing("drawing", "a frame of a busy street at each quality level, by day and by night", [] {
    for (const bool atNight : {false, true}) {
        HeadlessRun run({.startsGame = false});
        buildBusyStreet(atNight);
        int level = 0;
        for (const char* name : {"Low", "Medium", "High"}) {
            // Names and levels are matched by position alone, counting up from 0. The street is
            // built once for all three, so a row differs from its neighbours in quality only.
            quality::setLevel(quality::Level(level++));
            measure(run, fmt::format("{}, {}", name, atNight ? "night" : "day"));
        }
    }
});

}  // namespace
}  // namespace kerb
