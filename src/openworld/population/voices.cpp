#include "openworld/population/voices.h"

#include "openworld/managers/sound_manager.h"

namespace kerb {
namespace {

std::string clipName(const SoundManagerSk& sounds, Cry cry, bool male) {
    switch (cry) {
        case Cry::Threat: return male ? sounds.MaleThreat : sounds.GirlThreat;
        case Cry::Panic: return male ? sounds.MalePanic : sounds.GirlPanic;
        case Cry::Scream: return male ? sounds.MaleScream : sounds.GirlScream;
        default: return male ? sounds.MaleDeath : sounds.FemaleDeath;
    }
}

}  // namespace

void cryOut(Cry cry, bool male) {
    if (const Ref sounds = SoundManagerSk::instance) sounds->PlaySound(clipName(*sounds, cry, male), false);
}

}  // namespace kerb
