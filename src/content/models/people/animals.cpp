// Four-legged bodies and their gaits. All are modelled at the size of the dog, and then scaled.
#include "content/models/people/body_parts.h"
#include "content/models/people/gaits.h"
#include "engine/scene/resources.h"

namespace kerb::people {
namespace {

using enum Bone;

// Proportions are given at the dog's size. `size` has to reach the mesh, the skeleton, the height
// of the hips and the gait speeds alike, or they stop fitting each other.
struct Breed {
    std::string name;
    float size;   // times the dog
    float girth;  // of the trunk and neck
    Colour coat, saddle, belly;
    float snout, ears, tail;  // lengths at the dog's size
    bool tusks = false, collar = false;
};

// The name also forms the cache keys in build, so two breeds must not share one.
Breed breedOf(Animal animal) {
    switch (animal) {
        case Animal::Wolf:
            return {"Wolf", 1.7f, 1.05f, rgb(0x7d828a), rgb(0x464a52), rgb(0xdcdad4), 0.15f, 0.1f, 0.34f};
        case Animal::Boar:
            return {"Boar", 1.6f, 1.6f, rgb(0x5a4232), rgb(0x33261f), rgb(0x80634e), 0.17f, 0.07f, 0.12f, true};
        default: return {"Dog", 1, 1, rgb(0xc98a42), rgb(0x4a3222), rgb(0xf0dcb8), 0.12f, 0.1f, 0.27f, false, true};
    }
}

// Shared by the skeleton and the mesh, so that moving a joint moves the flesh modelled around it.
constexpr float backHeight = 0.46f, hindLegs = -0.25f, forelegs = 0.21f, legSpread = 0.075f, pawHeight = 0.04f;
constexpr Vec3 neckBase(0, 0.5f, 0.26f), tailBase(0, 0.51f, -0.33f);

Skeleton skeletonOf(float size) {
    Skeleton skeleton;
    skeleton.joints[Hips] = {0, backHeight, hindLegs};
    skeleton.joints[Spine] = {0, backHeight, -0.08f};
    skeleton.joints[Chest] = {0, backHeight, 0.08f};
    skeleton.joints[Head] = neckBase;
    skeleton.joints[Tail] = tailBase;
    for (int i = 0; i < limbCount; ++i) {
        const auto limb = Limb(i);
        for (int joint = 0; joint < 3; ++joint) {
            // The three joints of a leg lie straight below one another, at heights of 0.46, 0.25
            // and 0.04.
            skeleton.joints[boneOf(limb, joint)] = {isLeft(limb) ? -legSpread : legSpread,
                                                    std::array{backHeight, 0.25f, pawHeight}[joint],
                                                    isArm(limb) ? forelegs : hindLegs};
        }
    }
    // Scaling comes last, so that everything above can be written at the dog's size. For the wolf
    // the paw joint rises from 0.04 to 0.068.
    for (Vec3& joint : skeleton.joints) joint *= size;
    return skeleton;
}

void addTrunk(MeshBuilder& mesh, const Breed& breed) {
    // Lying down, so that a section's height runs from tail to nose and its `ahead` downwards.
    const MeshBuilder::Frame lying =
        mesh.at({0, backHeight, 0}, euler(90, 0, 0), {breed.girth, 1, lerp(1, breed.girth, 0.7f)});
    // The empty radii at both ends draw the tube to a point, which closes it without caps.
    addTube(mesh,
            {{-0.37f, {}, {Hips}, breed.coat},
             {-0.32f, {0.08f, 0.08f}, {Hips}, breed.coat},
             {-0.22f, {0.1f, 0.1f}, {Hips}, breed.saddle},
             {-0.08f, {0.09f, 0.092f}, {Hips, Spine, 0.6f}, breed.saddle},
             {0.1f, {0.115f, 0.135f}, {Spine, Chest, 0.6f}, breed.coat, 0.025f},
             {0.25f, {0.108f, 0.13f}, {Chest}, breed.belly, 0.015f},
             {0.335f, {0.05f, 0.07f}, {Chest}, breed.belly},
             {0.345f, {}, {Chest}, breed.belly}},
            8);
}

void addAnimalHead(MeshBuilder& mesh, const Breed& breed) {
    // A boar carries its head level with the base of its neck, the others above it.
    const Vec3 skull = neckBase + (breed.tusks ? Vec3(0, 0, 0.16f) : Vec3(0, 0.15f, 0.12f));
    const Vec3 nose = skull + Vec3(0, -0.035f, 0.05f + breed.snout);
    const float wide = lerp(1, breed.girth, 0.6f);
    // The bone stays set for the rest of the head, and the coat colour carries over to the skull.
    // The neck starts a little behind and below its joint, inside the trunk, which hides the join.
    bind(mesh, {Head})
        .paint(breed.coat)
        .cone(neckBase - Vec3(0, 0.03f, 0.03f), skull, 0.095f * breed.girth, 0.062f * wide, 8);
    mesh.ellipsoid(skull, Vec3(0.078f, 0.074f, 0.088f) * wide);
    mesh.paint(breed.belly).cone(skull - Vec3(0, 0.02f, -0.03f), nose, 0.052f * wide, 0.03f * wide, 6);
    mesh.paint({rgb(0x1c1816), 0.5f}).ellipsoid(nose + Vec3(0, 0.012f, 0), Vec3(0.02f * wide), 5);
    // At a radius of 0.087 the collar stands just proud of the neck, which is about 0.08 there. It
    // ignores girth, so a stouter breed with a collar would need a wider one.
    if (breed.collar)
        mesh.paint(rgb(0xd8432e)).cylinder(lerp(neckBase, skull, 0.35f), lerp(neckBase, skull, 0.5f), 0.087f, 8);
    mesh.bothSides([&] {
        const Vec3 ear = skull + Vec3(0.045f, 0.045f, -0.015f) * wide;
        mesh.paint({rgb(0x1c1816), 0.8f}).ellipsoid(skull + Vec3(0.04f, 0.026f, 0.064f) * wide, Vec3(0.013f), 4);
        mesh.paint(breed.saddle).cone(ear, ear + Vec3(0.02f, breed.ears, 0), 0.035f, 0, 4, Shading::Flat);
        if (breed.tusks)
            mesh.paint(rgb(0xf4eedc))
                .cone(nose - Vec3(-0.04f, 0.02f, 0.05f), nose + Vec3(0.075f, 0.08f, 0), 0.014f, 0, 4);
    });
}

MeshPtr animalMesh(const Breed& breed) {
    MeshBuilder mesh;
    {
        // Scales everything drawn in this block, so the parts inside use the dog's measures and
        // skeletonOf(1). Passing the breed's size there as well would scale the legs twice.
        const MeshBuilder::Frame sized = mesh.at({}, {}, Vec3(breed.size));
        addTrunk(mesh, breed);
        addAnimalHead(mesh, breed);
        const Vec3 brush = tailBase + Vec3(0, 0.02f, -0.55f * breed.tail);
        // The tail thickens up to `brush`, 55 percent of the way along, and the next cone starts
        // there with the same radius before narrowing to its tip.
        bind(mesh, {Tail}).paint(breed.saddle).cone(tailBase + Vec3(0, 0, 0.03f), brush, 0.02f, 0.13f * breed.tail, 5);
        mesh.paint(breed.belly).cone(brush, tailBase + Vec3(0, 0.07f, -breed.tail), 0.13f * breed.tail, 0, 5);
        for (const Limb pair : {Limb::LeftHand, Limb::LeftFoot}) {
            const float haunch = (isArm(pair) ? 0.062f : 0.085f) * lerp(1, breed.girth, 0.5f);
            forBothLimbs(mesh, skeletonOf(1), pair, [&](Bone upper, Bone lower, Bone paw) {
                // Sections at the joints are shared between two bones, so that the skin bends
                // there instead of tearing. The top ends at 0.53, above the joint at 0.46, so that
                // leg and trunk overlap.
                addTube(mesh,
                        {{0.02f, Vec2(0.024f), {paw, lower, 0.5f}, breed.belly},
                         {0.13f, Vec2(0.023f, 0.026f), {lower}, breed.coat},
                         {0.25f, Vec2(0.031f, 0.038f), {lower, upper, 0.5f}, breed.coat},
                         {0.42f, Vec2(0.05f, haunch), {upper}, breed.coat},
                         {0.53f, {}, {upper}, breed.coat}},
                        6);
                bind(mesh, {paw}).paint(breed.belly).ellipsoid({0, 0.022f, 0.016f}, {0.031f, 0.024f, 0.046f}, 5);
            });
        }
    }
    return mesh.build();
}

struct AnimalGait {
    moves::Stride stride;
    std::array<float, limbCount> beats;  // the phase of each leg
    float flex;                          // degrees by which the back coils and stretches
};

// With a speed of 0, postureAt leaves the feet where the skeleton has them and does not ask the
// stride.
constexpr AnimalGait standing{{0, 0.9f, 1, 0.5f, 0, 0}, {}, 0};
// The first and fourth legs step together, and the second and third half a cycle away from them:
// diagonal pairs.
constexpr AnimalGait trot{{1.6f, 0.5f, 0.45f, 0.5f, 0.07f, 35}, {0.5f, 0, 0, 0.5f}, 0};
constexpr AnimalGait gallop{{7, 0.38f, 0.18f, 0.48f, 0.15f, 70}, {0.55f, 0.45f, 0.08f, 0}, 11};

/// Worked out at the dog's size.
Posture postureAt(const AnimalGait& gait, float phase, float wag) {
    const Skeleton skeleton = skeletonOf(1);
    // Lowering the hips leaves the legs slightly bent, so that a paw has some slack to reach ahead
    // and behind. A moving animal crouches more because its strides are longer.
    const float coil = gait.flex * moves::wave(phase + 0.15f), crouch = gait.stride.speed > 0 ? 0.04f : 0.012f;
    Posture posture{.hips = skeleton.joints[Hips] + Vec3(0, 0.002f * coil - crouch, 0)};
    skeleton.orient(posture, Hips, euler(-coil, 0, 0));
    skeleton.orient(posture, Spine, euler(coil / 2, 0, 0));
    skeleton.orient(posture, Chest, euler(coil, 0, 0));
    skeleton.orient(posture, Head, euler(3 * gait.stride.speed + 2 * moves::wave(2 * phase), 0, 0));
    // `wag` sets both the pitch and the sideways swing, and speed takes from the pitch: 24 at rest
    // becomes 10 at a gallop of 7.
    skeleton.orient(posture, Tail, euler(wag - 2 * gait.stride.speed, wag * moves::wave(2 * phase), 0));
    for (int i = 0; i < limbCount; ++i) {
        const Bone paw = boneOf(Limb(i), 2);
        const moves::Stride::Foot foot =
            gait.stride.speed > 0 ? gait.stride.footAt(phase + gait.beats[i]) : moves::Stride::Foot{};
        // The legs come after the trunk because they are solved on the posture built so far. The
        // last argument chooses the side to which the middle joint bends.
        skeleton.reach(posture, Limb(i), skeleton.joints[paw] + foot.sole, isArm(Limb(i)) ? axis::forward : axis::back);
        // A landing foot has a negative pitch, the heel strike of a person. It is cut to 0 here,
        // so that a paw lands level.
        skeleton.orient(posture, paw, euler(std::max(foot.pitch, 0.f), 0, 0));
    }
    return posture;
}

AnimatorState roaming(float size, float wag, std::vector<AnimatorState::Condition> when = {}) {
    AnimatorState state{.name = "Grounded", .blendBy = "Speed", .when = std::move(when)};
    for (const AnimalGait* gait : {&standing, &trot, &gallop}) {
        // Captured by value, since the animation outlives this loop. The pointer to the gait stays
        // good because the gaits are constants of the file.
        const auto author = [=](float phase) {
            Posture posture = postureAt(*gait, phase, wag);
            // The hips are a position and must grow with the animal, while turns are the same at
            // any size.
            posture.hips *= size;
            return posture;
        };
        state.points.push_back({std::make_shared<Animation>(gait->stride.seconds, Animation::Ending::Loops, author),
                                gait->stride.speed * size});
    }
    return state;
}

}  // namespace

Animator& build(Object& root, Animal animal) {
    const Breed breed = breedOf(animal);
    const MeshPtr& mesh = resources::cached("Animals/" + breed.name, [breed] { return animalMesh(breed); });
    const AnimatorControllerPtr& controller = resources::cached("Moves/" + breed.name, [breed] {
        // A collar marks the tame animal, which wags more at ease. In the state for "run" the wag
        // is 38 for each breed.
        const float wag = breed.collar ? 24 : 5;
        return std::make_shared<const AnimatorController>(
            AnimatorController{{roaming(breed.size, 38, {{"run"}}), roaming(breed.size, wag)}});
    });
    root.add<Pedometer>();
    return addSkinnedBody(root, skeletonOf(breed.size), mesh, controller);
}

}  // namespace kerb::people
