// A person from the neck down.
#include "content/models/people/body_parts.h"
#include "content/models/people/stance.h"
#include "engine/anim/ragdoll.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "kits/layers.h"

namespace kerb::people {
namespace {

using enum Bone;

// addStrip works out where the trunk's flat front lies from this, so it has to match the count
// given to addTube.
constexpr int trunkSides = 10;
constexpr float detailedWithin = 22;  // metres; further off, a face is a few pixels
constexpr Colour leather = rgb(0x2a211d), brass = rgb(0xe8bf55), rubber = rgb(0xe9e6df), blood = rgb(0x6b1d1a);

bool hasJacket(const Look& look) { return look.top == Top::Jacket || look.top == Top::Bomber; }
bool hasLongSleeves(const Look& look) { return hasJacket(look) || look.top == Top::Sweater; }
// A vest leaves the arm bare, and a bomber's sleeves take the trim. Tee and uniform colour just
// the upper arm, because addArm uses skin from the elbow down when hasLongSleeves is false.
Colour sleeveColour(const Look& look) {
    return look.top == Top::Vest ? look.skin : look.top == Top::Bomber ? look.trimColour : look.topColour;
}

// Ten sections from the hips to the base of the neck. addTrunk's strips and distantMesh pick them
// by index, 2 being the hem and 7 the shoulders, so inserting one shifts the strips above it.
std::vector<Section> trunkSections(const Look& look) {
    const Colour top = look.topColour, legs = look.legsColour;
    const Colour hem = hasLongSleeves(look)                    ? top.shaded(0.62f)
                       : look.top == Top::Uniform || look.male ? leather
                                                               : legs;
    const auto either = [&](Vec2 man, Vec2 woman) { return look.male ? man : woman; };
    return {
        {0.84f, {0.1f, 0.07f}, {Hips}, legs},
        {0.9f, either({0.165f, 0.108f}, {0.172f, 0.115f}), {Hips}, legs, -0.008f},
        {0.985f, either({0.164f, 0.112f}, {0.162f, 0.11f}), {Hips}, hem, -0.004f},
        {1.025f, either({0.163f, 0.114f}, {0.148f, 0.102f}), {Hips, Spine, 0.2f}, top},
        {1.13f, either({0.158f, 0.112f}, {0.122f, 0.088f}), {Spine}, top, 0.004f},
        {1.23f, either({0.172f, 0.122f}, {0.138f, 0.1f}), {Spine, Chest, 0.6f}, top, 0.006f},
        {1.33f, either({0.19f, 0.132f}, {0.16f, 0.128f}), {Chest}, top, look.male ? 0.008f : 0.024f},
        {1.44f, either({0.2f, 0.112f}, {0.182f, 0.088f}), {Chest}, top},
        {1.49f, either({0.165f, 0.082f}, {0.145f, 0.064f}), {Chest}, top, -0.008f},
        {1.535f, {0.05f, 0.05f}, {Chest}, top, -0.004f},
    };
}

/// Lays a strip on the flat front (`face` 1) or back (-1) of the trunk, between two of its sections.
void addStrip(MeshBuilder& mesh, const std::vector<Section>& trunk, int from, int to, float face, Vec2 halfWidths,
              Colour colour) {
    mesh.paint(colour);
    for (int i = from; i <= to; ++i) {
        const Section& section = trunk[i];
        // face turns x over as well as z, a half turn about the trunk, so the same triangle order
        // still faces outwards on the back.
        const float x = face * lerp(halfWidths.x, halfWidths.y, inverseLerp(float(from), float(to), float(i)));
        // The middle of a facet lies closer in than its corners, by the cosine of half a step,
        // 0.951 for ten sides. A man's section 7 has a depth of 0.112, so the strip sits at 0.1065
        // plus 4 mm to clear the cloth.
        const float z = section.ahead + face * (section.radii.y * std::cos(pi / trunkSides) + 0.004f);
        const std::uint32_t first = bind(mesh, section.binding).vertex({x, section.height, z}, {0, 0.1f, face});
        mesh.vertex({-x, section.height, z}, {0, 0.1f, face});
        // Each section adds a vertex at either side, and the first has no earlier pair to join.
        // With pairs 0, 1 and 2, 3 the faces are 0, 2, 3 and 0, 3, 1.
        if (i == from) continue;
        mesh.face(first - 2, first, first + 1);
        mesh.face(first - 2, first + 1, first - 1);
    }
}

void addTrunk(MeshBuilder& mesh, const Look& look) {
    const std::vector<Section> trunk = trunkSections(look);
    addTube(mesh, trunk, trunkSides);
    const float neck = look.male ? 0.054f : 0.044f;
    // The neck runs from Chest to Head, so it stretches as the head turns, and its top at 1.62 is
    // hidden inside the skull, which starts at 1.545.
    addTube(mesh,
            {{1.49f, Vec2(neck + 0.004f), {Chest}, look.skin.shaded(0.9f)}, {1.62f, Vec2(neck), {Head}, look.skin}}, 6);

    if (hasJacket(look))
        addStrip(mesh, trunk, 2, 8, 1, {0.022f, 0.045f}, look.top == Top::Bomber ? rubber : look.trimColour);
    if (hasJacket(look) || look.top == Top::Uniform) {
        const Colour collar = look.topColour.shaded(0.62f);
        // The last section drops back to 1.53 and inwards, which turns the collar's rim over and
        // gives it an inside.
        addTube(mesh,
                {{1.49f, {0.1f, 0.088f}, {Chest}, collar, -0.012f},
                 {1.548f, {0.074f, 0.072f}, {Chest}, collar, -0.014f},
                 {1.53f, {0.04f, 0.04f}, {Chest}, collar}},
                8);
    } else {
        addStrip(mesh, trunk, 7, 8, 1, {0.004f, 0.05f}, look.skin);
    }
    if (look.top == Top::Bomber) {  // a lane's dashes down the back
        addStrip(mesh, trunk, 4, 5, -1, Vec2(0.022f), look.trimColour);
        addStrip(mesh, trunk, 6, 7, -1, Vec2(0.022f), look.trimColour);
    }
    // The stain below would cover these sections at the same 4 mm, so the undead go without the
    // band.
    if (look.top == Top::Tee && !look.undead) addStrip(mesh, trunk, 5, 6, 1, Vec2(0.05f), look.trimColour);
    if (look.undead) addStrip(mesh, trunk, 4, 7, 1, {0.008f, 0.05f}, blood);
    if (look.top == Top::Uniform) {
        addStrip(mesh, trunk, 4, 8, 1, {0.02f, 0.012f}, look.trimColour);
        bind(mesh, {Chest}).paint({brass, 0.8f}).disc({-0.095f, 1.37f, 0.122f}, {-0.4f, 0.2f, 1}, 0.026f, 5);
        bind(mesh, {Hips}).paint(leather).box({0.18f, 0.93f, 0}, {0.04f, 0.16f, 0.08f});
    }
}

void addArm(MeshBuilder& mesh, const Look& look, Bone upper, Bone forearm, Bone hand) {
    const bool longSleeves = hasLongSleeves(look);
    const Colour sleeve = sleeveColour(look), lower = longSleeves ? sleeve : look.skin;
    const Colour cuff = longSleeves ? look.topColour.shaded(0.62f) : look.skin;
    const Colour fist = look.hat == Hat::Helmet ? leather : look.skin;
    // Sleeves thicken the arm but not the hand, which has its own scale. A woman in long sleeves
    // comes to 0.8 * 1.1 = 0.88.
    const float girth = (look.male ? 1 : 0.8f) * (longSleeves ? 1.1f : 1), handSize = look.male ? 1 : 0.85f;
    // From the fingertips up, with the arm hanging. The share given to Chest grows from 0.1 to
    // 0.6, which eases the shoulder into the trunk. The last two heights scale with girth to keep
    // the shoulder round: at 1.1 they are 1.458 and 1.476, and the empty radii close the top.
    addTube(mesh,
            {{0.775f, Vec2(0.008f, 0.02f), {hand}, fist},
             {0.795f, Vec2(0.03f, 0.043f) * handSize, {hand}, fist},
             {0.855f, Vec2(0.028f, 0.046f) * handSize, {hand}, fist},
             {0.895f, Vec2(0.028f, 0.032f) * girth, {forearm, hand, 0.4f}, cuff},
             {0.93f, Vec2(0.034f, 0.037f) * girth, {forearm}, lower},
             {1.09f, Vec2(0.047f, 0.05f) * girth, {forearm}, lower},
             {1.155f, Vec2(0.045f, 0.05f) * girth, {forearm, upper, 0.5f}, lower},
             {1.27f, Vec2(0.054f, 0.06f) * girth, {upper}, sleeve},
             {1.41f, Vec2(0.062f, 0.068f) * girth, {upper, Chest, 0.1f}, sleeve},
             {1.425f + 0.03f * girth, Vec2(0.043f, 0.054f) * girth, {upper, Chest, 0.4f}, sleeve},
             {1.425f + 0.046f * girth, {}, {upper, Chest, 0.6f}, sleeve}},
            6);
    bind(mesh, {hand})
        .paint(fist)
        .cone({-0.006f, 0.87f, 0.025f}, {-0.016f, 0.812f, 0.058f * handSize}, 0.018f, 0.012f, 4);
}

void addShoe(MeshBuilder& mesh, const Look& look, Bone foot) {
    const float size = look.male ? 1 : 0.88f;
    // Six points from heel to toe and back, the heel at y and the rest at toeY. The outlines share
    // one order and count, so loft can join them point to point.
    const auto outline = [&](float y, float toeY, float toe, float width) {
        return MeshBuilder::Ring{{0.7f * width, y, -0.07f},   {width, toeY, 0.6f * toe},  {0.55f * width, toeY, toe},
                                 {-0.55f * width, toeY, toe}, {-width, toeY, 0.6f * toe}, {-0.7f * width, y, -0.07f}};
    };
    // welt serves both lofts, as the top of the sole and the foot of the upper, so no gap opens
    // between them.
    const auto tread = outline(0, 0, 0.2f * size, 0.056f * size),
               welt = outline(0.026f, 0.024f, 0.205f * size, 0.058f * size);
    bind(mesh, {foot})
        .paint(look.top == Top::Uniform || look.undead ? leather : rubber)
        .polygon(tread)
        .loft({tread, welt});
    mesh.paint(look.shoeColour)
        .loft({welt, outline(0.07f, 0.062f, 0.17f * size, 0.05f * size), outline(0.115f, 0.115f, 0.045f, 0.03f)});
}

void addLeg(MeshBuilder& mesh, const Look& look, Bone thigh, Bone shin, Bone foot) {
    const bool trousers = look.legs == Legs::Trousers;
    const Colour cloth = look.legsColour, calf = trousers ? cloth : look.skin;
    const float girth = (look.male ? 1 : 0.88f) * (trousers ? 1 : 0.88f);
    // A skirt is a wide leg of cloth on each thigh, which overlap and so never part in a stride.
    const Vec2 hem = look.legs == Legs::Skirt ? Vec2(0.13f, 0.13f)
                     : look.male              ? Vec2(0.078f, 0.086f)
                                              : Vec2(0.068f, 0.076f);
    // Bare legs step out to the hem within 2 mm, from 0.6 to 0.602, which gives shorts and skirts
    // a sharp edge; trousers widen gradually up to 0.68. Weights are shared between shin and thigh
    // at the knee, and pass to Hips at the top.
    addTube(mesh,
            {{0.085f, Vec2(0.048f, 0.054f) * girth * (trousers ? 1 : 0.8f), {shin, foot, 0.3f}, calf},
             {0.2f, Vec2(0.05f, 0.054f) * girth, {shin}, calf},
             {0.39f, Vec2(0.063f, 0.07f) * girth, {shin}, calf, -0.008f},
             {0.51f, Vec2(0.062f, 0.068f) * girth, {shin, thigh, 0.5f}, calf, 0.004f},
             {0.6f, trousers ? Vec2(0.07f, 0.078f) * girth : Vec2(0.062f, 0.068f), {thigh}, cloth, 0.004f},
             {trousers ? 0.68f : 0.602f, hem, {thigh}, cloth, 0.004f},
             {0.86f, {0.086f, 0.106f}, {thigh, Hips, 0.15f}, cloth},
             {0.98f, {0.062f, 0.08f}, {thigh, Hips, 0.7f}, cloth}},
            8);
    addShoe(mesh, look, foot);
}

/// The outline and the main colours of `personMesh`.
MeshPtr distantMesh(const Look& look) {
    MeshBuilder mesh;
    const std::vector<Section> trunk = trunkSections(look);
    const Colour crown = look.hat != Hat::None ? look.hatColour : look.hair == Hair::Bald ? look.skin : look.hairColour;
    // Four of the ten sections are enough for the outline. Knees, elbows and hips are bound with
    // the same shares as in personMesh, so the body bends alike when one skin gives way to the
    // other.
    addTube(mesh, {trunk[0], trunk[3], trunk[7], trunk[9]}, 6);
    addTube(mesh,
            {{1.52f, Vec2(0.06f), {Head}, look.skin},
             {1.7f, Vec2(0.125f), {Head}, crown},
             {1.79f, Vec2(0.11f), {Head}, crown},
             {1.82f, {}, {Head}, crown}},
            4);

    const Colour sleeve = sleeveColour(look), calf = look.legs == Legs::Trousers ? look.legsColour : look.skin;
    forBothLimbs(mesh, moves::humanSkeleton(), Limb::LeftHand, [&](Bone upper, Bone forearm, Bone hand) {
        addTube(mesh,
                {{0.78f, Vec2(0.04f), {hand}, hasLongSleeves(look) ? sleeve : look.skin},
                 {1.155f, Vec2(0.058f), {forearm, upper, 0.5f}, sleeve},
                 {1.46f, Vec2(0.07f), {upper, Chest, 0.4f}, sleeve}},
                4);
    });
    forBothLimbs(mesh, moves::humanSkeleton(), Limb::LeftFoot, [&](Bone thigh, Bone shin, Bone foot) {
        addTube(mesh,
                {{0, {0.07f, 0.17f}, {foot}, look.shoeColour, 0.06f},
                 {0.11f, Vec2(0.06f), {shin, foot, 0.3f}, calf},
                 {0.51f, Vec2(0.078f), {shin, thigh, 0.5f}, look.legsColour},
                 {0.98f, {0.11f, 0.13f}, {thigh, Hips, 0.7f}, look.legsColour}},
                4);
    });
    return mesh.build();
}

}  // namespace

MeshPtr personMesh(const Look& look) {
    MeshBuilder mesh;
    addTrunk(mesh, look);
    addHead(mesh, look);
    forBothLimbs(mesh, moves::humanSkeleton(), Limb::LeftHand, [&](auto... bones) { addArm(mesh, look, bones...); });
    forBothLimbs(mesh, moves::humanSkeleton(), Limb::LeftFoot, [&](auto... bones) { addLeg(mesh, look, bones...); });
    return mesh.build();
}

namespace {

const MeshPtr& nearSkin(const Look& look) {
    // The key is the name alone: two looks with one name get whichever mesh was made first. The
    // look is copied into the lambda, so the maker doesn't lean on the caller's.
    return resources::cached("People/" + look.name, [look] { return personMesh(look); });
}

const MeshPtr& distantSkin(const Look& look) {
    return resources::cached("People/Distant " + look.name, [look] { return distantMesh(look); });
}

}  // namespace

Animator& build(Object& root, const Look& look, AnimatorControllerPtr controller) {
    root.add<Ragdoll>().layer = layers::ragdoll;
    return addSkinnedBody(root, moves::humanSkeleton(), nearSkin(look), std::move(controller));
}

void addDistantSkin(Object& root, const Look& look, float seenWithin) {
    // Needs build to have run, since it takes the renderer made there.
    SkinnedMeshRenderer& skin = *root.getInChildren<SkinnedMeshRenderer>();
    auto& distant = skin.object().add<SkinnedMeshRenderer>(distantSkin(look));
    distant.bindLike(skin);
    // One skin ends where the other begins, so there is neither a gap nor a doubled body. With
    // seenWithin at 22 or less the distant skin has no range left, and the near one still shows up
    // to 22.
    skin.maxDistance = distant.minDistance = detailedWithin;
    distant.maxDistance = seenWithin;
}

void prepare(const Look& look) {
    // Called just to fill the cache; build and addDistantSkin then find these by name.
    nearSkin(look);
    distantSkin(look);
}

}  // namespace kerb::people
