#pragma once

#include "content/templates/on_foot_controls.h"
#include "content/theme/theme.h"
#include "engine/physics/physics_scenes.h"

namespace kerb {

/// The player at the origin of a plain, facing +z, with the real controls.
class OnFoot : public EngineTest {
protected:
    OnFoot() { wait(0.1f); }

    /// `spawn({0, 0, 5}, characters::buildBrawler, people::citizen(0))`.
    template <class Builder, class... Args> auto& spawn(Vec3 position, Builder build, Args... args) {
        const Construction construction;
        return build(Object::create("Someone", position, euler(0, 180, 0)), args...);
    }
    Brawler& citizenAt(Vec3 position) { return spawn(position, characters::buildBrawler, people::citizen(0)); }
    Vec3 where() const { return player.object.position(); }

    Object& ground = vastGround();
    characters::Player player = characters::addPlayer({});
    OnFootControls controls = [this] {
        const Construction construction;
        return addOnFootControls(theme::canvas("Hud"), player);
    }();
};

}  // namespace kerb
