// The pictures behind the title and the tutorial: a car at the kerb of a shopping street, at dusk or at noon.
#include "content/models/fleet.h"
#include "content/scenery/backdrops.h"
#include "content/scenery/buildings.h"
#include "content/scenery/props.h"
#include "content/scenes/splash.h"
#include "content/scenes/tutorial.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/time/tween.h"

namespace kerb {
namespace {

// The road is centred on x 0, so `kerbX` is half its width, and the far kerb is at -6.
constexpr float kerbX = 6, pavementWidth = 5, kerbHeight = 0.14f, streetLength = 260;  // metres
constexpr int starOfTheShow = 24;                                                      // in the showroom

void layRoad(SceneryBuilder& scenery) {
    MeshBuilder& ground = scenery.mesh({}, Drawn::Ground);
    ground.paint({rgb(0x44464f), 0.25f}).floor({0, 0, 0}, {900, 900});
    ground.bothSides([&] {
        // Spans x 6 to 36 and z -20 to 240, and so runs on under the shops and towers that are
        // placed at `kerbHeight`.
        ground.paint(rgb(0xb9b2a6)).block({kerbX + 15, 0, streetLength / 2 - 20}, {30, kerbHeight, streetLength});
        // Raised by 0.01 so that the paint does not flicker against the asphalt in the same plane.
        ground.paint(rgb(0xe8b53a)).floor({kerbX - 0.35f, 0.01f, streetLength / 2 - 20}, {0.14f, streetLength});
    });
    for (float z = -12; z < streetLength; z += 7) ground.paint(rgb(0xe9e9e2)).floor({0, 0.01f, z}, {0.18f, 3});
}

void lineStreet(SceneryBuilder& scenery, Random& random) {
    constexpr const char* shops[] = {"DINER", "RECORDS", "MOTEL", "PIZZA", "ARCADE", "CAFE"};
    constexpr Vec2 plot{16, 14};
    // `side` mirrors both the position and the turn, so the two rows face each other across the
    // road.
    for (const float side : {1.f, -1.f}) {
        for (int i = 0; i < 8; ++i) {
            const float z = plot.x * float(i);
            buildings::townBlock(scenery,
                                 {{side * (kerbX + pavementWidth + plot.y / 2), kerbHeight, z}, side * 90, plot},
                                 random.integer(2, 5), random, random.pick(shops));
            // Palms stand 9 m into each 16 m plot and lamps at 0 m of every second one, so they do
            // not collide.
            scenery.place(props::palm(i), {side * (kerbX + 1.3f), kerbHeight, z + 9}, random.range(0, 360));
            if (i % 2 == 1) scenery.place(props::streetLamp(), {side * (kerbX + 0.8f), kerbHeight, z}, side * 90);
        }
        for (int i = 0; i < 3; ++i) {
            // The shops end at z 120, and the towers carry the street on from 150 to 222.
            buildings::tower(scenery, {{side * 26, kerbHeight, 150 + 36.f * float(i)}, side * 90, {26, 24}},
                             random.range(45, 100), random);
        }
    }
    scenery.place(props::hydrant(), {kerbX + 0.9f, kerbHeight, 4});
    backdrops::skyline(scenery.backdrop(), {-160, 0, 340}, {160, 0, 340}, 90, random);
}

void addDusk() {
    auto& air = Object::create("Atmosphere").add<Atmosphere>();
    air.sunAngles = {30, 28, 0};
    air.sunlight = rgb(0xffc48e);
    air.skyAmbient = rgb(0x7f78b4);
    air.groundAmbient = rgb(0x5d4652);
    air.zenith = rgb(0x3a3f94);
    air.horizon = rgb(0xffa877);
    air.clouds = rgb(0xffc2b0);
    air.fogStart = 30;
    // The skyline stands at z 340, not far short of this, so it fades into the horizon's colour.
    air.fogEnd = 420;
    air.shadowReach = 0.5f;
}

void addNoon() {
    // Sets no colours, so the Atmosphere's own apply.
    auto& air = Object::create("Atmosphere").add<Atmosphere>();
    air.sunAngles = {48, 62, 0};
    air.fogStart = 60;
    air.fogEnd = 480;
    air.shadowReach = 0.5f;
}

/// The street with its car, which the camera is aimed at.
fleet::Model buildStreet(Object& street) {
    // The fixed seed repeats the same draws on each build. One more draw in the middle would
    // change every building after it.
    Random random(7);
    SceneryBuilder scenery;
    layRoad(scenery);
    lineStreet(scenery, random);
    scenery.build().addTo(street, makeMaterial({.glow = 0.7f}));
    // Stands 1.7 m in from the kerb and is turned to face the camera, which both scenes put at
    // negative z. The model is returned so that a caller can change it, as the splash does with
    // the headlamps.
    return fleet::build(street.addChild("Car", {kerbX - 1.7f, 0, 2}, euler(0, 180, 0)),
                        fleet::showroom()[starOfTheShow]);
}

/// A camera that creeps forward, so that the picture is seen to be alive.
void addDolly(Vec3 from, Vec3 angles, float fieldOfView, Vec3 drift) {
    Object& eye = Object::create("Camera", from, euler(angles.x, angles.y, angles.z));
    eye.add<Camera>().fieldOfView = fieldOfView;
    // The tween starts by itself when enabled, so nothing has to set the camera going.
    auto& dolly = eye.add<TweenAnimation>();
    dolly.amount = drift;
    dolly.duration = 6;
    dolly.playOnEnable = true;
}

}  // namespace

void buildSplashStreet() {
    Object& street = Object::create("Street");
    buildStreet(street).headLamps->glow = 1;
    addDusk();
    addDolly({0.6f, 0.85f, -5.6f}, {-5, 15, 0}, 44, {0.5f, 0.1f, 0.5f});
}

// The same street as the splash, by day, with the headlamps left as built and a wider view from
// further back.
void buildTutorialStreet() {
    Object& street = Object::create("Street");
    buildStreet(street);
    addNoon();
    addDolly({0.8f, 1.3f, -10}, {-6, 14, 0}, 58, {0.4f, 0.05f, 0.6f});
}

}  // namespace kerb
