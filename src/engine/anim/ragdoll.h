#pragma once

#include "engine/anim/skeleton.h"
#include "engine/scene/component.h"

namespace kerb {

class RigidBody;

/// Lets physics take the bones of its object's animator. Its bodies exist only from going limp until they lie still.
/// Switch the owner's own collider off, or make it a trigger, first.
class Ragdoll : public Component {
public:
    Layer layer = 0;  // of the bodies

    /// Disables the animator and drops the body, moving at `velocity`.
    void goLimp(Vec3 velocity = {});
    /// Hands the bones back to the animator.
    void recover();
    bool limp() const { return limp_; }

private:
    struct Piece {
        Bone bone;
        Ref<RigidBody> body;
    };

    void onDisable() override { removeBodies(); }
    Routine tumble();
    void followBodies();
    void removeBodies();

    std::vector<Piece> pieces_;
    Job tumbling_;
    bool limp_ = false;
};

}  // namespace kerb
