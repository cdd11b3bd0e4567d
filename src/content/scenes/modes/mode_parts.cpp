#include "content/scenes/modes/mode_parts.h"

#include "content/templates/driving_buttons.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "vehicle/nitro.h"

namespace kerb {
namespace {

using namespace theme;

class BuiltWhenShown : public Component {
public:
    explicit BuiltWhenShown(Template contents) : contents_(std::move(contents)) {}

private:
    void onCreate() override { contents_.createUnder(object()); }

    Template contents_;
};

}  // namespace

Object& addBuiltWhenShown(Object& parent, std::string name, Template::Builder build) {
    Object& holder = parent.addChild(name);
    holder.setActive(false);
    holder.add<BuiltWhenShown>(Template(std::move(name), std::move(build)));
    return holder;
}

UiRect& addLeftNitroButton(CarNitro& nitro) {
    Object& button = holdButton(nitro.object(), "Left NOS", {anchor::bottomLeft, {thumbEdge, 380}, Vec2(140)},
                                "local_fire_department")
                         .object();
    nitro.nitro_button1 = button;
    nitro.nitrobtnimage1 = addNitroGauge(button);
    return *button.get<UiRect>();
}

void addLevelBanner(const RaceScene& scene) {
    Object& plate =
        panel(*scene.ui.racePanel, "Level Banner", {anchor::topLeft, {margin, -margin}, {280, 92}}, surfaceHud)
            .object();
    label(plate, "", fill(8), Text::Heading);
    scene.level.levelno_image = plate;
}

std::vector<int> levelRota() {
    std::vector<int> levels(4 * modeLevelCount);
    for (int i = 0; i < int(levels.size()); ++i) levels[i] = i % modeLevelCount;
    return levels;
}

}  // namespace kerb
