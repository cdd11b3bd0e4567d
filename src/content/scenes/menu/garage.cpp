// The garage's shell. The stand is at the origin, and the camera looks at it along +z.
#include "content/scenes/menu/garage.h"

#include "content/scenery/lettering.h"
#include "content/scenes/menu/menu_parts.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "kits/tags.h"

namespace kerb::menu {
namespace {

using namespace garage;

// The skirt, the glowing ring, the top and the spawn point that buildGarage returns are all placed
// from these two values, so they move together when the stand is resized.
constexpr float standRadius = 3.1f, standHeight = 0.14f;
constexpr float front = -9;  // z of the open side, behind the camera
// addRoom stops the back wall's two pieces at doorLeft and doorRight, and addDoorway closes the
// gap above doorHeight.
constexpr float doorLeft = 5.2f, doorRight = 10.6f, doorHeight = 3.7f;

/// Keeps the stand as wide on a squarer screen as on a wide one, just as the interface round it is.
class StandFraming : public Component {
    void onLateFrame() override {
        constexpr float wideAspect = 16.f / 9, wideView = 38.5f;  // degrees
        Camera& camera = *get<Camera>();
        // The width seen is proportional to tan(angle / 2) times the aspect, so the tangent is
        // scaled up by as much as the aspect falls short of 16:9. At 4:3 the factor is 1.33 and
        // 38.5 degrees becomes about 49.9. Screens wider than 16:9 are held at 1 by the max and
        // simply show more at the sides.
        const float widening = std::max(1.f, wideAspect / camera.aspect());
        camera.fieldOfView = 2 * degrees(std::atan(std::tan(radians(wideView / 2)) * widening));
    }
};

void addFloor(MeshBuilder& mesh) {
    constexpr float tile = 1.5f;
    // A generator of its own with a fixed seed: the floor wears the same way on each visit, and
    // its draws don't shift the brick colours, which come from the one in addRoom.
    Random wear(3);
    for (float x = tile / 2 - halfWidth; x < halfWidth; x += tile) {
        for (float z = back - tile / 2; z > front; z -= tile) {
            mesh.paint(rgb(0x525a6b).shaded(wear.range(0.93f, 1.05f))).floor({x, 0, z}, Vec2(tile - 0.03f));
        }
    }
    // A dark sheet 1 cm under the tiles. It shows through the 3 cm that each tile is short of its
    // pitch, which makes the joints.
    mesh.paint(rgb(0x14171d)).floor({0, -0.01f, (back + front) / 2}, {2 * halfWidth, back - front});
    mesh.paint(theme::accent.shaded(0.85f));
    // The two strips meet in a corner at x 4.9, z 0.9 and outline a parking bay. They lie 1 cm
    // above the tiles so that the surfaces don't flicker through each other.
    mesh.bothSides([&] { mesh.floor({4.9f, 0.01f, 4.4f}, {0.12f, 7}).floor({8.4f, 0.01f, 0.96f}, {7, 0.12f}); });
}

void addStand(MeshBuilder& mesh) {
    constexpr int sides = 64;
    mesh.paint(steel.shaded(0.6f))
        .lathe({{standRadius + 0.45f, 0}, {standRadius + 0.12f, standHeight - 0.02f}, {0, standHeight - 0.02f}}, sides,
               Shading::Flat);
    // The ring's tube reaches in to 3.125, just outside the stand's 3.1, and is half sunk into the
    // skirt's top.
    mesh.paint(neon).torus({0, standHeight - 0.02f, 0}, standRadius + 0.06f, 0.035f, sides);
    mesh.paint(rgb(0x8b94a3)).cylinder({}, {0, standHeight, 0}, standRadius, sides);
    // Raised 4 mm over the cylinder's top, which it would otherwise share a plane with.
    mesh.paint(rgb(0x737c8c)).disc({0, standHeight + 0.004f, 0}, axis::up, standRadius - 0.35f, sides);
}

/// Brick up to a rail and dark sheeting above, facing -z from the origin of the builder's frame.
void addWall(MeshBuilder& mesh, float left, float right, Random& kiln) {
    constexpr Vec2 brick(0.6f, 0.24f);
    constexpr float rail = 10 * brick.y;
    const float middle = (left + right) / 2, width = right - left;
    // Courses 0 to 9 are laid. The 0.01 keeps rounding from letting in an eleventh, whose foot
    // would be level with the rail at 2.4.
    for (int course = 0; course * brick.y < rail - 0.01f; ++course) {
        // Odd courses start half a brick, 0.3, further left to give the bond. The clamping below
        // then cuts the bricks at both ends to the wall: the first one of an odd course runs from
        // left to left + 0.27.
        for (float x = left - course % 2 * brick.x / 2; x < right; x += brick.x) {
            const float from = std::max(x, left), to = std::min(x + brick.x - 0.03f, right);
            mesh.paint(lerp(rgb(0x9c5039), rgb(0xc0704c), kiln.value()));
            mesh.panel({(from + to) / 2, (course + 0.5f) * brick.y, 0}, {to - from, brick.y - 0.03f});
        }
    }
    // Mortar, set 2 cm behind the brick faces. The wall faces -z, so a larger z is further back.
    mesh.paint(rgb(0x3a3230)).panel({middle, rail / 2, 0.02f}, {width, rail});
    mesh.paint(steel).box({middle, rail, -0.03f}, {width, 0.1f, 0.1f});
    mesh.paint(sheeting).panel({middle, (rail + height) / 2, 0.02f}, {width, height - rail});
    mesh.paint(sheeting.shaded(1.18f));
    for (float x = left + 0.2f; x < right; x += 0.45f) mesh.panel({x, (rail + height) / 2, 0}, {0.12f, height - rail});
}

/// The open door, and the city at dusk beyond it.
void addDoorway(MeshBuilder& mesh, Random& random) {
    constexpr float middle = (doorLeft + doorRight) / 2, width = doorRight - doorLeft;
    mesh.paint(steel).panel({middle, (doorHeight + height) / 2, back}, {width, height - doorHeight});
    // The last slat starts at 7.45 and ends at 7.69, inside the ceiling slab, which spans 7.5 to
    // 7.7.
    for (float y = doorHeight; y < height; y += 0.25f)
        mesh.paint(steel.shaded(1.5f)).bevelledBox({middle, y + 0.12f, back}, {width, 0.24f, 0.12f}, 0.04f);
    for (const float x : {doorLeft, doorRight}) {
        for (int band = 0; band < 10; ++band) {
            mesh.paint(band % 2 ? rgb(0x1b1d22) : theme::accent)
                .box({x, (band + 0.5f) * doorHeight / 10, back - 0.1f}, {0.26f, doorHeight / 10, 0.3f});
        }
    }
    // The ground outside starts at the back wall and sits 2 cm low, so that the pale dashes at y 0
    // stay visible on it.
    mesh.paint(rgb(0x4b4858)).floor({30, -0.02f, back + 40}, {90, 80});
    mesh.paint(rgb(0x8d8794)).box({30, 0, back + 17}, {60, 0.3f, 4});
    for (float x = 4; x < 30; x += 3) mesh.paint(rgb(0xd8d2c4)).floor({x, 0, back + 7}, {1.5f, 0.25f});
    for (const float x : {12.5f, 16.5f, 20.5f}) {
        const Vec3 foot(x, 0, back + 16);
        mesh.paint(steel).cylinder(foot, foot + Vec3(0, 3.4f, 0), 0.06f);
        mesh.paint({rgb(0xfff0c8), 0, 1}).ellipsoid(foot + Vec3(0, 3.5f, 0), Vec3(0.24f));
        mesh.paint(rgb(0x2f5a45)).ellipsoid(foot + Vec3(2.2f, 0.4f, 1), {1.3f, 0.8f, 0.9f}, 7, Shading::Flat);
    }
    for (float x = 14; x < 62; x += random.range(3.5f, 5)) {
        const Vec3 base(x, 0, back + random.range(55, 72)), size(random.range(3.2f, 5), random.range(4, 12), 4);
        mesh.paint(rgb(0x2e2c4d).shaded(random.range(0.8f, 1.3f))).block(base, size);
        mesh.paint({rgb(0xffd58a), 0, 1});
        // Window rows are 1 m apart and stop short of the roof: a building 4 m high gets rows at
        // 1, 2 and 3.
        for (float y = 1; y < size.y - 0.6f; y += 1) {
            for (float across = 0.6f - size.x / 2; across < size.x / 2 - 0.4f; across += 0.8f) {
                // Buildings are 4 deep, so -2.05 puts a window 5 cm in front of the face towards
                // the garage. Fewer than half the places are lit on average.
                if (random.chance(0.45f)) mesh.panel(base + Vec3(across, y, -2.05f), {0.4f, 0.5f});
            }
        }
    }
}

/// It fills the screen, so it is kept cheap to draw: no gloss, no lamps, and what is in front comes first.
void addRoom(MeshBuilder& mesh) {
    // The doorway and the walls draw from this one generator in turn, so adding a draw or changing
    // the order of calls recolours what is built after it.
    Random random(7);
    addStand(mesh);
    addFloor(mesh);
    addDoorway(mesh, random);
    {
        // The builder works in this frame until the block closes; what follows is placed from the
        // origin again.
        const auto frame = mesh.at({0, 0, back});
        addWall(mesh, -halfWidth, doorLeft, random);
        addWall(mesh, doorRight, halfWidth, random);
    }
    mesh.bothSides([&] {
        // The quarter turn makes a wall that faces -z face into the room and runs its local x
        // along -z. That is why the limits are negated: -8 to 9 here covers z from 8 down to -9.
        const auto frame = mesh.at({halfWidth, 0, 0}, euler(0, 90, 0));
        addWall(mesh, -back, -front, random);
    });
    mesh.paint(steel);
    for (const float x : {-11.8f, -4.7f, 4.7f, 11.8f}) mesh.block({x, 0, back - 0.2f}, {0.4f, height, 0.4f});

    // Deep enough to run from the open side at -9 to 1 m beyond the back wall.
    mesh.paint(sheeting.shaded(0.6f)).box({0, height + 0.1f, 0}, {2 * halfWidth, 0.2f, 2 * back + 2});
    // Beams fall at z 7, 4 and 1. Their undersides are at 7.1, and the lamps hang 1 cm below them.
    for (float z = back - 1; z > 0; z -= 3) {
        mesh.paint(steel).box({0, height - 0.2f, z}, {2 * halfWidth, 0.4f, 0.2f});
        for (const float x : {-8.f, -2.6f, 2.6f, 8.f})
            mesh.paint({rgb(0xeaf4ff), 0, 1}).box({x, height - 0.46f, z}, {2.6f, 0.1f, 0.24f});
    }

    mesh.paint(rgb(0x12151c)).bevelledBox({0, 3.3f, back - 0.15f}, {5.6f, 1.1f, 0.2f}, 0.08f);
    // The board's face is at back - 0.25, so the letters stand 2 cm clear of it.
    lettering(mesh.paint(neon), "KERBSIDE", {0, 3.3f, back - 0.27f}, {4.9f, 0.7f});
}

void addLighting() {
    Atmosphere& air = Object::create("Atmosphere").add<Atmosphere>();
    air.sunAngles = {62, 25, 0};  // stands in for the ceiling lamps
    air.sunlight = rgb(0xfff2e0).shaded(0.85f);
    air.skyAmbient = rgb(0x737f9c);
    air.groundAmbient = rgb(0x4c4650);
    air.zenith = rgb(0x32357a);
    air.horizon = rgb(0xf59a6b);
    air.clouds = rgb(0xffb79a);
    air.shadowReach = 0.3f;
}

}  // namespace

Object& buildGarage() {
    MeshBuilder mesh;
    addRoom(mesh);
    Object& room = Object::create("Garage");
    // The sun stands in for lamps under the ceiling, so a ceiling that cast shadows would darken
    // the whole room.
    room.add<MeshRenderer>(mesh.build()).castsShadow = false;
    furnishGarage(room);
    addLighting();

    // Just inside the open side at z -9, so the missing wall stays behind the view.
    Object& camera = Object::create("Main Camera", {0, 2.2f, -8.4f});
    camera.tag = tags::mainCamera;
    camera.lookAt({0, 1.05f, 0});
    camera.add<Camera>();
    // StandFraming fetches the Camera from its own object and uses it unchecked, so the two belong
    // on the same object.
    camera.add<StandFraming>();
    // 1 mm above the stand's top disc, so that whatever is placed here doesn't share its plane.
    return room.addChild("Stand", {0, standHeight + 0.005f, 0}, euler(0, 130, 0));
}

}  // namespace kerb::menu
