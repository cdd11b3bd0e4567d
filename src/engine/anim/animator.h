#pragma once

#include "engine/anim/animation.h"
#include "engine/scene/component.h"

namespace kerb {

/// Poses the bones below its object. Far or unseen bodies are posed less often, but always keep time.
class Animator : public EngineComponent {
public:
    /// Where a hand or foot is held, whatever the animation says.
    struct Goal {
        Ref<Object> target;  // at the palm or the sole; its forward axis is that of the fingers or toes
        float positionWeight = 1, rotationWeight = 1;
    };

    float speed = 1;
    bool applyRootMotion = false;  // an animation that plays once carries the object along
    Ref<Object> lookTarget;        // the head turns to it
    float lookWeight = 1;
    Vec2 aim;           // pitch and yaw added to the trunk, degrees
    float legTurn = 0;  // yaw of the hips under a steady trunk, for walking sideways

    /// Adds the bones at rest below the object and returns them in the order of `Bone`. Call it once, when building.
    std::vector<Ref<Object>> rig(const Skeleton& skeleton);
    const Skeleton& skeleton() const { return skeleton_; }
    Object& bone(Bone which) const { return *bones_[which]; }
    Goal& goal(Limb limb) { return goals_[int(limb)]; }
    void setController(AnimatorControllerPtr controller);

    // Any name may be set; one that the controller does not use has no effect.
    void setFloat(std::string_view name, float value);
    /// Eases towards the value, arriving in about `dampTime` seconds when called every frame.
    void setFloat(std::string_view name, float value, float dampTime);
    void setBool(std::string_view name, bool value) { setFloat(name, value); }
    float getFloat(std::string_view name) const;
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }
    /// Plays the state of that name once, on whichever layer has it.
    void setTrigger(std::string_view name);
    /// Ends whatever a trigger started.
    void cancelTriggers();

    // These are about the base layer.
    /// Goes at once to the first state of that name whose conditions hold.
    void play(std::string_view state);
    bool isIn(std::string_view state) const;
    /// Lengths of the state's animation since it began; it runs on past 1.
    float normalisedTime() const { return base_.time; }
    void restart();
    /// In the world: how the body would move if its feet carried it.
    Vec3 rootVelocity() const;

    /// Takes the pose without a fade and without waiting for the frame, even asleep.
    void poseNow();

private:
    struct Parameter {
        std::string name;
        float value;
    };
    /// The two animations that a state is mixing.
    struct Mix {
        const Animation *first, *second;
        float share;
    };
    struct Track {
        const AnimatorState* state = nullptr;
        float time = 0;
        bool triggered = false;
        Posture shown, fadingFrom;
        float fadeLength = 0, fadeLeft = 0;  // seconds

        float fadeShare() const { return fadeLeft > 0 ? smoothStep(0, 1, fadeLeft / fadeLength) : 0; }
    };

    void onEnable() override { poseNow(); }
    void onAnimate() override;

    const Parameter* find(std::string_view name) const;
    bool holds(const AnimatorState& state) const;
    Mix mixOf(const AnimatorState& state) const;
    void enter(Track& track, const AnimatorState* state, bool triggered = false);
    void choose(Track& track, const std::vector<AnimatorState>& states, const AnimatorState* fallback);
    void chooseStates();
    void advance(Track& track, float seconds);
    bool dueForPose();

    Posture sample(const Track& track) const;
    void pose();
    void layUpperBody(Posture& posture);
    void turnTrunk(Posture& posture) const;
    void turnHead(Posture& posture) const;
    void holdGoal(Posture& posture, Limb limb) const;

    Skeleton skeleton_;
    PerBone<Ref<Object>> bones_;
    AnimatorControllerPtr controller_;
    std::vector<Parameter> parameters_;
    std::array<Goal, limbCount> goals_;
    Track base_, upperBody_;
    bool mustChoose_ = true;
    bool posed_ = false;
    int framesSincePose_ = 0;
};

/// Holds one limb of the animator at or above its object to `target` for as long as it is enabled.
class LimbIk : public Component {
public:
    Limb limb;
    Ref<Object> target;

    explicit LimbIk(Limb limb) : limb(limb) {}

private:
    void onFrame() override;
    void onDisable() override;
};

/// Gives its object's animator the float "Speed" from how fast the object moves over the ground, for bodies that
/// something else carries along, such as a navigation agent.
class Pedometer : public Component {
private:
    void onEnable() override { last_ = position(); }
    void onStart() override;
    void onFrame() override;

    Ref<Animator> animator_;
    Vec3 last_;
};

}  // namespace kerb
