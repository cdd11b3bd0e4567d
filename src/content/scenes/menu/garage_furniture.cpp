/*
 * Furnishes the garage with a workbench, tool chests, tyres, drums, a car on a lift, a television,
 * a light strip, fans and a parked bike. Still pieces are painted into one MeshBuilder that
 * furnishGarage passes round, and become a single "Furniture" mesh at the end. Whatever moves,
 * changes or can be tapped gets an object of its own under the room, so some helpers take both the
 * room and the builder. The mesh has to be built after the last helper has painted into it. Depths
 * near the far wall are measured from the shared constant back.
 */
#include "content/models/fleet.h"
#include "content/scenes/menu/garage.h"
#include "content/scenes/menu/menu_parts.h"
#include "content/sounds/synth.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "shell/utilities/displays.h"
#include "shell/utilities/motion.h"
#include "shell/utilities/reactions.h"

namespace kerb::menu {
namespace {

using namespace garage;

constexpr Colour toolRed = rgb(0xd2352b), chrome = rgb(0xc5ccd6), rubber = rgb(0x202227);

void addToolChest(MeshBuilder& mesh, Vec3 base, float tall) {
    // The body floats 0.1 above the floor, and the rubber top sits flush on it at tall + 0.1.
    mesh.paint({toolRed, 0.5f}).bevelledBox(base + Vec3(0, 0.1f + tall / 2, 0), {1.2f, tall, 0.6f}, 0.03f);
    mesh.paint(rubber).box(base + Vec3(0, tall + 0.12f, 0), {1.24f, 0.04f, 0.64f});
    // Two castors at the front, in the rubber paint still set from the line above.
    for (const float x : {-0.45f, 0.45f}) mesh.ellipsoid(base + Vec3(x, 0.06f, -0.2f), Vec3(0.07f));
    for (float y = 0.3f; y < tall; y += 0.2f)
        mesh.paint({chrome, 0.6f}).box(base + Vec3(0, y, -0.31f), {0.95f, 0.035f, 0.03f});
}

void addWorkbench(MeshBuilder& mesh, Vec3 base) {
    const auto frame = mesh.at(base);
    mesh.paint(rgb(0xc79a5e)).box({0, 0.95f, 0}, {3, 0.1f, 0.8f});
    mesh.paint(steel).box({0, 0.3f, 0}, {2.8f, 0.05f, 0.7f});
    // The legs end at 0.9, exactly where the 0.1 thick top begins.
    mesh.bothSides([&] { mesh.block({1.4f, 0, 0}, {0.08f, 0.9f, 0.7f}); });
    mesh.paint(rgb(0x566173)).box({0, 1.7f, 0.4f}, {3, 1.1f, 0.05f});
    for (int tool = 0; tool < 11; ++tool) {
        const Vec3 hook(-1.25f + tool * 0.25f, 2.08f, 0.36f);
        // Lengths cycle from 0.3 to 0.6 over six tools and then start again. The longest ends at
        // 1.48, still above the board's lower edge at 1.15.
        const float drop = 0.3f + 0.06f * (tool % 6);
        mesh.paint(tool < 6 ? chrome : theme::accent).beam(hook, hook - Vec3(0, drop, 0), {0.045f, 0.02f});
        mesh.paint(chrome).disc(hook - Vec3(0, 0, 0.02f), axis::back, 0.055f);
    }
    Random shelf(5);
    for (float x = -1.2f; x < 1.3f; x += 0.42f) {
        // A tin stands on the bench top at 1 or on the lower shelf, whose surface is at 0.325. The
        // tallest, 0.32, still fits under the bench top.
        const Vec3 at(x, shelf.chance(0.5f) ? 1 : 0.33f, -0.1f);
        mesh.paint(shelf.pick(std::array{toolRed, theme::accent, theme::gem, chrome}))
            .cylinder(at, at + Vec3(0, shelf.range(0.18f, 0.32f), 0), 0.11f);
    }
}

void addTyres(MeshBuilder& mesh, Vec3 base, int count) {
    for (int tyre = 0; tyre < count; ++tyre) {
        // The step of 0.24 is the height of the tyre's profile, so each one rests on the last. Odd
        // ones shift 3 cm to make the stack look handmade.
        const auto frame = mesh.at(base + Vec3(0.03f * (tyre % 2), tyre * 0.24f, 0));
        mesh.paint(rubber.shaded(1.4f))
            .lathe({{0.3f, 0}, {0.37f, 0.04f}, {0.37f, 0.2f}, {0.3f, 0.24f}, {0.2f, 0.22f}, {0, 0.1f}}, 14);
    }
}

void addDrum(MeshBuilder& mesh, Vec3 base, Colour colour) {
    mesh.paint({colour, 0.4f}).cylinder(base, base + Vec3(0, 0.9f, 0), 0.3f, 14);
    for (const float y : {0.3f, 0.6f, 0.89f}) mesh.torus(base + Vec3(0, y, 0), 0.3f, 0.018f, 14, 4);
}

/// A police car up on a two-post lift. It answers a tap with its alarm.
void addCarOnLift(Object& room, MeshBuilder& mesh) {
    // The lift goes into the shared mesh and the car is a separate object, so both take their
    // place from this one pose.
    const Pose bay{{-6.9f, 0, 5.2f}, euler(0, 125, 0)};
    // Height of the car's underside. The runners are centred 0.05 lower and are 0.1 thick, so
    // their tops meet it exactly.
    constexpr float raised = 1.75f;
    const auto frame = mesh.at(bay.position, bay.rotation);
    mesh.bothSides([&] {
        mesh.paint({rgb(0x2a6fd0), 0.4f})
            .block({1.45f, 0, -0.4f}, {0.24f, 2.3f, 0.3f})
            .block({1.45f, 0, -0.4f}, {0.6f, 0.06f, 0.6f});
        mesh.paint(theme::accent)
            .box({0.8f, raised - 0.05f, 0}, {0.45f, 0.1f, 4.2f})
            .box({0.8f, raised - 0.16f, -0.4f}, {1.5f, 0.14f, 0.24f});
    });

    const fleet::Vehicle& police = fleet::special(fleet::Special::Police);
    Object& car = room.addChild("Car on the lift", bay.position + Vec3(0, raised, 0), bay.rotation);
    const fleet::Model model = fleet::build(car, police);
    // The vehicle's origin is at its foot, so the box is lifted by half its height to enclose it.
    car.add<BoxCollider>(police.size, Vec3(0, police.size.y / 2, 0));
    car.add<AudioSource>();
    OnObjectClick& alarm = car.add<OnObjectClick>();
    alarm.CurrentPlayer = GeraugePlayer::Car;
    // Two rising tones of 0.1 s, the second starting at 0.15, so the sound is over at 0.25 of its
    // 0.3 s.
    alarm.audioClip = sound("Alarm chirp", 0.3f, [](Track& track) {
        for (const float start : {0.f, 0.15f})
            track.tone({.start = start, .length = 0.1f, .pitch = 1300, .endPitch = 2300, .decay = 1});
    });
    // The lamps are set to full glow but start inactive, and the alarm receives their objects to
    // work with. Each one is used unchecked, so the police model must provide all three.
    for (const Ref<MeshRenderer>& lamp : {model.headLamps, model.redBeacon, model.blueBeacon}) {
        lamp->glow = 1;
        lamp->object().setActive(false);
        alarm.lights.push_back(lamp->object());
    }
}

/// A flat, self-lit picture on the far wall.
Object& addScreen(Object& room, std::string name, Vec3 centre, Vec2 size, Material material) {
    Object& screen = room.addChild(std::move(name), centre);
    // Set here for every caller, so that a screen keeps its own brightness whatever the room's
    // light.
    material.lit = false;
    screen.add<MeshRenderer>(MeshBuilder().panel({}, size).build(), makeMaterial(std::move(material))).castsShadow =
        false;
    return screen;
}

void addTelevision(Object& room, MeshBuilder& mesh) {
    const Vec3 centre(2.9f, 1.75f, back - 0.2f);
    const Vec2 size(1.76f, 1.1f);
    // The case's front is 0.06 before the centre, the glowing panel 0.07 and the picture 0.09.
    // Keeping that order stops the layers from hiding or flickering through each other.
    mesh.paint(rubber).bevelledBox(centre, Vec3(size + 0.12f, 0.12f), 0.03f);
    // Backdrop for the pictures, which are alpha-blended and let it show where they are
    // transparent.
    mesh.paint({rgb(0x4f7fb8), 0, 1}).panel(centre - Vec3(0, 0, 0.07f), size);
    TVSpriteFader& show =
        addScreen(room, "Television", centre - Vec3(0, 0, 0.09f), size, {.blend = Blend::Alpha}).add<TVSpriteFader>();
    // Takes the final five vehicles, so the showroom must never hold fewer.
    for (const fleet::Vehicle& vehicle : fleet::showroom().last(5)) show.tvSprites.push_back({fleet::picture(vehicle)});
}

void addChaserLights(Object& room) {
    const TexturePtr chevron = paintTexture(32, 16, [](Vec2 uv) {
        // Shifting u by the distance from the middle row bends a straight band into an arrowhead.
        // The blend factor reaches 1 within 0.15 of the band's centre and 0 at 0.2, which leaves a
        // narrow soft edge.
        const float band = wrap(uv.x - std::abs(uv.y - 0.5f) * 0.6f, 1);
        return lerp(rgb(0x12151c), theme::accent, (0.2f - std::abs(band - 0.5f)) * 20);
    });
    // The strip's uvScale runs the texture 22 times along its 9 m, which needs coordinates beyond
    // 1 to wrap.
    chevron->repeat = true;
    addScreen(room, "Chaser lights", {0, 2.57f, back - 0.1f}, {9, 0.16f}, {.texture = chevron, .uvScale = {22, 1}})
        .add<OffsetMove1>();
}

void addFan(Object& room, MeshBuilder& mesh, Vec3 hub) {
    {
        // A torus is built lying flat, so this turns the ring upright to face the room.
        const auto frame = mesh.at(hub, euler(90, 0, 0));
        mesh.paint(chrome.shaded(0.7f)).torus({}, 0.5f, 0.06f, 20);
    }
    mesh.paint({rgb(0xf59a6b), 0, 0.7f}).disc(hub + Vec3(0, 0, 0.06f), axis::back, 0.5f, 20);
    // The blades get a builder of their own because they spin; the ring and the glowing disc stay
    // in the shared mesh.
    MeshBuilder blades;
    blades.paint(rubber).ellipsoid({}, Vec3(0.1f));
    for (int blade = 0; blade < 5; ++blade) {
        const auto frame = blades.at({}, euler(0, 0, blade * 72.f));
        blades.ellipsoid({0, 0.26f, 0}, {0.11f, 0.21f, 0.02f});
    }
    Object& fan = room.addChild("Fan", hub);
    fan.add<MeshRenderer>(blades.build()).castsShadow = false;
    GenericRotation& spin = fan.add<GenericRotation>();
    // The blades are laid out in the x-y plane round the hub, so they must turn about z.
    spin.RotationTransform = axis::forward;
    spin.RotationSpeed = 140;
}

}  // namespace

void furnishGarage(Object& room) {
    MeshBuilder mesh;
    addWorkbench(mesh, {-2.6f, 0, back - 0.5f});
    addToolChest(mesh, {-0.2f, 0, back - 0.45f}, 1.5f);
    addToolChest(mesh, {1.15f, 0, back - 0.45f}, 0.9f);
    addToolChest(mesh, {-10.8f, 0, 2.6f}, 0.9f);
    addTyres(mesh, {4.1f, 0, back - 1.1f}, 4);
    addTyres(mesh, {3.2f, 0, back - 0.7f}, 3);
    addTyres(mesh, {11.2f, 0, 4.6f}, 5);
    addTyres(mesh, {-8.2f, 0, 1.8f}, 2);
    addDrum(mesh, {11.2f, 0, 6.9f}, rgb(0x2a6fd0));
    addDrum(mesh, {11.3f, 0, 6.1f}, toolRed);
    addDrum(mesh, {2.3f, 0, back - 0.5f}, theme::accent);
    addCarOnLift(room, mesh);
    addTelevision(room, mesh);
    addChaserLights(room);
    for (const float x : {-3.6f, 3.6f}) addFan(room, mesh, {x, 3.3f, back - 0.12f});
    // Anything painted into the builder after this would not appear.
    room.addChild("Furniture").add<MeshRenderer>(mesh.build());

    // Stands inside the bay marked out on the floor by addFloor. The index needs a showroom of at
    // least ten vehicles.
    fleet::build(room.addChild("Parked bike", {6.6f, 0, 5.4f}, euler(0, 235, 0)), fleet::showroom()[9]);
}

}  // namespace kerb::menu
