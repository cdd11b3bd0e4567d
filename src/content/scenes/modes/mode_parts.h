// Small pieces that the drag race, the stunt race and the stunt jump have in common.
#pragma once

#include "content/scenes/race/race_scene.h"
#include "content/theme/theme.h"
#include "engine/scene/template.h"

namespace kerb {

/// A hidden child that `build` fills when it is first shown, so that a scene pays only for the place it uses.
Object& addBuiltWhenShown(Object& parent, std::string name, Template::Builder build);

void addSecondNitroButton(const RaceScene& scene, NitroCustom& nitro);
/// First among `choices`.
Button& addNextLevelButton(const RaceScene& scene, Object& choices, Vec2 size);
/// "Level : 3", in the top left corner of the race's panel.
void addLevelBanner(const RaceScene& scene);

/// The saved levels go round a mode's ten places four times.
inline constexpr int modeLevelCount = 10;
std::vector<int> levelRota();

}  // namespace kerb
