#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"

namespace kerb {

/// A movement of the whole body. Its frames are worked out when it is first played.
class Animation {
public:
    enum class Ending { Holds, Loops };
    /// The posture at a phase from 0 to 1.
    using Author = std::function<Posture(float phase)>;

    const float seconds;
    const Ending ending;
    const Vec3 velocity;  // at which the body must travel for its feet to stay planted

    Animation(float seconds, Ending ending, Author author, Vec3 velocity = {});

    /// `time` is in lengths of the animation, and may exceed 1.
    Posture sample(float time) const;

private:
    Author author_;
    mutable std::vector<Posture> frames_;
};

using AnimationPtr = std::shared_ptr<const Animation>;

/// One thing that a body can be doing. A trigger of its name plays it once.
struct AnimatorState {
    /// The animation that shows when `blendBy` has that value. Between two, they mix in step.
    struct Point {
        AnimationPtr animation;
        float value = 0;
    };
    /// Holds when the parameter has been set to that whole number; true is 1.
    struct Condition {
        std::string parameter;
        int value = 1;
    };

    std::string name;
    std::vector<Point> points;  // by rising value
    std::string blendBy;
    std::vector<Condition> when;
    float fade = 0.18f;  // seconds that it takes to come in
    float exitTime = 0;  // it is not left before this normalised time; above 1, a trigger repeats it
    std::string next;    // takes its place once it has played, for as long as its conditions hold
};

/// All that a body can do. Each layer is in the first of its states whose conditions all hold. A state without
/// conditions waits for its trigger, except the base layer's last, to which that layer falls back.
struct AnimatorController {
    std::vector<AnimatorState> base;
    std::vector<AnimatorState> upperBody;  // laid over the base from the spine up, unless that is playing a trigger
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace kerb
