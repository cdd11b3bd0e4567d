#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace kerb {

/// A scene load behind an activation gate: the old scene plays on until the gate is open.
struct SceneLoad {
    bool allowActivation = true;
    float progress = 0;  // rests at 0.9 while the gate is shut
    bool done = false;
};

/// One scene is loaded at a time. A load takes effect at the end of the frame; the last request wins.
namespace scenes {

/// Gives the scene the next index. `build` creates and wires its objects, which then wake together.
void add(std::string name, std::function<void()> build);
/// In order of index.
std::vector<std::string> names();

/// An unknown scene is a fault.
void load(std::string_view name);
void load(int index);
std::shared_ptr<SceneLoad> loadGated(std::string_view name);
std::shared_ptr<SceneLoad> loadGated(int index);

const std::string& activeName();
/// Raised after a scene's create and enable hooks, before its start hooks.
Event<const std::string&>& loaded();

/// For the frame loop: carries out the load that is due, if any.
void applyPendingLoad();

}  // namespace scenes
}  // namespace kerb
