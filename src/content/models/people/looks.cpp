// The cast's wardrobe.
#include "content/models/people/people.h"
#include "engine/core/random.h"

namespace kerb::people {
namespace {

// Numbers are wrapped to these counts and names are made from them, so they limit how many meshes
// a busy street needs. rider has one livery for each of its six, so extraCount can't grow alone.
constexpr int citizenCount = 24, extraCount = 6;  // different people of a kind

// anyone wraps a number round the skins and tops, and some of the named cast index these tables
// directly, so reordering or lengthening one recolours people who already exist.
constexpr Colour skins[] = {rgb(0xf2c9a6), rgb(0xe3b08a), rgb(0xc98f66), rgb(0xa06b48), rgb(0x74492f)};
constexpr Colour hairs[] = {rgb(0x221a16), rgb(0x3d2a1c), rgb(0x6b4226), rgb(0xd1a85a), rgb(0x9a4420), rgb(0xb4b2ae)};
constexpr Colour tops[] = {rgb(0xf0ede4), rgb(0x3f8fd4), rgb(0xe8b83a), rgb(0x4aa373), rgb(0xe0788c), rgb(0x8263b8),
                           rgb(0x2fa8a8), rgb(0xee8a45), rgb(0x66707e), rgb(0xa9cde8), rgb(0x98384a)};
constexpr Colour legwear[] = {rgb(0x3b5680), rgb(0x2b2f38), rgb(0xb8a27a), rgb(0x6688b0), rgb(0x5a6148), rgb(0x6e6a70)};
constexpr Colour shoes[] = {rgb(0xf0eee8), rgb(0x2a2a2e), rgb(0x6b4428), rgb(0xc04438)};
constexpr Colour black = rgb(0x23252b), white = rgb(0xf2efe6);

// In C++ a negative number leaves a negative remainder, so the count is added before a second %.
// With 24, -1 gives 23 and 26 gives 2.
int wrapped(int variant, int count) { return (variant % count + count) % count; }

/// Someone off the street, the same for the same kind and number.
Look anyone(std::string_view kind, int number, bool male, int seed) {
    // The seed fixes the run of draws, so a draw added, removed or moved changes those after it.
    // Kinds pass seeds 1 to 4, and the factor 31 keeps their runs apart.
    Random random(seed + 31 * number);
    Look look{.name = fmt::format("{} {}", kind, number), .male = male};
    look.skin = skins[number % std::size(skins)];
    look.hairColour = look.skin.r < 0.7f ? hairs[0] : random.pick(hairs);
    look.topColour = tops[number % std::size(tops)];
    // The first top is nearly the same as white, so its trim is tops[1] instead. Number 11 wraps
    // to that top; 3 gets black and 4 white.
    look.trimColour = number % std::size(tops) == 0 ? tops[1] : number % 3 == 0 ? black : white;
    look.legsColour = random.pick(legwear), look.shoeColour = random.pick(shoes), look.hatColour = random.pick(tops);
    look.top = random.pick(std::array{Top::Tee, Top::Tee, Top::Sweater, Top::Jacket, Top::Vest});
    look.hair = random.pick(male ? std::array{Hair::Short, Hair::Short, Hair::Quiff, Hair::Bald}
                                 : std::array{Hair::Bob, Hair::Long, Hair::Long, Hair::Ponytail});
    if (random.chance(male ? 0.2f : 0.5f)) look.legs = male ? Legs::Shorts : Legs::Skirt;
    // Women are never given Short above, so this cap goes to men alone, and other hair makes no
    // draw for it.
    if (look.hair == Hair::Short && random.chance(0.4f)) look.hat = Hat::Cap;
    look.beard = male && random.chance(0.35f);
    look.sunglasses = random.chance(0.15f);
    return look;
}

}  // namespace

Look hero() {
    return {.name = "Hero",
            .skin = rgb(0xdfa77e),
            .hairColour = rgb(0x33231a),
            .topColour = rgb(0xd8432e),
            .trimColour = rgb(0xf3e6c8),
            .legsColour = rgb(0x34496e),
            .shoeColour = rgb(0x2b2d34),
            .hair = Hair::Quiff,
            .top = Top::Bomber};
}

Look tommy() {
    return {.name = "Tommy",
            .skin = skins[3],
            .hairColour = hairs[0],
            .topColour = rgb(0xf08a24),
            .trimColour = white,
            .legsColour = rgb(0xe07a1c),
            .shoeColour = white,
            .hatColour = rgb(0x2c6a58),
            .top = Top::Jacket,
            .hat = Hat::Beanie,
            .beard = true};
}

Look rosa() {
    return {.name = "Rosa",
            .male = false,
            .skin = skins[2],
            .hairColour = hairs[1],
            .topColour = tops[6],
            .trimColour = white,
            .legsColour = legwear[1],
            .shoeColour = shoes[3],
            .hair = Hair::Ponytail,
            .top = Top::Jacket};
}

Look dex() {
    return {.name = "Dex",
            .skin = skins[0],
            .hairColour = hairs[4],
            .topColour = legwear[4],
            .trimColour = tops[2],
            .legsColour = legwear[2],
            .shoeColour = shoes[2],
            .hatColour = tops[2],
            .top = Top::Bomber,
            .hat = Hat::Cap,
            .beard = true};
}

Look citizen(int variant) {
    // The count is even, so wrapping keeps odd numbers odd: 25 becomes 1 and -1 becomes 23, both
    // women.
    const int number = wrapped(variant, citizenCount);
    return anyone("Citizen", number, number % 2 == 0, 1);
}

Look officer(int variant) {
    Look look = anyone("Officer", wrapped(variant, extraCount), true, 2);
    look.top = Top::Uniform, look.legs = Legs::Trousers, look.hair = Hair::Short, look.hat = Hat::PeakedCap;
    look.topColour = rgb(0x4f7fc4);
    look.trimColour = look.legsColour = look.hatColour = rgb(0x1f2b48);
    look.shoeColour = black;
    // Taken from the raw variant, yet the same for all who share a name, because extraCount is
    // even: 8 wraps to 2, and both wear them.
    look.sunglasses = variant % 2 == 0;
    return look;
}

Look gangster(int variant) {
    const int number = wrapped(variant, extraCount);
    Look look = anyone("Gangster", number, true, 3);
    // Thirds choose the outfit and halves the glasses, so six numbers give six pairings: 0 and 3
    // share jacket and beanie, but of the two just 0 wears glasses.
    look.top = std::array{Top::Jacket, Top::Vest, Top::Bomber}[number % 3];
    look.hat = std::array{Hat::Beanie, Hat::Cap, Hat::None}[number % 3];
    look.hair = look.hat == Hat::None ? Hair::Bald : Hair::Short;
    look.legs = Legs::Trousers;
    look.topColour = look.top == Top::Vest ? white : black;
    look.trimColour = look.hatColour = gangColour;
    look.sunglasses = number % 2 == 0, look.beard = number % 3 != 0;
    return look;
}

Look zombie(int variant) {
    const int number = wrapped(variant, extraCount);
    const Colour grime = rgb(0x4c4a3c);
    Look look = anyone("Zombie", number, number % 3 != 2, 4);
    // Without the conversion to float this would be an integer division, and 0 for all six. Number
    // 5 comes to 5/6, so the second colour is approached but not reached.
    look.skin = lerp(rgb(0x8fb078), rgb(0x9aa8a0), float(number) / extraCount);
    look.topColour = lerp(look.topColour, grime, 0.6f), look.legsColour = lerp(look.legsColour, grime, 0.5f);
    look.shoeColour = look.trimColour = grime;
    look.hat = Hat::None;
    look.sunglasses = look.beard = false;
    look.undead = true;
    return look;
}

Look rider(int variant) {
    const int number = wrapped(variant, extraCount);
    const Colour livery = std::array{tops[1], rgb(0xd8432e), tops[2], tops[3], tops[5], tops[7]}[number];
    // The helmet, gloved fists and long sleeves leave the neck as the place where skin is still
    // drawn, so black there passes for part of the suit.
    return {.name = fmt::format("Rider {}", number),
            .skin = black,
            .topColour = livery,
            .trimColour = rgb(0x3a3e48),
            .legsColour = black,
            .shoeColour = livery,
            .hatColour = livery,
            .top = Top::Bomber,
            .hat = Hat::Helmet};
}

}  // namespace kerb::people
