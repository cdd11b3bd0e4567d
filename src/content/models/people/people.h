// What people and animals look like. Each is one skinned mesh on the one skeleton, standing on its root, facing +z.
#pragma once

#include "content/models/people/moves.h"
#include "engine/anim/animator.h"
#include "engine/core/colour.h"

namespace kerb::people {

enum class Hair { Bald, Short, Quiff, Bob, Long, Ponytail };
enum class Top { Vest, Tee, Sweater, Jacket, Bomber, Uniform };
enum class Legs { Trousers, Shorts, Skirt };
enum class Hat { None, Cap, Beanie, PeakedCap, Helmet };

struct Look {
    std::string name;  // equal names share a mesh
    bool male = true;
    Colour skin, hairColour, topColour, trimColour, legsColour, shoeColour, hatColour;
    Hair hair = Hair::Short;
    Top top = Top::Tee;
    Legs legs = Legs::Trousers;
    Hat hat = Hat::None;
    bool beard = false, sunglasses = false, undead = false;
};

/// The Violets wear it, and paint their vehicles in it.
inline constexpr Colour gangColour = rgb(0x8a3fd0);

Look hero();
Look tommy();
Look rosa();
Look dex();
// Any variant will do: the same number is the same person. Even citizens are men and odd ones women.
Look citizen(int variant);
Look officer(int variant = 0);
Look gangster(int variant = 0);
Look zombie(int variant = 0);
/// In leathers and a helmet.
Look rider(int variant = 0);

/// Gives `root` an `Animator` and a `Ragdoll`, and the children "Skin" (the `SkinnedMeshRenderer`) and "Hips".
Animator& build(Object& root, const Look& look, AnimatorControllerPtr controller = moves::person());

/// Makes the skins of someone wearing `look`, near and distant, while a scene is built, so that the first to step out
/// in it into a busy street costs the frame no more than the next.
void prepare(const Look& look);

/// Has someone who is already built drawn with a seventh of the triangles from across a street, and not at all beyond
/// `seenWithin` metres.
void addDistantSkin(Object& root, const Look& look, float seenWithin);

enum class Animal { Dog, Wolf, Boar };
/// The same without a ragdoll. Its gait follows its speed over the ground, and the bool "run" makes it eager.
Animator& build(Object& root, Animal animal);

}  // namespace kerb::people
