// Sitting in and on vehicles, and getting there. Whoever gets in moves the root, from the door to the seat.
#include "content/models/people/moves.h"
#include "content/models/people/repertoire.h"

namespace kerb::moves {
namespace {

/// `steering` runs from -1 to 1.
Stance atTheWheel(float steering = 0) {
    return {.hips = {0, carHipHeight, 0},
            .pelvis = {-24, 0, 0},
            .trunk = {-13, 0, -3 * steering},
            .head = {0, 14 * steering, 0},
            .leftHand = {0.03f, -0.12f + 0.1f * steering, 0.46f},
            .rightHand = {-0.03f, -0.12f - 0.1f * steering, 0.46f},
            .leftFoot = {-0.14f, carHipHeight - 0.16f, 0.76f},
            .rightFoot = {0.12f, carHipHeight - 0.16f, 0.76f},
            .leftToes = {-45, -6, 0},
            .rightToes = {-45, 6, 0}};
}

/// `lean` runs from -1 to 1; `tuck` is 0 upright and 1 over the tank.
Stance inTheSaddle(float tuck, float lean = 0) {
    return {.hips = {0.05f * lean, saddleHipHeight, 0},
            .pelvis = {lerp(4, 26, tuck), 0, -4 * lean},
            .trunk = {lerp(14, 52, tuck), 6 * lean, -12 * lean},
            .head = {4, 12 * lean, 0},
            .leftHand = {-0.1f, -0.27f, 0.38f},
            .rightHand = {0.1f, -0.27f, 0.38f},
            .leftFoot = {-0.27f, saddleHipHeight - 0.58f, 0.1f},
            .rightFoot = {0.27f, saddleHipHeight - 0.58f, 0.1f},
            .leftToes = {8, -22, 0},
            .rightToes = {8, 22, 0}};
}

const Stance atTheHandle{
    .pelvis = {0, 15, 0}, .trunk = {14, 25, 0}, .head = {15, 35, 0}, .rightHand = {0.25f, -0.36f, 0.3f}};
const Stance doorPulled{.hips = {-0.05f, 0.95f, -0.04f},
                        .pelvis = {0, 10, 0},
                        .trunk = {4, 8, 4},
                        .head = {10, 40, 0},
                        .rightHand = {-0.1f, -0.28f, 0.4f}};
/// Turned to the doorway and bent, with the left leg trailing clear of the open door.
const Stance stooping{.hips = {0.04f, 0.76f, 0},
                      .pelvis = {14, 40, 0},
                      .trunk = {52, 42, 0},
                      .head = {25, 50, 0},
                      .leftHand = {0.26f, -0.3f, 0.16f},
                      .rightHand = {0.3f, -0.3f, 0.12f},
                      .leftFoot = {-0.14f, 0, -0.08f},
                      .rightFoot = {0.36f, 0.26f, 0.32f},
                      .leftToes = {0, 35, 0},
                      .rightToes = {-10, 35, 0}};
/// Half through the door, with the right leg in.
const Stance ducking{.hips = {0, 0.55f, 0.12f},
                     .pelvis = {10, 16, 0},
                     .trunk = {40, 20, -16},
                     .head = {35, 20, 0},
                     .leftHand = {0.1f, -0.2f, 0.3f},
                     .rightHand = {0.1f, -0.2f, 0.4f},
                     .leftFoot = {-0.3f, 0.12f, 0.22f},
                     .rightFoot = {0.12f, 0.3f, 0.65f},
                     .leftToes = {0, 15, 0},
                     .rightToes = {-20, 10, 0}};
/// The right leg swings over the saddle.
const Stance legOver{.hips = {0, 0.97f, -0.04f},
                     .pelvis = {30, 0, 22},
                     .trunk = {42, 10, 0},
                     .head = {12, 10, 0},
                     .leftHand = {0.08f, -0.25f, 0.4f},
                     .rightHand = {0.2f, -0.25f, 0.36f},
                     .leftFoot = {-0.24f, 0.04f, 0.02f},
                     .rightFoot = {0.5f, 0.78f, -0.45f},
                     .rightToes = {50, 50, 0}};

Stance reachingForTheDoor() {
    Stance stance = atTheWheel();
    stance.trunk = {-2, -18, 14}, stance.head = {5, -45, 0};
    stance.leftHand = {-0.42f, -0.16f, 0.28f};
    return stance;
}

Stance onTheSill() {
    return {.hips = {0, carHipHeight, 0},
            .pelvis = {0, 25, 0},
            .leftFoot = {0.45f, carHipHeight - 0.5f, 0.3f},
            .rightFoot = {0.55f, carHipHeight - 0.5f, 0.05f},
            .leftToes = {0, 70, 0},
            .rightToes = {0, 85, 0}};
}

/// Seated states last half a second, since no one may get out before they have played once.
AnimationPtr seated(const Stance& stance) { return once(0.5f, {{0, stance}, {1, stance}}); }

/// Stopped on a motorbike, holding it up with the left foot on ground `ground` above the root.
Stance footDown(float ground) {
    Stance stance = inTheSaddle(0.7f);
    stance.hips.x -= 0.03f;
    stance.leftFoot = {-0.34f, ground, 0.14f};
    stance.leftToes = {0, -18, 0};
    return stance;
}

/// The states called `name`, one for each value of `status` from 1.
void addSteps(States& states, std::string name, std::vector<AnimatorState::Condition> when, std::string status,
              std::vector<AnimationPtr> steps) {
    for (int i = 0; i < std::ssize(steps); ++i) {
        states.push_back(state(name, steps[i], when, 0.12f));
        states.back().when.push_back({status, i + 1});
    }
    states.back().exitTime = 0.6f;  // the last step outlasts its parameter, for its time is read until half way
}

}  // namespace

States vehicleStates() {
    const Stance standing, driving = atTheWheel(), riding = inTheSaddle(0.35f);
    // As the rider on a bike at a stop has it, on ground as far below as the bikes' saddles have it on average.
    const Stance astride = footDown(0.01f);
    const auto mounting = [&](const Stance& swing, const Stance& seated) {
        return once(0.6f, {{0, standing}, {0.45f, swing}, {1, seated}});
    };
    const auto dismounting = [&](const Stance& swing, const Stance& seated) {
        return once(0.6f, {{0, seated}, {0.45f, swing}, {1, standing}});
    };

    States states{state("Window", holding(onTheSill()), {{"Window"}})};
    addSteps(
        states, "Drive Car", {{"DriveCar"}}, "CarStatus",
        {once(0.45f, {{0, standing}, {0.55f, atTheHandle}, {1, doorPulled}}),
         once(0.7f, {{0, doorPulled}, {0.33f, stooping}, {0.62f, ducking}, {0.72f, ducking}, {1, driving}}),
         once(0.4f, {{0, driving}, {0.5f, reachingForTheDoor()}, {1, driving}}), seated(driving),
         once(0.8f, {{0, driving}, {0.2f, reachingForTheDoor()}, {0.4f, ducking}, {0.68f, stooping}, {1, standing}}),
         once(0.6f, {{0, doorPulled}, {0.3f, atTheHandle}, {0.7f, standing}})});
    addSteps(states, "Drive Car", {{"DriveQuad"}}, "CarStatus",
             {mounting(legOver, riding), seated(riding), seated(riding), seated(riding), dismounting(legOver, riding),
              seated(standing)});  // a quad has no door, so it is mounted while the door would open
    const Stance otherLegOver = legOver.mirrored();
    addSteps(states, "Drive Bike", {{"DriveBike"}, {"FromRight"}}, "BikeStatus",
             {mounting(otherLegOver, astride), seated(astride), dismounting(otherLegOver, astride)});
    addSteps(states, "Drive Bike", {{"DriveBike"}}, "BikeStatus",
             {mounting(legOver, astride), seated(astride), dismounting(legOver, astride)});
    return states;
}

States driverStates() {
    Stance reversing = atTheWheel(), shifting = atTheWheel(), bracing = atTheWheel();
    reversing.trunk.y = 25, reversing.head = {0, 100, 0};
    shifting.head.x = 6, shifting.rightHand = {0.08f, -0.38f, 0.3f};
    bracing.trunk.x = 8, bracing.head.x = 25;

    // Out and a little back, which leaves the door to whoever wants the car.
    const AnimationPtr leaving =
        once(1, {{0, reachingForTheDoor()}, {0.4f, ducking}, {0.85f, {.trunk = {0, 20, 0}, .head = {0, 50, 0}}}},
             {-1.9f, 0, -0.5f});
    AnimatorState gettingOut = state("Getting out", leaving, {{"Getout"}});
    gettingOut.next = "Fleeing";
    return {gettingOut,
            state("Danger", holding(bracing), {{"Danger"}}, 0.08f),
            state("Reversing", holding(reversing), {{"Reversing"}}, 0.3f),
            state("Shifting", holding(shifting), {{"Shifting"}}),
            {.name = "Driving",
             .points = {{holding(atTheWheel(-1)), -1}, {holding(atTheWheel(1)), 1}},
             .blendBy = "Steering"}};
}

AnimatorState passengerState(bool pillion) {
    Stance stance = pillion ? inTheSaddle(0.1f) : atTheWheel();
    stance.leftHand = {0.03f, -0.38f, 0.3f}, stance.rightHand = {-0.03f, -0.38f, 0.3f};
    return state("Seated", holding(stance));
}

States riderStates(float saddleHeight) {
    const auto leaning = [](std::string parameter, std::vector<AnimatorState::Condition> when = {}) {
        return AnimatorState{.name = "Riding",
                             .points = {{holding(inTheSaddle(0.7f, -1)), -1}, {holding(inTheSaddle(0.7f, 1)), 1}},
                             .blendBy = std::move(parameter),
                             .when = std::move(when)};
    };
    Stance risen = inTheSaddle(0.8f);
    risen.hips += Vec3(0, 0.12f, 0.05f);
    // At a stop the bike stands by itself, but nobody would believe it without a foot down.
    const Stance halted = footDown(saddleHipHeight - saddleHeight);
    return {state("Flying", holding(risen), {{"grounded", 0}}, 0.3f),
            state("Halted", holding(halted), {{"grounded", 1}, {"speed", 0}}, 0.35f), leaning("Right", {{"Right", -1}}),
            leaning("Right", {{"Right", 1}}), leaning("right")};
}

}  // namespace kerb::moves
