/*
 * Checks the small and the full map by moving the player, the goals and the view, then reading
 * where icons and street names end up. The fixture builds a minimap over a plain floor and gives
 * it a target at (200, 0, 100) that looks east and carries the camera. Changes to the world show
 * on the map only after a frame, so each check waits first.
 */
#include "content/models/mesh_builder.h"
#include "content/templates/map.h"
#include "engine/render/camera.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

class Map : public EngineTest {
protected:
    Map() {
        const Construction scene;
        minimap = buildMinimap(MeshBuilder().floor({}, Vec2(2000)).build()).minimap;
        minimap->target = Object::create("Player", {200, 0, 100}, euler(20, 90, 0));
        minimap->target->add<Camera>();
    }

    Ref<Minimap> minimap;
};

TEST_F(Map, IconsTurnWithTheViewAndGoalsStayOnTheRim) {
    // Half of the reach ahead comes out as a quarter of the map's size above the centre, since the
    // full reach corresponds to half the size.
    Object& goal = Object::create("Goal", {200 + minimapReach / 2, 0, 100});
    MapIcon& icon = addMapIcon(goal, "flag", colours::red, true);
    wait(0.1f);
    const Ref<Object> badge = minimap->mini.icons->find("Icon");
    const auto place = [&] { return Vec3(badge->get<UiRect>()->anchoredPosition, 0); };
    EXPECT_TRUE(near(place(), {0, minimapSize / 4, 0}, 0.1f));  // east is ahead, and so up

    // 800 to the north is to the left of someone looking east and beyond the map, so the icon is
    // held at the left rim.
    goal.setPosition({200, 0, 900});
    frame();
    EXPECT_TRUE(near(place(), {-minimapSize / 2, 0, 0}, 20));
    icon.staysOnRim = false;
    frame();
    EXPECT_FALSE(badge->active());
    goal.destroy();
    wait(0.1f);
    EXPECT_FALSE(badge);
}

TEST_F(Map, NamesNeverReadUpsideDown) {
    const MapParts parts{.minimap = minimap};
    const MeshPtr name = MeshBuilder().floor({}, Vec2(1)).build();
    addMapLettering(parts, name, name, {0, 1});   // along a street that runs east
    addMapLettering(parts, name, name, {-1, 0});  // and one that runs north
    const auto shown = [&] {
        std::vector<bool> turned;
        for (const Minimap::Lettering& names : minimap->lettering) {
            // Each name exists in two copies, one of them turned over, and exactly one may show at
            // a time.
            EXPECT_NE(names.asLaid->active(), names.turned->active());
            turned.push_back(names.turned->active());
        }
        return turned;
    };
    // Degrees the player looks, east of north, and which names are then turned over. Near a quarter turn from
    // upright a name keeps the way it was, so that it does not flicker.
    const std::vector<std::pair<float, std::vector<bool>>> headings = {
        {0, {false, false}},   {80, {false, true}}, {179, {true, true}}, {200, {true, true}},
        {300, {false, false}}, {150, {true, true}}, {100, {true, true}}, {20, {false, true}},
    };
    // The order of the headings matters, because a name's state depends on the one before. The
    // second name is upright at 270. At 200 it is only 70 degrees from that, yet it stays turned
    // because it was so at 179.
    for (const auto& [heading, turned] : headings) {
        minimap->target->setRotation(euler(20, heading, 0));
        frame();
        EXPECT_EQ(shown(), turned) << heading;
    }
    play("tap Map\nwait 0.1");
    // At heading 20 the second name was still turned over; opening the full map shows both as they
    // were laid.
    EXPECT_EQ(shown(), std::vector({false, false}));
}

TEST_F(Map, OpensOnThePlayerAndIsDraggedAbout) {
    std::vector<bool> sizes;
    minimap->sizeChanged.add([&](bool full) { sizes.push_back(full); });
    minimap->target->setPosition({50, 0, 60});
    play("wait 0.1\ntap Map\nwait 0.1");
    EXPECT_TRUE(near(flattened(minimap->full.camera->position()), {50, 0, 60}));
    play(R"(drag "Map Sheet" 0 120)");
    // Dragging the sheet by 120 moves the camera by 100 the opposite way, from z 60 to -40.
    EXPECT_TRUE(near(flattened(minimap->full.camera->position()), {50, 0, -40}, 1));
    play("key M press\nwait 0.1");
    EXPECT_EQ(sizes, std::vector({true, false}));
}

}  // namespace
}  // namespace kerb
