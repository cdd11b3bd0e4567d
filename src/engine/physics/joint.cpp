/*
 * Fixes where each side sees the joint's anchor at the moment of enabling, and keeps the tie in
 * the simulation's list until disabling.
 */
#include "engine/physics/simulation.h"

namespace kerb {

void Joint::onEnable() {
    const Pose frame{object().pointToWorld(anchor), rotation()};
    const auto seenFrom = [&](Ref<RigidBody> body) {
        if (!body) return frame;
        return Pose{body->object().pose().toLocal(frame.position), glm::conjugate(body->rotation()) * frame.rotation};
    };
    ownFrame_ = seenFrom(get<RigidBody>());
    connectedFrame_ = seenFrom(connectedBody);
    physics::simulation().joints.push_back({this, get<RigidBody>(), connectedBody, bool(connectedBody)});
}

void Joint::onDisable() {
    std::erase_if(physics::simulation().joints, [this](const physics::Tie& tie) { return tie.joint == this; });
    // Both sides are woken so that a resting body responds to the tie being gone.
    for (const Ref<RigidBody>& body : {get<RigidBody>(), connectedBody}) {
        if (body) body->wake();
    }
}

}  // namespace kerb
