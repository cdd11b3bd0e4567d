#include "content/templates/nitro_buttons.h"

#include "content/sounds/car_sounds.h"
#include "content/templates/driving_buttons.h"
#include "openworld/vehicles/open_world_controls.h"
#include "vehicle/nitro.h"

namespace kerb {
namespace {

using namespace theme;

Image& addGauge(Object& button) {
    Image& gauge = shape(button, "Gauge", fill(), gem, fullyRound);
    gauge.outline = 9;
    gauge.fill = Image::Fill::Radial;
    return gauge;
}

}  // namespace

void fitNitroButton(CarNitro& nitro, Zavik_MobileButtons& controls) {
    nitro.nitro_button = addNitroButton(controls.object()).object();
    nitro.nitrobtnimage = addGauge(*nitro.nitro_button);
    nitro.gas = controls.gasButton;
    nitro.Nitrosound = nitro.object().add<AudioSource>(carSounds::nitro(), 0.7f);
    nitro.Nitrosound->loop = true;
}

UiRect& addLeftNitroButton(CarNitro& nitro) {
    constexpr Place overArrows{anchor::bottomLeft, {thumbEdge, 380}, Vec2(140)};
    Object& button = holdButton(nitro.object(), "Left NOS", overArrows, "local_fire_department").object();
    nitro.nitro_button1 = button;
    nitro.nitrobtnimage1 = addGauge(button);
    return *button.get<UiRect>();
}

}  // namespace kerb
