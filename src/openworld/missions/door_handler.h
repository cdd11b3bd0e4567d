#pragma once

#include "engine/scene/component.h"

namespace kerb {

struct DoorData {
    Ref<Object> Door;  // at its hinge; shut at no local yaw
    float RotateAngleOnY = 0;
};

/// Swings doors open while the player or the companion stands in its trigger.
class DoorHandler : public Component {
public:
    bool OnEnterOpen = true;  // or they only open when told to
    std::vector<DoorData> Doors;
    float RotationDuration = 1;  // seconds

    void HandleOpenDoor() { swing(true); }
    void HandleCloseDoor() { swing(false); }

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
    bool answersTo(const Collider& other) const;
    void swing(bool open);
};

}  // namespace kerb
