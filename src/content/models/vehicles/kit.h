// What the vehicle builders share: the parts they draw into and the finishes they draw with.
#pragma once

#include <map>

#include "content/models/vehicles/design.h"
#include "content/models/vehicles/skin.h"

namespace kerb::fleet {

/// How finely a model is drawn.
enum class Grain { Coarse, Medium, Fine };

enum class Part {
    Shell,
    Glass,
    Door,
    DoorGlass,
    Steering,
    MainRotor,
    TailRotor,
    HeadLamps,
    BrakeLamps,
    ReverseLamps,
    LeftIndicators,
    RightIndicators,
    RedBeacon,
    BlueBeacon,
};

namespace finish {
constexpr Finish fixed(Colour colour, float gloss = 0) { return {colour, gloss, 0, false}; }

inline constexpr Finish paint{colours::white, 0.5f}, shadedPaint{colours::white.shaded(0.55f), 0.3f};
inline constexpr Finish black = fixed(rgb(0x0d0e11)), plastic = fixed(rgb(0x272a30), 0.15f);
inline constexpr Finish piano = fixed(rgb(0x121419), 0.7f), rubber = fixed(rgb(0x1e1f23), 0.05f);
inline constexpr Finish chrome = fixed(rgb(0xbcc4cf), 1), steel = fixed(rgb(0x7b828d), 0.5f);
inline constexpr Finish glass = fixed(rgb(0x1b2c3e), 1), clearGlass = fixed(rgb(0x101d2c, 0.62f), 1);
inline constexpr Finish lining = fixed(rgb(0x34363d)), leather = fixed(rgb(0xa9744a), 0.15f);
inline constexpr Finish plate = fixed(rgb(0xf2efdf), 0.2f);
}  // namespace finish

/// A vehicle's parts while they are drawn, all in the model's frame.
struct Kit {
    const Design& design;
    const Chassis& chassis;
    Grain grain;
    std::string registration;  // on the number plates
    bool seeThrough = false;   // its glass
    std::map<Part, MeshBuilder> parts{};
    std::map<Part, Pose> pivots{};  // of the parts that turn
    std::vector<Vec3> hubs{};
    Points points{};

    MeshBuilder& shell() { return parts[Part::Shell]; }
    bool fine() const { return grain == Grain::Fine; }
    bool coarse() const { return grain == Grain::Coarse; }
    template <class T> T pick(T ifCoarse, T ifMedium, T ifFine) const {
        return fine() ? ifFine : coarse() ? ifCoarse : ifMedium;
    }
    Finish accent() const { return finish::fixed(design.accent, finish::paint.gloss); }

    /// A pane that is clear or dark, as `seeThrough` says.
    void addGlass(const Skin& pane, bool inDoor = false);
    /// A lens in the shell, and over it the same lens lit.
    void addLamp(Part lamp, const Skin& lens);
    /// The same for a lens on the right and its mirror image; `RightIndicators` gets its `LeftIndicators`.
    void addLampPair(Part lamp, const Skin& rightLens);
    /// A pair of small free-standing lamps.
    void addLampPair(Part lamp, Vec3 rightCentre, Vec3 size);
    /// An open pipe that ends at `tip`.
    void addExhaust(Vec3 from, Vec3 tip, float radius);
    void addFourHubs();
};

/// A wheel about x, with its rim on the right or on both faces.
MeshPtr drawWheel(Rim rim, float radius, float width, Grain grain, bool twoFaced);

void drawCar(Kit& kit);
void drawFormulaCar(Kit& kit);
void drawMotorbike(Kit& kit);
void drawQuad(Kit& kit);
void drawHelicopter(Kit& kit);

}  // namespace kerb::fleet
