// The layout of the dials and their drawer of switches.
#include "content/templates/driving_controls.h"
#include "content/theme/theme.h"
#include "vehicle/dashboard.h"

namespace kerb {
namespace {

using namespace theme;
using Inputs = Zavik_DashboardInputs_Mivo;
using ButtonType = Zavik_UIDashboardButton_Mivo::ButtonType;

// Used with a minus sign for the speedometer and a plus sign for the rev counter, which keeps the
// two symmetrical.
constexpr float dialsApart = 300;  // from the middle, which is left to the car
constexpr float dialsUp = bannerStrip.y + 8;
constexpr float largeDial = 210, smallDial = 96;

// How a dial is marked out. For example {-150, 300, 6, 50} runs from -150 to 150 degrees with a
// mark at every 50 degrees, numbered 0, 50, 100 and so on up to 300.
struct Scale {
    float from, sweep;  // degrees clockwise from straight up
    int divisions;
    int step = 0;  // what each division adds to its number; 0 leaves the numbers out
};

struct Dial {
    Object& face;
    Object& needle;
};

// Draws a round dial and returns its face and the needle to be turned. The ring and the marks also
// go into `tint.huds`, the list of parts that share the adjustable colour; the numbers, needle and
// cap stay out of it and keep their own colours.
Dial addDial(Zavik_DashboardColors_Mivo& tint, const std::string& name, Vec2 offset, float side, Scale scale) {
    Object& face =
        shape(tint.object(), name, {anchor::bottom, offset, Vec2(side)}, surface.withAlpha(0.7f), fullyRound).object();
    Image& ring = shape(face, "Ring", fill(), text.withAlpha(0.6f), fullyRound);
    ring.outline = 3;
    tint.huds.push_back(ring);

    // An arm turned about the middle of the face, so that what hangs on it needs no trigonometry.
    // Scale angles run clockwise while a positive turn about z runs anticlockwise, hence the minus
    // sign.
    const auto turned = [&](std::string part, float angle) -> Object& {
        Object& arm = group(face, std::move(part));
        arm.setLocalAngles({0, 0, -angle});
        return arm;
    };
    // Both ends of the scale get a mark, so there is one more mark than there are divisions.
    // `divisions` must not be 0, as the angle is divided by it.
    for (int division = 0; division <= scale.divisions; ++division) {
        const float angle = scale.from + scale.sweep * float(division) / float(scale.divisions);
        tint.huds.push_back(shape(turned("Tick", angle), "Mark", {anchor::top, {0, -6}, {4, side / 16}}, text, 0));
        if (scale.step == 0) continue;
        // Numbers are placed by sine and cosine and not on a turned arm, since they would tilt
        // with the arm. With angles counted clockwise from the top, the sine gives x and the
        // cosine gives y: 90 degrees lands at the right.
        const Vec2 spot = Vec2(std::sin(radians(angle)), std::cos(radians(angle))) * side * 0.32f;
        label(face, std::to_string(division * scale.step), {anchor::centre, spot, {48, 26}}, Text::Caption).size = 20;
    }

    // The needle sits inside a group already turned to the start of the scale, so its own angle is
    // 0 at a reading of 0 and whatever turns it need not know `scale.from`.
    Object& needle = group(turned("Zero", scale.from), "Needle");
    // The blade reaches from 0.05 of the side behind the pivot to 0.41 beyond it, which leaves a
    // short tail and keeps the tip inside the rim at 0.5.
    shape(needle, "Blade", {anchor::centre, {0, side * 0.18f}, {5, side * 0.46f}}, accent, 2);
    shape(face, "Cap", {.size = Vec2(side / 10)}, text, fullyRound);
    return {face, needle};
}

void addDials(Inputs& inputs, Zavik_DashboardColors_Mivo& tint) {
    // 300 units over 300 degrees, so one degree stands for one unit of speed.
    const Dial speed = addDial(tint, "Speedometer", {-dialsApart, dialsUp}, largeDial, {-150, 300, 6, 50});
    // The sweep is derived from `rpmPerDegree` so that the marks follow that constant. Eight
    // divisions over 8000 rpm make a division 1000 rpm, and the numbers 0 to 8 count thousands.
    const Dial revs =
        addDial(tint, "Rev Counter", {dialsApart, dialsUp}, largeDial, {-80, 8000 / Inputs::rpmPerDegree, 8, 1});
    inputs.KMHNeedle = speed.needle;
    inputs.RPMNeedle = revs.needle;

    // A small dial above the large ones, without numbers because its step stays 0. Its face starts
    // inactive, which hides its needle and name too; `gauge` is handed out so that it can be shown
    // for a car that needs it.
    const auto addSmall = [&](const std::string& name, float x, Ref<Object>& gauge, Ref<Object>& needle) {
        const Dial dial =
            addDial(tint, name + " Gauge", {x, dialsUp + largeDial + 8}, smallDial, {-135, Inputs::smallGaugeSweep, 4});
        label(dial.face, name, {anchor::bottom, {0, 10}, {56, 20}}, Text::Caption).size = 16;
        dial.face.setActive(false);
        gauge = dial.face;
        needle = dial.needle;
    };
    addSmall("Turbo", -dialsApart - 40, inputs.turboGauge, inputs.BoostNeedle);
    addSmall("N2O", dialsApart + 40, inputs.NOSGauge, inputs.NoSNeedle);

    auto& lamps = inputs.object().add<DashboardLamps>();
    lamps.gear = label(revs.face, "1", {anchor::bottom, {0, 14}, {60, 66}}, Text::Readout);
    lamps.gear->object().name = "Gear";
    // Lamps are placed from the middle of their dial and start inactive, so one is lit by
    // activating its object.
    const auto addLamp = [](const Dial& dial, const std::string& name, const char* sign, Vec2 offset,
                            Colour colour) -> Object& {
        Object& lamp =
            picture(dial.face, name + " Lamp", {anchor::centre, offset, Vec2(30)}, icon(sign), colour).object();
        lamp.setActive(false);
        return lamp;
    };
    lamps.ABS = addLamp(revs, "ABS", "error_outline", {-74, -24}, accent);
    lamps.ESP = addLamp(revs, "ESP", "warning", {74, -24}, accent);
    lamps.park = addLamp(revs, "Park", "local_parking", {-48, -58}, bad);
    lamps.headlights = addLamp(revs, "Headlights", "flare", {48, -58}, gem);
    lamps.leftIndicator = addLamp(speed, "Left Signal", "arrow_back", {-30, 0}, good);
    lamps.rightIndicator = addLamp(speed, "Right Signal", "arrow_forward", {30, 0}, good);
}

struct Switch {
    ButtonType type;
    const char *name, *sign;
};

// The order here is the order in the grid, which is five wide: ignition, lights and signals, then
// driving aids and slow motion, then gears and detail. The fifteen entries fill three rows
// exactly, and a sixteenth would need a taller drawer.
constexpr Switch switches[] = {
    {ButtonType::Start, "Ignition", "power_settings_new"},
    {ButtonType::Headlights, "Lights", "flare"},
    {ButtonType::LeftIndicator, "Signal left", "arrow_back"},
    {ButtonType::HazardLights, "Hazards", "warning"},
    {ButtonType::RightIndicator, "Signal right", "arrow_forward"},
    {ButtonType::ABS, "ABS", "error_outline"},
    {ButtonType::ESP, "ESP", "gesture"},
    {ButtonType::TCS, "TCS", "donut_large"},
    {ButtonType::SH, "Helper", "alt_route"},
    {ButtonType::SlowMo, "Slow-mo", "slow_motion_video"},
    {ButtonType::GearDown, "Gear down", "remove"},
    {ButtonType::GearUp, "Gear up", "add"},
    {ButtonType::Low, "Low detail", "brightness_low"},
    {ButtonType::Med, "Mid detail", "brightness_medium"},
    {ButtonType::High, "Top detail", "brightness_high"},
};

void addDrawer(Zavik_DashboardColors_Mivo& tint) {
    // Five columns and three rows of cells with the gaps between them. The drawer is one touch
    // target taller than the grid, for the colour sliders along its bottom.
    constexpr float cell = touchTarget, gap = 8, padding = 14, width = 5 * cell + 4 * gap, rows = 3 * cell + 2 * gap;
    constexpr Vec2 corner{48, 484};  // above the steering controls
    const Place place{anchor::bottomLeft, corner + Vec2(touchTarget + gap, 0),
                      Vec2(width, rows + touchTarget) + 2 * padding};
    Object& drawer = panel(tint.object(), "Switches", place).object();
    drawer.setActive(false);
    // The button is a sibling of the drawer and not its child; inside it, the button would vanish
    // with the closed drawer and could not open it again.
    iconButton(tint.object(), "Dashboard", {anchor::bottomLeft, corner, Vec2(touchTarget)}, "tune")
        .clicked.add(drawer, [&drawer] { drawer.setActive(!drawer.activeSelf()); });

    Object& grid = stack(drawer, "Grid", {anchor::top, {0, -padding}, {width, rows}}, 5, gap);
    for (const Switch& entry : switches) {
        Button& button = blankButton(grid, entry.name, {.size = Vec2(cell)});
        button.image = picture(button.object(), "Icon", {anchor::top, {0, -12}, Vec2(54)}, icon(entry.sign));
        label(button.object(), entry.name, {anchor::bottom, {0, 8}, {cell - 6, 28}}, Text::Caption).size = 20;
        button.clicked.add(button.object().add<Zavik_UIDashboardButton_Mivo>(entry.type),
                           &Zavik_UIDashboardButton_Mivo::OnClicked);
    }

    // Columns -1, 0 and 1 put three sliders side by side, each a third of the width, centred on
    // the drawer.
    const auto addChannel = [&](std::string name, float column, Colour colour) -> Slider& {
        Slider& channel =
            slider(drawer, std::move(name), {anchor::bottom, {column * width / 3, 6}, {width / 3, touchTarget}});
        channel.fill->colour = colour;
        return channel;
    };
    tint.hudColor_R = addChannel("Dial red", -1, bad);
    tint.hudColor_G = addChannel("Dial green", 0, good);
    tint.hudColor_B = addChannel("Dial blue", 1, gem);
}

}  // namespace

// Both components share one object. The colour component has to exist before the dials, which
// register their parts with it, and the drawer then gives it its three sliders.
Zavik_DashboardInputs_Mivo& addDashboard(Object& parent) {
    Object& root = group(parent, "Instruments");
    auto& inputs = root.add<Inputs>();
    auto& tint = root.add<Zavik_DashboardColors_Mivo>();
    addDials(inputs, tint);
    addDrawer(tint);
    return inputs;
}

}  // namespace kerb
