/*
 * Each routine here waits, then switches something off: the particle effects under an object, or
 * the speed read-out itself.
 */
#include "race/modes/speed_camera.h"

#include "engine/render/particles.h"

namespace kerb {
namespace {

constexpr float effectSeconds = 5, readOutSeconds = 3;

}  // namespace

Routine SpeedTrapbool_Script::deactivateParticle() {
    co_await seconds(effectSeconds);
    // Tested after the wait, as the object may have gone meanwhile.
    if (!Particle) co_return;
    for (const Ref<ParticleSystem>& effect : Particle->getAllInChildren<ParticleSystem>()) effect->stop();
}

Routine playerSpeed_cam::hideSoon() {
    co_await seconds(readOutSeconds);
    object().setActive(false);
}

}  // namespace kerb
