#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace kerb {

class Camera;

/// The third-person camera: it circles its target and keeps out of walls. It moves its own object; the `Camera`
/// sits on a child, which others may shake or borrow.
class OrbitCamera : public Component {
public:
    enum class State { Following, Aiming, Scope };

    Ref<Object> target;
    Ref<Camera> lens;
    float yaw = 0, pitch = 0;
    bool besideShoulder = false;  // while following, too: it leaves the middle of the picture to a crosshair
    /// It has left "Following" for an aim.
    Event<> aimingStarted;

    State state() const { return state_; }
    void setState(State state);
    /// Degrees right and up; the scope turns more slowly.
    void look(Vec2 turn);
    /// Brings a point a share of the way to the middle of the picture.
    void turnTowards(Vec3 point, float share);
    /// Jumps to its place behind the target.
    void snapBehind();
    /// Through the middle of the picture, from beside the target.
    Ray aimRay() const;

private:
    struct Framing {
        float distance, side, height;  // metres
        float tilt;                    // degrees, on top of `pitch`
        float fieldOfView;
    };

    void onEnable() override { mustSnap_ = true; }
    void onLateFrame() override;
    Framing wantedFraming() const;
    void driftBehind(Vec3 moved);
    void place(float deltaTime);

    State state_ = State::Following;
    Framing framing_{};
    Vec3 focus_, lastTarget_;
    float clearance_ = 1;  // the share of its distance that walls leave it
    float sinceLook_ = 0;
    bool mustSnap_ = true;
};

}  // namespace kerb
