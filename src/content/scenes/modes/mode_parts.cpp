/*
 * Adds shared pieces to a scene while it is being built and wires them to objects that already
 * exist, so the GameManager, the race panel and the nitro must come first. Costly places are held
 * back behind a hidden object, whose component runs the stored builder when the object first
 * wakes.
 */
#include "content/scenes/modes/mode_parts.h"

#include "content/templates/nitro_buttons.h"
#include "kits/controls/actions.h"
#include "race/framework/hud/race_ui.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/level/nitro_custom.h"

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
    // Hidden before the component goes on, since an active holder would let onCreate run and build
    // the contents at once.
    holder.setActive(false);
    holder.add<BuiltWhenShown>(Template(std::move(name), std::move(build)));
    return holder;
}

void addSecondNitroButton(const RaceScene& scene, NitroCustom& nitro) {
    scene.level.nitroButtonLeft = addLeftNitroButton(nitro);
    holdForNitro(*nitro.nitro_button1, nitro);
}

Button& addNextLevelButton(const RaceScene& scene, Object& choices, Vec2 size) {
    Button& next = button(choices, "Next level", {.size = size}, Style::Primary, "chevron_right");
    next.object().setSiblingIndex(0);
    next.shortcut = actions::confirm;
    next.clicked.add(scene.level, &GameManager::Nextbtn);
    return next;
}

void addLevelBanner(const RaceScene& scene) {
    Object& plate =
        panel(*scene.ui.racePanel, "Level Banner", {anchor::topLeft, {margin, -margin}, {280, 92}}, surfaceHud)
            .object();
    label(plate, "", fill(8), Text::Heading);
    scene.level.levelno_image = plate;
}

std::vector<int> levelRota() {
    // Forty entries: entry 23 holds 23 % 10 = 3, so every value is a valid level index from 0 to
    // 9.
    std::vector<int> levels(4 * modeLevelCount);
    for (int i = 0; i < int(levels.size()); ++i) levels[i] = i % modeLevelCount;
    return levels;
}

}  // namespace kerb
