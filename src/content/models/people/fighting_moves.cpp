// Fists and guns.
#include "content/models/people/repertoire.h"
#include "content/models/people/weapons.h"

namespace kerb::moves {
namespace {

// Left side leading, with the feet 0.44 apart from front to back. The blows start and end in this
// stance, so they join up with the guard state without a jump. Changing it also shifts the punches
// and kicks, which are built as changes to it.
const Stance guard{.hips = {0, 0.925f, 0},
                   .pelvis = {0, 25, 0},
                   .trunk = {10, 20, 0},
                   .head = {8, 0, 0},
                   .leftHand = {0.08f, 0, 0.3f},
                   .rightHand = {-0.06f, 0.02f, 0.24f},
                   .leftElbow = {-0.3f, -1, 0},
                   .rightElbow = {0.3f, -1, 0},
                   .leftFoot = {-0.14f, 0, 0.22f},
                   .rightFoot = {0.16f, 0, -0.22f},
                   .leftToes = {0, 10, 0},
                   .rightToes = {12, 35, 0}};

Stance jab() {
    Stance stance = guard;
    // The reach comes from the whole body: the hips move 9 cm forward and the trunk turns from 20
    // to 48 degrees, while the hand goes from 0.3 to 0.54 ahead.
    stance.hips += Vec3(0, -0.02f, 0.09f);
    stance.pelvis.y = 35, stance.trunk = {12, 48, -6};
    stance.leftHand = {0.09f, 0.06f, 0.54f}, stance.leftElbow = {-1, -0.5f, 0};
    return stance;
}

Stance straightRight() {
    Stance stance = guard;
    stance.hips += Vec3(-0.02f, -0.03f, 0.13f);
    // Pelvis and trunk turn the other way from the jab, from 25 to -15 and from 20 to -42, and the
    // right heel lifts to let them.
    stance.pelvis.y = -15, stance.trunk = {16, -42, 6};
    stance.leftHand = {0.1f, 0.02f, 0.2f};
    stance.rightHand = {-0.1f, 0.08f, 0.54f}, stance.rightElbow = {1, -0.4f, 0};
    stance.rightToes = {42, 5, 0};
    return stance;
}

/// `extension` is 0 with the knee drawn up and 1 with the leg straight.
Stance kick(float extension) {
    Stance stance = guard;
    // Set outright and not added to the guard, since the weight moves over the left foot. As the
    // leg straightens, the trunk tips back from 4 to -18 degrees to balance it, and halfway the
    // right foot is at a height of 0.77.
    stance.hips = {-0.06f, 0.93f, lerp(0.12f, 0.22f, extension)};
    stance.pelvis = {lerp(-8, -32, extension), -18, 0}, stance.trunk = {lerp(4, -18, extension), -8, 0};
    stance.rightHand = lerp(guard.rightHand, Vec3(0.2f, -0.36f, -0.2f), extension);
    stance.leftToes.y = -20;
    stance.rightFoot = lerp(Vec3(0.08f, 0.52f, 0.34f), Vec3(0.02f, 1.02f, 1.2f), extension);
    stance.rightToes = {lerp(20, -75, extension), 0, 0};
    return stance;
}

/// A body with the right hand on a gun's grip and the left on its fore-end, or at `leftPalm` in the gun's frame.
Posture holdingGun(const Stance& body, const Pose& gun, Vec3 leftPalm = weapons::foreEnd) {
    const Skeleton& skeleton = humanSkeleton();
    // The body is solved first, and then both arms are solved again to meet the gun. The gun's
    // pose therefore does not follow the trunk, and each caller has to place it to suit the
    // stance.
    Posture posture = body.solve();
    const auto hold = [&](Limb hand, const Pose& grip, Vec3 elbow) {
        // A grip says where the palm goes, but reach moves the wrist, so one is turned into the
        // other first.
        const Pose wrist = skeleton.endFor(hand, grip);
        skeleton.reach(posture, hand, wrist.position, elbow);
        skeleton.orient(posture, boneOf(hand, 2), wrist.rotation);
    };
    hold(Limb::RightHand, gun, {0.8f, -0.8f, -0.4f});
    // Multiplying by the gun's pose carries the left hand along when the gun moves or tilts.
    hold(Limb::LeftHand, gun * Pose{leftPalm, euler(-20, 40, 50)}, {-0.5f, -1, 0});
    return posture;
}

AnimationPtr gunAnimation(float seconds, Animation::Author author) {
    return std::make_shared<Animation>(seconds, Animation::Ending::Loops, std::move(author));
}

Posture lowered(float phase) {
    const float breath = wave(phase);
    return holdingGun({.trunk = {5 - breath, 16, 0}, .head = {2, 0, 0}},
                      {{0.11f, 1.15f + 0.004f * breath, 0.22f}, euler(16, -42, 0)});
}

// The same pose at every phase. The gun has no turn of its own, so it points straight ahead, and
// the head tilts to meet it.
Posture aiming(float) {
    return holdingGun({.pelvis = {0, 15, 0}, .trunk = {7, 38, 0}, .head = {9, 3, -9}}, {{0.15f, 1.39f, 0.24f}, {}});
}

/// The left hand takes the magazine out, fetches another from the belt and slaps it home.
Posture reloading(float phase) {
    // Rises to 1 by phase 1/6 and falls from 5/6, so the hand is on the fore-end at both ends of
    // the loop.
    const float atMagazine = smoothStep(0, 1, std::min(phase, 1 - phase) * 6);
    // Above 0 only between phases 0.23 and 0.73, and fully 1 from 0.43 to 0.53. This lies within
    // the time at the magazine, so the hand passes the magazine both on its way to the belt and on
    // its way back.
    const float atBelt = smoothStep(0, 1, (0.25f - std::abs(phase - 0.48f)) * 5);
    const Vec3 palm =
        lerp(lerp(weapons::foreEnd, Vec3(0, -0.08f, 0.13f), atMagazine), Vec3(-0.28f, -0.2f, -0.1f), atBelt);
    return holdingGun({.trunk = {7, 16, 0}, .head = {22, -5, 0}}, {{0.12f, 1.2f, 0.25f}, euler(-22, -30, -15)}, palm);
}

}  // namespace

Stance fightingStance() { return guard; }

States blowStates() {
    // Key times are shares of the length, so 0.38 of the jab's 0.4 seconds is about 0.15 seconds.
    // Two keys with the same stance hold it for a moment at full reach.
    const auto blow = [](std::string name, float seconds, std::vector<Keyframe> keys) {
        return state(std::move(name), once(seconds, std::move(keys)), {}, 0.07f);
    };
    Stance wound = guard;
    // Turns the trunk further away first, from 20 to 38 degrees, so that the cross has a longer
    // swing.
    wound.trunk.y = 38;
    // The downward claw starts from the straight right to keep its forward weight and turned
    // trunk. Both hands are then replaced.
    Stance clawsUp = guard, clawsDown = straightRight();
    clawsUp.trunk = {-8, 25, 0}, clawsUp.leftHand = {-0.1f, 0.25f, 0.3f}, clawsUp.rightHand = {0.15f, 0.42f, 0.05f};
    clawsDown.trunk.x = 30, clawsDown.leftHand = {0.05f, -0.15f, 0.48f}, clawsDown.rightHand = {-0.15f, -0.15f, 0.48f};
    return {blow("Jab", 0.4f, {{0, guard}, {0.38f, jab()}, {0.5f, jab()}, {1, guard}}),
            blow("Cross", 0.46f,
                 {{0, guard}, {0.12f, wound}, {0.42f, straightRight()}, {0.55f, straightRight()}, {1, guard}}),
            blow("Kick", 0.68f,
                 {{0, guard}, {0.24f, kick(0)}, {0.42f, kick(1)}, {0.52f, kick(1)}, {0.72f, kick(0)}, {1, guard}}),
            blow("Claw", 0.9f, {{0, guard}, {0.35f, clawsUp}, {0.55f, clawsDown}, {1, guard}})};
}

States gunStates() {
    // Aiming and shooting share one animation, so the arms hold the same pose in both.
    const AnimationPtr aim = gunAnimation(1, aiming);
    return {state("Reloading", gunAnimation(1.9f, reloading), {{"Reloading"}}),
            state("Aiming", aim, {{"Aiming"}}, 0.12f), state("Shooting", aim, {{"Shoot"}}, 0.12f),
            state("Armed", gunAnimation(2.8f, lowered), {{"Armed"}}, 0.25f)};
}

AnimatorState guardState() { return state("Guard", holding(guard, 1), {{"Guard"}}); }

AnimatorState flinchState() {
    const Stance struck{.trunk = {-17, -14, 5},
                        .head = {-28, -22, 8},
                        .leftHand = {-0.14f, -0.28f, 0.26f},
                        .rightHand = {0.12f, -0.24f, 0.28f}};
    Stance doubled = struck;
    doubled.trunk = {12, 5, 0}, doubled.head = {18, 0, 0};
    // The first key is already the struck stance, as a blow has no build-up for the one it hits.
    // It holds for about 0.11 seconds, and then the body folds forward from -17 to 12 degrees.
    return state("Hit", once(0.36f, {{0, struck}, {0.3f, struck}, {1, doubled}}), {}, 0.06f);
}

}  // namespace kerb::moves
