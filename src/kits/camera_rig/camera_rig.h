#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// Carries its object, usually a camera, after one target while turning it to another. Without `Follow` it stays
/// where it is or where a tween takes it, and without `LookAt` it keeps its rotation. Any field may change at any time.
class CameraRig : public Component {
public:
    /// The axes that `followOffset` is measured along.
    enum class Binding { World, Heading, Target };

    Ref<Object> Follow, LookAt;
    Binding binding = Binding::Heading;
    Vec3 followOffset{0, 2, -6};
    Vec3 lookOffset;  // from the target, along the world's axes
    // Roughly the seconds by which it trails; 0 is rigid.
    float followLag = 0.15f, turnLag = 0.4f, aimLag = 0;
    LayerMask obstacles;  // it comes nearer rather than look through these

    /// Cuts to its place at the next frame, as it does on being enabled and for a new target.
    void cut() { settled_ = false; }

private:
    void onEnable() override { cut(); }
    void onLateFrame() override;

    float catchUp(float lag) const;
    void follow();
    Vec3 clearOfObstacles(Vec3 wanted);

    Ref<Object> followed_;
    Pose anchor_;      // the target, trailing
    float reach_ = 1;  // the share of the way out that obstacles allow
    bool settled_ = false;
};

}  // namespace kerb
