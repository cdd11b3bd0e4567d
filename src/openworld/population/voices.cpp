/*
 * Turns a kind of cry and a sex into one sound of the sound manager.
 */
#include "openworld/population/voices.h"

#include "openworld/managers/sound_manager.h"

namespace kerb {

void cryOut(Cry cry, bool male) {
    using Sounds = SoundManagerSk;
    // Both arrays must keep the order of Cry: Scream is 2, hence MaleScream.
    constexpr std::array men{Sounds::MaleThreat, Sounds::MalePanic, Sounds::MaleScream, Sounds::MaleDeath};
    constexpr std::array women{Sounds::GirlThreat, Sounds::GirlPanic, Sounds::GirlScream, Sounds::FemaleDeath};
    if (Sounds::instance) Sounds::instance->PlaySound((male ? men : women)[int(cry)]);
}

}  // namespace kerb
