// The panel in which a gun tries its skins on, and the stand, far below the city, on which it is shown.
#include "content/models/mesh_builder.h"
#include "content/models/people/weapons.h"
#include "content/scenes/city/life/city_life.h"
#include "engine/render/camera.h"
#include "kits/controls/actions.h"
#include "kits/minimap/minimap.h"
#include "openworld/managers/game_manager.h"
#include "openworld/managers/scene_triggers.h"
#include "openworld/weapons/weapon_panel.h"

namespace kerb::city {
namespace {

using namespace theme;

// The gun's middle is placed exactly here. The camera's short reach keeps the city, 300 metres up,
// out of the picture.
constexpr Vec3 standPlace{0, -300, 0};
// The row that holds the tiles takes its height from this too.
constexpr Vec2 tileSize{270, 170};

// In the stand's own space, where the gun hangs round the origin. The underside, at -0.26, has to
// match `floorLevel` in the room below.
MeshPtr plinth() {
    MeshBuilder mesh;
    mesh.paint({rgb(0x2a3140), 0.3f}).cylinder({0, -0.26f, 0}, {0, -0.22f, 0}, 0.42f, 48);
    return mesh.paint({accent, 0, 1}).torus({0, -0.22f, 0}, 0.42f, 0.008f, 48, 4).build();
}

/// A round room with lit ribs and a tiled floor, which show the camera's orbit.
MeshPtr armoury() {
    constexpr int bays = 20;
    constexpr float radius = 3.4f, floorLevel = -0.26f, height = 2.4f, bayWidth = 2 * pi * radius / bays;
    constexpr Colour wall = rgb(0x39465f), rib = rgb(0x232a38), ground = rgb(0x4a5874);
    MeshBuilder mesh;
    // Wider than the room, so that no gap shows at the foot of the walls: the flat panels' corners
    // lie about 3.44 from the middle, and the floor reaches 3.6.
    mesh.paint(ground).disc(axis::up * floorLevel, axis::up, radius + 0.2f, 2 * bays);
    for (const float ring : {0.8f, 1.5f, 2.4f})
        mesh.paint(ground.shaded(1.3f)).torus(axis::up * floorLevel, ring, 0.006f, 64, 4);
    for (int bay = 0; bay < bays; ++bay) {
        // Everything drawn while `turned` lives is placed in this frame, so it has to stay a named
        // variable. With 20 bays, each is turned 18 degrees further than the last.
        const MeshBuilder::Frame turned = mesh.at(axis::up * floorLevel, euler(0, 360.f * float(bay) / bays, 0));
        // A flat panel as wide as its share of the circle, about 1.07, would leave slits between
        // neighbours, which need some 0.8 per cent more. The extra two per cent closes them.
        mesh.paint({wall, 0, 0.6f}).panel({0, height / 2, radius}, {bayWidth * 1.02f, height});
        // A skirting along the whole bay, but a rib at one edge only, as the next bay brings the
        // one for the other edge.
        mesh.paint(rib)
            .box({0, 0.06f, radius}, {bayWidth, 0.12f, 0.1f})
            .box({bayWidth / 2, height / 2, radius}, {0.14f, height, 0.12f});
        // The light strip is centred on the rib's front face, at 3.34, so half its depth stands
        // out and is seen.
        mesh.paint({gem.shaded(0.8f), 0, 1})
            .box({bayWidth / 2, height / 2 + 0.2f, radius - 0.06f}, {0.02f, height, 0.02f});
        // Bays 0, 3 and so on to 18 get a crate, seven in all.
        if (bay % 3 != 0) continue;
        mesh.paint(rgb(0x5d6b3a)).bevelledBox({0, 0.14f, radius - 0.4f}, {0.7f, 0.28f, 0.36f}, 0.02f);
        // Slightly taller and deeper than the crate, so that the straps do not flicker against its
        // faces.
        mesh.bothSides([&] { mesh.paint(rib).box({0.22f, 0.142f, radius - 0.4f}, {0.05f, 0.29f, 0.37f}); });
    }
    return mesh.build();
}

Object& addStand(WeaponSkinSelHandler& handler) {
    Object& stand = Object::create("Gun Stand", standPlace);
    stand.add<MeshRenderer>(plinth());
    stand.add<MeshRenderer>(armoury());
    for (int weapon = 0; weapon < weapons::count; ++weapon) {
        const MeshPtr mesh = weapons::mesh(weapon);
        auto& model = stand.addChild("Displayed Gun").add<MeshRenderer>(mesh);
        // Guns have their origins in different places, so each is shifted by the middle of its
        // bounds: one that sits 0.1 too far along x moves back by 0.1. All of them then share one
        // spot and have to be shown one at a time.
        model.object().move(standPlace - model.bounds().centre());
        auto& changer = model.object().add<WeaponMatChanger>();
        changer.meshes = {model};
        handler.WeaponModelsForDisplay.at(weapon) = changer;
    }

    Object& rig = stand.addChild("Gun Camera", {1.7f, 0.16f, -0.4f});
    rig.lookAt(standPlace + axis::down * 0.12f);
    rig.add<SelectionCameraRotation>().GunRootPos = stand;
    auto& camera = rig.add<Camera>();
    camera.depth = 10;
    // The far wall is little more than 5 metres from the camera, so 10 takes in the whole room.
    camera.fieldOfView = 36, camera.farClip = 10;
    camera.clear = Camera::Clear::Colour;
    camera.background = rgb(0x62728f);
    camera.shadows = camera.fog = false;
    // Takes the camera with it, so nothing is drawn down here until the panel opens.
    stand.setActive(false);
    return stand;
}

Template tile() {
    return {"Skin", [](Object& root) {
                root.add<UiRect>().size = tileSize;
                auto& handler = root.add<WeaponSkinSelPrefabHandler>();
                handler.button = blankButton(root, "Tile", fill());
                Object& face = handler.button->object();
                handler.Icon = picture(face, "Picture", fill(6), {});
                Image& rim = shape(face, "Highlight", fill(), accent);
                rim.outline = 6;
                handler.Highlight = rim.object();
                handler.Lock =
                    picture(face, "Lock", {anchor::topRight, Vec2(-14), Vec2(40)}, icon("lock"), accent).object();
            }};
}

}  // namespace

// Needs the weapon panel to be there already, since it looks up the handler on
// `WeaponSelectionPanel` and links the two with each other.
void addSkinPanel(const Context& city) {
    Object& root = group(city.hud.panels, "Skin Panel");
    // Hidden before the events are attached at the end, so that building the panel does not count
    // as opening it.
    root.setActive(false);
    auto& handler = root.add<WeaponSkinSelHandler>();
    for (int weapon = 0; weapon < weapons::count; ++weapon) {
        // `i` starts again at 0 for each weapon and keeps step with the skins, so that a picture
        // and a material belong to the same skin.
        for (int i = 0; const weapons::Skin& skin : weapons::skins(weapon))
            handler.skins.at(weapon).push_back({skin.name, {weapons::picture(weapon, i++)}, skin.material});
    }
    handler.WeaponName = label(root, "", {anchor::top, {0, -margin}, {800, 120}}, Text::Title);
    iconButton(root, "Back", {anchor::topLeft, {margin, -margin}, Vec2(touchTarget)}, "arrow_back", Style::Plain,
               actions::back)
        .clicked.add(handler, &WeaponSkinSelHandler::close);
    handler.WeaponSkinSelPrefab = tile();
    handler.Content = stack(root, "Skins", {anchor::bottomLeft, {70, 110}, {1200, tileSize.y}}, 0, 20);
    constexpr Place beside{anchor::bottomRight, {-70, 130}, {420, 130}};
    // Both buttons lie in the same place, so only one of them should be shown at a time.
    handler.SelectButton = button(root, "Select", beside, Style::Primary, "check");
    handler.BuyButton = button(root, "Unlock", beside, Style::Primary, "smart_display");

    handler.weaponPanel = city.hub.WeaponSelectionPanel->get<WeaponSelHandler>();
    handler.weaponPanel->WeaponSkinSelhandler = handler;
    city.hub.WeaponSkinSelectionCanvas = root;

    // The rest of the interface steps aside for as long as the stand is shown.
    const auto show = [stand = Ref(addStand(handler)), &hub = city.hub, hud = Ref(city.hud.onFoot.root())](bool shown) {
        // The panel is also disabled when the scene is taken down, and the stand may be gone by
        // then.
        if (!stand || stand->doomed()) return;
        stand->setActive(shown);
        // Made transparent and not switched off, so the weapon panel stays active beneath this
        // one. The alpha becomes 0 while the stand is shown and 1 afterwards.
        hub.WeaponSelectionPanel->get<CanvasGroup>()->alpha = !shown;
        hub.MiniMap->object().setActive(!shown);
        hud->setActive(!shown);
    };
    // Tied to the panel's own state and not to the buttons, so that whatever hides it brings the
    // rest of the interface back.
    auto& events = root.add<MyEvents>();
    events.whenEnabled.add(city.hub, [show] { show(true); });
    events.whenDisabled.add(city.hub, [show] { show(false); });
}

}  // namespace kerb::city
