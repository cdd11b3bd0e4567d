#pragma once

#include "engine/scene/find.h"
#include "kits/tags.h"

namespace kerb::Pelto {

/// Something that moves after the player's vehicle has, once there is one.
class PlayerFollower : public Component {
public:
    Ref<Object> target;

private:
    virtual void follow(Object& vehicle) = 0;

    void onLateFrame() override {
        if (!target) target = findTagged(tags::player);
        if (target) follow(*target);
    }
};

}  // namespace kerb::Pelto
