// The emotes, talking, and the throw of a ball.
#include "content/models/people/repertoire.h"

namespace kerb::moves {
namespace {

/// Points at the sky and then across to the floor, hand on hip; each half of the cycle is for one arm.
Stance disco(float phase) {
    // The arm goes up and down four times a cycle, which makes two points at the sky for each
    // side. At phase 0 it is down, and at 0.125 it is fully up.
    const float up = (1 - wave(4 * phase + 0.25f)) / 2, sway = wave(4 * phase + 0.25f);
    const Stance stance{
        .hips = {-0.07f * sway, 0.91f + 0.025f * wave(8 * phase + 0.25f), 0},
        .pelvis = {0, 0, -7 * sway},
        .trunk = {lerp(12, -5, up), lerp(-22, 12, up), 6 * sway},
        .head = {lerp(20, -22, up), lerp(-25, 30, up), 0},
        .leftHand = {0.0f, -0.38f, 0.05f},
        .rightHand = lerp(Vec3(-0.26f, -0.4f, 0.24f), Vec3(0.3f, 0.44f, 0.1f), up) + Vec3(0, 0, up * (1 - up)),
        .leftElbow = {-1, 0, -0.3f},
        .rightElbow = {1, -0.6f, -0.2f},
        .leftFoot = {-0.24f, 0, 0},
        .rightFoot = {0.24f, 0, 0},
        .leftToes = {0, -20, 0},
        .rightToes = {25 * (1 - up), 20, 0}};
    // Only the right arm's dance is written out, and the mirrored stance gives the left's. The
    // change-over is centred on phases 0 and 0.5, where `up` is 0, so the sides swap while the arm
    // is low.
    return stance.towards(stance.mirrored(), smoothStep(0, 1, 0.5f - 2 * wave(phase)));
}

/// Jumps for joy, punching the air.
Stance cheer(float phase) {
    // The positive half of the wave is the jump and the negative half the crouch. The arms run
    // 0.05 of a cycle early, so they lead the body up.
    const float spring = wave(phase), air = std::max(spring, 0.f), up = (1 + wave(phase + 0.05f)) / 2;
    const Vec3 hand = lerp(Vec3(0.1f, 0.04f, 0.24f), Vec3(0.2f, 0.49f, 0.06f), up);
    // The hips rise by 0.24 but sink by only 0.15, from 1.19 at the top to 0.8 at the bottom. The
    // feet leave the ground only in the positive half.
    return {.hips = {0, 0.95f + (spring > 0 ? 0.24f : 0.15f) * spring, 0},
            .trunk = {-9 * spring + 4, 0, 0},
            .head = {-16 * spring, 0, 0},
            .leftHand = hand * Vec3(-1, 1, 1),
            .rightHand = hand,
            .leftElbow = {-1, -0.8f, 0.3f},
            .rightElbow = {1, -0.8f, 0.3f},
            .leftFoot = {-0.16f, 0.2f * air, 0},
            .rightFoot = {0.16f, 0.2f * air, 0},
            .leftToes = {40 * air, -12, 0},
            .rightToes = {40 * air, 12, 0}};
}

/// Twists low on the balls of the feet, with the arms swinging against the hips.
Stance twist(float phase) {
    // Four twists fit into one slow dip, in which the hips sink from 0.93 to 0.72 at mid-cycle and
    // come back in time for the loop.
    const float turn = wave(4 * phase), low = (1 - wave(phase + 0.25f)) / 2;
    return {.hips = {0.04f * turn, lerp(0.93f, 0.72f, low), -0.08f * low},
            .pelvis = {12 * low, 32 * turn, 0},
            .trunk = {8 + 14 * low, -20 * turn, 0},
            .head = {0, 0, 7 * turn},
            .leftHand = {-0.14f - 0.14f * turn, -0.22f, 0.26f - 0.08f * turn},
            .rightHand = {0.14f - 0.14f * turn, -0.22f, 0.26f + 0.08f * turn},
            .leftFoot = {-0.16f, 0, 0.06f},
            .rightFoot = {0.16f, 0, -0.06f},
            .leftToes = {18, 30 * turn, 0},
            .rightToes = {18, 30 * turn, 0}};
}

/// Makes a point with one hand and then the other, nodding.
Stance talk(float phase) {
    // Each wave runs a whole number of times per cycle, so the loop has no jump. `lead` raises one
    // hand by 0.1 as it lowers the other, and `beat` moves both together.
    const float lead = wave(phase), beat = 0.035f * wave(5 * phase);
    return {.trunk = {2, 6 * lead, 0},
            .head = {4 * wave(5 * phase), -6 * lead, 4 * wave(2 * phase)},
            .leftHand = {-0.12f, -0.32f + 0.1f * lead + beat, 0.24f + 0.07f * lead},
            .rightHand = {0.12f, -0.32f - 0.1f * lead + beat, 0.24f - 0.07f * lead}};
}

Stance telephone(float phase) {
    // Keeps the gestures of the left hand from talk and puts the right to the ear. The head turns
    // a third as far, 2 degrees in place of 6, to stay by the phone.
    Stance stance = talk(phase);
    stance.head.y /= 3;
    stance.rightHand = {-0.05f, 0.07f, 0.1f};
    stance.rightElbow = {0.4f, -1, 0.6f};
    return stance;
}

AnimatorState emote(std::string name, float seconds, int repeats, Stance (*stance)(float)) {
    // `seconds` is the length of the whole emote, not of one cycle: 12.1 seconds in 5 repeats
    // gives cycles of 2.42.
    AnimatorState dance = state(std::move(name), looping(seconds / float(repeats), stance), {}, 0.3f);
    // Counted in cycles, so the state runs for the full `seconds`.
    dance.exitTime = float(repeats);
    return dance;
}

}  // namespace

States emoteStates() {
    return {emote("Emote_1", 15.33f, 4, disco), emote("Emote_2", 8.23f, 11, cheer), emote("Emote_3", 12.1f, 5, twist)};
}

States talkStates() {
    return {state("Talk", looping(3.2f, talk), {{"Talk"}}), state("OnPhone", looping(3.6f, telephone), {{"OnPhone"}})};
}

AnimatorState throwState() {
    const Stance drawn{.trunk = {-8, 42, 6},
                       .leftHand = {0.02f, -0.05f, 0.45f},
                       .rightHand = {0.14f, 0.26f, -0.26f},
                       .rightElbow = {1, -0.6f, 0}};
    const Stance released{.trunk = {12, -25, 0},
                          .leftHand = {-0.1f, -0.38f, -0.05f},
                          .rightHand = {0, 0.3f, 0.42f},
                          .rightElbow = {1, -0.4f, 0}};
    const Stance followed{
        .trunk = {20, -35, 0}, .leftHand = {-0.1f, -0.42f, -0.15f}, .rightHand = {-0.2f, -0.3f, 0.36f}};
    // Starts from the default stance. The draw takes half of the second, while the hand goes from
    // 0.26 behind to 0.42 ahead in the next fifth, which gives the throw its snap.
    return state("ballthrow", once(1, {{0, {}}, {0.5f, drawn}, {0.7f, released}, {0.9f, followed}}));
}

}  // namespace kerb::moves
