#include "kits/effect_switch.h"

namespace kerb {

Routine EffectSwitch::play() {
    // Beside this object, not below it, so that hiding this one does not cut the effect short.
    effect.create(position(), rotation(), object().parent()).setLocalScale(Vec3(size));
    co_await nextFrame();
    object().setActive(false);
}

}  // namespace kerb
