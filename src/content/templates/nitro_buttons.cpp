/*
 * Makes the nitro's buttons, ring gauges and air streaks, and hands the buttons and gauges to
 * `CarNitro` through its fields. The header's `holdForNitro` is what turns a press and a release
 * into calls on a nitro.
 */
#include "content/templates/nitro_buttons.h"

#include "content/sounds/car_sounds.h"
#include "content/templates/driving_buttons.h"
#include "engine/render/particles.h"
#include "openworld/vehicles/open_world_controls.h"
#include "vehicle/nitro.h"

namespace kerb {
namespace {

using namespace theme;

// A radial fill on an outline 9 thick makes a ring that can show a part of the full circle.
Image& addGauge(Object& button) {
    Image& gauge = shape(button, "Gauge", fill(), gem, fullyRound);
    gauge.outline = 9;
    gauge.fill = Image::Fill::Radial;
    return gauge;
}

}  // namespace

void fitNitroButton(CarNitro& nitro, Zavik_MobileButtons& controls) {
    nitro.nitro_button = addNitroButton(nitro.object()).object();
    nitro.nitrobtnimage = addGauge(*nitro.nitro_button);
    nitro.gas = controls.gasButton;
    nitro.Nitrosound = nitro.object().add<AudioSource>(carSounds::nitro(), 0.7f);
    nitro.Nitrosound->loop = true;
}

Object& addSpeedLines(Object& lens) {
    // Starts 14 ahead of the lens and faces back towards it. A streak covers 50 × 0.24 = 12 in its
    // life, so it fades out 2 short of the lens.
    Object& root = lens.addChild("Speed Lines", {0, 0, 14}, euler(0, 180, 0));
    auto& streaks = root.add<ParticleSystem>();
    streaks.followsObject = true;
    streaks.lit = false;
    streaks.rate = 240, streaks.coneAngle = 0, streaks.stretch = 0.06f;
    streaks.area = {16, 9, 0};
    streaks.lifetime = {0.24f}, streaks.speed = {50}, streaks.size = {0.05f, 0.09f};
    streaks.startColour = colours::white.withAlpha(0.1f), streaks.endColour = colours::white.withAlpha(0.9f);
    root.setActive(false);
    return root;
}

UiRect& addLeftNitroButton(CarNitro& nitro) {
    constexpr Place overArrows{anchor::bottomLeft, {thumbEdge, 380}, Vec2(140)};
    Object& button = holdButton(nitro.object(), "Left NOS", overArrows, "local_fire_department").object();
    nitro.nitro_button1 = button;
    nitro.nitrobtnimage1 = addGauge(button);
    return *button.get<UiRect>();
}

}  // namespace kerb
