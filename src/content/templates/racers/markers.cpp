/*
 * Builds two templates that show where racers are: a plate with place, name and distance, and a
 * flat mark for the minimap. The builders only lay out objects and hand the labels to the racer
 * component, which sits on the root so that it stays active while the plate is hidden. The labels
 * start empty, so their text has to be written before the plate is worth showing.
 */
#include "content/models/mesh_builder.h"
#include "content/templates/racers/racers.h"
#include "content/theme/theme.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"
#include "race/framework/hud/racer_markers.h"

namespace kerb::racers {

Template nameTag() {
    return {
        "Name Tag", [](Object& root) {
            using namespace theme;
            auto& tag = root.add<Pelto::RacerName>();
            tag.positionOffset = {0, 2, 0};
            tag.visibleDistance = 60;

            Object& sheet = root.addChild("Canvas");
            sheet.add<UiRect>();
            sheet.add<Canvas>(order::hud - 1);
            Object& plate =
                shape(sheet, "Plate", {anchor::bottom, {}, {290, 44}}, surface.withAlpha(0.62f), fullyRound).object();
            plate.setActive(false);
            tag.plate = plate.get<UiRect>();
            Object& disc = shape(plate, "Place", {anchor::left, {}, Vec2(44)}, accent, fullyRound).object();
            tag.racerPosition = label(disc, "", fill(4), Text::Heading);
            tag.racerPosition->colour = textOnAccent;
            // The columns meet without overlap on the 290-wide plate: the disc ends at 44, the
            // name runs from 54 to 210, and the distance takes the 64 units that end 16 short of
            // the right edge, from 210 to 274.
            tag.racerName = label(plate, "", {anchor::left, {54, 0}, {156, 38}}, Text::Caption, anchor::left);
            tag.racerName->colour = text;
            tag.racerDistance = label(plate, "", {anchor::right, {-16, 0}, {64, 34}}, Text::Caption, anchor::right);
        }};
}

Template pointer(bool player, float size) {
    return {"Pointer", [player, size](Object& root) {
                root.setLayer(layers::minimap);
                root.add<Pelto::RacerPointer>().height = player ? 30 : 25;  // the player's over everyone's
                // Size goes into the scale and not into the mesh, so pointers of different sizes
                // can share a cached mesh.
                root.setLocalScale(Vec3(size));
                // A metre across, with a rim that parts it from the road and from the others.
                const MeshPtr mark = resources::cached(player ? "Race/Player Pointer" : "Race/Pointer", [player] {
                    MeshBuilder mesh;
                    if (!player) {
                        // The coloured disc lies 0.1 above the white one, so the two don't
                        // flicker, and leaves a white rim 0.14 wide.
                        mesh.paint(colours::white).disc({}, axis::up, 0.5f, 16);
                        return mesh.paint(theme::bad).disc(axis::up * 0.1f, axis::up, 0.36f, 16).build();
                    }
                    const auto arrow = [&](float grow, float y) {
                        // `grow` scales the outline about the origin and `y` lifts it. At 0.72 the
                        // tip comes in from 0.55 to 0.396 and the tail from -0.45 to -0.324, which
                        // leaves a dark border.
                        const Vec3 tip{0, y, 0.55f * grow}, notch{0, y, -0.2f * grow};
                        const Vec3 left{-0.42f * grow, y, -0.45f * grow}, right{0.42f * grow, y, -0.45f * grow};
                        // The notch makes the outline concave, so it is split along the line from
                        // tip to notch. Both halves wind the same way and so face the same side.
                        mesh.triangle(left, tip, notch).triangle(notch, tip, right);
                    };
                    mesh.paint(rgb(0x16181c));
                    arrow(1, 0);
                    mesh.paint(theme::accent);
                    arrow(0.72f, 0.1f);
                    return mesh.build();
                });
                const MaterialPtr flat = resources::cached(
                    "Race/Pointer Paint", [] { return makeMaterial({.lit = false, .fogged = false}); });
                root.add<MeshRenderer>(mark, flat).castsShadow = false;
            }};
}

}  // namespace kerb::racers
