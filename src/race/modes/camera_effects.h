// Volumes that cut to another camera, and what keeps a camera on its subject.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// A volume that cuts away as the player drives through: in the stunt race to `actionCam`, and in any other
/// to the vehicle's own action camera, in slow motion.
class ActionCam : public Component {
public:
    bool isStuntMode = false;
    Ref<Object> actionCam;

private:
    void onTriggerEnter(Collider& other) override;
    Routine watchFromTrackside();
    Routine watchInSlowMotion(Ref<Object> playerobject);
};

/// A volume that shows a camera for a while after the player has entered it.
class CameraCheckPoint : public Component {
public:
    Ref<Object> Checkpoint_camera;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Keeps its object facing `target`.
class LookAtObject : public Component {
public:
    Ref<Object> target;
    // Without a target it takes the player's vehicle, or else the camera that follows that.
    bool lookplayer = false, canvas_UI = false;

private:
    void onLateFrame() override;
    Ref<Object> defaultTarget() const;
};

/// Notes in the log whatever crosses the finish line.
class CheckCollision : public Component {
    void onTriggerEnter(Collider& other) override;
};

}  // namespace kerb
