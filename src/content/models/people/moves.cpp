/*
 * Builds the animator controllers for people on foot, zombies, drivers, passengers and riders,
 * each made once and then shared by name. Those who walk rest on one locomotion state, which a
 * manner can bend into raised hands, a covered head or a shamble by altering the stance at each
 * phase of the gait. Such states are joined with lists of others, for vehicles, blows, guns or
 * talk, to make a controller. The name is the whole cache key, so it has to tell apart whatever
 * the maker captures.
 */
#include "content/models/people/moves.h"

#include "content/models/people/gaits.h"
#include "content/models/people/repertoire.h"
#include "engine/scene/resources.h"

namespace kerb::moves {
namespace {

States joined(std::initializer_list<States> lists) {
    States all;
    for (const States& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

AnimatorControllerPtr shared(std::string_view name, const std::function<AnimatorController()>& make) {
    return resources::cached(fmt::format("Moves/{}", name),
                             [make] { return std::make_shared<const AnimatorController>(make()); });
}

AnimatorState grounded(const Manner& manner = {}, std::vector<AnimatorState::Condition> when = {}) {
    return {.name = "Grounded", .points = locomotion(manner), .blendBy = "Speed", .when = std::move(when)};
}

/// Stands with one foot forward and the knees soft for as long as the parameter is set.
AnimatorState braced(std::string parameter) {
    AnimatorState state = grounded({}, {{std::move(parameter)}});
    // Only the point at speed 0 is swapped, so walking and running keep their gaits. Relies on
    // locomotion giving a point at exactly 0.
    std::ranges::find(state.points, 0.f, &AnimatorState::Point::value)->animation = holding(fightingStance());
    return state;
}

/// From the leap, through the top, to reaching for the ground.
States airStates() {
    const Stance leaping{.trunk = {6, 8, 0},
                         .leftHand = {-0.12f, -0.33f, -0.25f},
                         .rightHand = {0.03f, -0.02f, 0.34f},
                         .leftFoot = {-0.1f, 0.4f, 0.2f},
                         .rightFoot = {0.1f, 0.04f, -0.28f},
                         .leftToes = {25, 0, 0},
                         .rightToes = {55, 0, 0}};
    const Stance falling{.trunk = {9, 0, 0},
                         .head = {12, 0, 0},
                         .leftHand = {-0.36f, -0.2f, 0.1f},
                         .rightHand = {0.36f, -0.16f, 0.14f},
                         .leftFoot = {-0.13f, 0.1f, 0.16f},
                         .rightFoot = {0.13f, 0.17f, -0.12f},
                         .leftToes = {10, -6, 0},
                         .rightToes = {30, 6, 0}};
    const Stance crouching{.hips = {0, 0.76f, -0.08f},
                           .pelvis = {15, 0, 0},
                           .trunk = {26, 0, 0},
                           .head = {10, 0, 0},
                           .leftHand = {-0.16f, -0.4f, 0.16f},
                           .rightHand = {0.16f, -0.4f, 0.16f}};
    // Jump blends the two poses, from leaping at 2 to falling at -4. Land keys the crouch twice,
    // at 0 and 0.25, to hold it before the rise to the default stance; with one key the body would
    // start up at once.
    return {{.name = "Airborne",
             .points = {{holding(falling), -4}, {holding(leaping), 2}},
             .blendBy = "Jump",
             .when = {{"OnGround", 0}},
             .fade = 0.12f},
            state("Land", once(0.32f, {{0, crouching}, {0.25f, crouching}, {1, {}}}), {}, 0.07f)};
}

void raiseHands(Stance& stance, float phase) {
    const float tremble = 0.006f * wave(8 * phase);
    stance.hips.y -= 0.03f;
    stance.trunk.x -= 5, stance.head.x += 8;
    stance.leftHand = {-0.2f + tremble, 0.27f, 0.13f}, stance.rightHand = {0.2f + tremble, 0.27f, 0.13f};
    stance.leftElbow = {-1, -1, 0.3f}, stance.rightElbow = {1, -1, 0.3f};
}

// The hands cross the midline and bob in opposite directions. Assigning them replaces the gait's
// arm swing, while the trunk and head add to the gait.
void coverHead(Stance& stance, float phase) {
    stance.trunk.x += 8, stance.head.x += 14;
    stance.leftHand = {0.02f, 0.27f + 0.04f * wave(phase), 0.17f};
    stance.rightHand = {-0.02f, 0.27f - 0.04f * wave(phase), 0.17f};
    stance.leftElbow = {-1, -0.4f, 0.7f}, stance.rightElbow = {1, -0.4f, 0.7f};
}

States frightStates() {
    return {grounded({}, {{"BackToNormal"}}), grounded(raiseHands, {{"HandsUp"}}), grounded(coverHead, {{"Run"}})};
}

/// `reach` is how far each arm, left and right, is held out.
AnimatorController zombie(Vec2 reach, float stoop, float loll) {
    const Manner shambling = [=](Stance& stance, float phase) {
        const float lurch = wave(phase);
        stance.hips.y -= 0.025f;
        stance.trunk += Vec3(stoop, 0, 7 * lurch + loll / 3);
        // The head follows the lurch 0.15 of phase late, so it lolls behind the trunk.
        stance.head += Vec3(stoop / 2, 0, loll + 6 * wave(phase - 0.15f));
        // At reach 0 an arm hangs and swings with the lurch; at 1 it is held out ahead. The
        // stooping zombie's left, at 0.45, comes to y -0.32 and z 0.23 when lurch is 0.
        stance.leftHand = lerp(Vec3(-0.08f, -0.53f, 0.1f * lurch), Vec3(0.02f, -0.06f + 0.06f * lurch, 0.51f), reach.x);
        stance.rightHand = lerp(Vec3(0.08f, -0.53f, -0.1f * lurch), Vec3(-0.02f, -0.1f - 0.06f * lurch, 0.5f), reach.y);
        stance.rightFoot.y *= 0.3f;  // it drags one leg
        stance.rightToes.y -= 22;
    };
    return {joined({blowStates(), {grounded(shambling)}}), {flinchState()}};
}

}  // namespace

AnimatorControllerPtr person() {
    return shared("Person", [] {
        return AnimatorController{joined({vehicleStates(),
                                          airStates(),
                                          frightStates(),
                                          blowStates(),
                                          emoteStates(),
                                          {braced("Aiming"), braced("Shoot"), braced("Guard"), grounded()}}),
                                  joined({gunStates(), talkStates(), {flinchState(), guardState(), throwState()}})};
    });
}

AnimatorControllerPtr wanderer() {
    return shared("Wanderer", [] {
        AnimatorState strolling = grounded();
        strolling.blendBy = "Forward";
        // Drops the backward gaits and those faster than a run, which must leave standing, walk
        // and run in that order: the next line indexes by it to put walk at 0.75 and run at 1.
        std::erase_if(strolling.points,
                      [](const auto& point) { return point.value < 0 || point.value > run.stride.speed; });
        strolling.points[1].value = 0.75f, strolling.points[2].value = 1;
        return AnimatorController{{strolling}};
    });
}

std::vector<AnimatorControllerPtr> zombies() {
    return {shared("Reaching zombie", [] { return zombie({1, 1}, 8, 14); }),
            shared("Limping zombie", [] { return zombie({0, 1}, 14, -24); }),
            shared("Stooping zombie", [] { return zombie({0.45f, 0.3f}, 30, 8); })};
}

AnimatorControllerPtr driver() {
    return shared("Driver", [] {
        AnimatorState fleeing = grounded(coverHead);
        // Still blends by "Speed", which moves the body once the driver is out.
        fleeing.name = "Fleeing";
        return AnimatorController{joined({{fleeing}, driverStates()})};
    });
}

AnimatorControllerPtr passenger(bool pillion) {
    return shared(pillion ? "Pillion" : "Passenger",
                  [pillion] { return AnimatorController{{passengerState(pillion)}}; });
}

AnimatorControllerPtr rider(float saddleHeight) {
    // Two decimals decide who shares: saddles at 0.851 and 0.854 both get the controller made for
    // whichever came first, a few millimetres off.
    return shared(fmt::format("Rider {:.2f}", saddleHeight),
                  [saddleHeight] { return AnimatorController{riderStates(saddleHeight)}; });
}

}  // namespace kerb::moves
