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
            tag.racerName = label(plate, "", {anchor::left, {54, 0}, {156, 38}}, Text::Caption, anchor::left);
            tag.racerName->colour = text;
            tag.racerDistance = label(plate, "", {anchor::right, {-16, 0}, {64, 34}}, Text::Caption, anchor::right);
        }};
}

Template pointer(bool player) {
    return {"Pointer", [player](Object& root) {
                root.setLayer(layers::minimap);
                root.add<Pelto::RacerPointer>().height = player ? 30 : 25;
                const MeshPtr mark = resources::cached(player ? "Race/Player Pointer" : "Race/Pointer", [player] {
                    MeshBuilder mesh;
                    if (!player) return mesh.paint(theme::bad).disc({}, axis::up, 7).build();
                    return mesh.paint(theme::accent)
                        .triangle({-11, 0, -11}, {0, 0, 15}, {0, 0, -5})
                        .triangle({0, 0, -5}, {0, 0, 15}, {11, 0, -11})
                        .build();
                });
                const MaterialPtr flat = resources::cached(
                    "Race/Pointer Paint", [] { return makeMaterial({.lit = false, .fogged = false}); });
                root.add<MeshRenderer>(mark, flat).castsShadow = false;
            }};
}

}  // namespace kerb::racers
