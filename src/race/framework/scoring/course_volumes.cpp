/*
 * Answers a racing player's entry into a gate whose speed-trap script is switched on, with a
 * click, a call to the game manager and the script's particle routine. The racer's own trigger
 * handler books the gate separately.
 */
#include "race/framework/scoring/course_volumes.h"

#include "engine/audio/audio_source.h"
#include "race/framework/level/game_manager.h"
#include "race/framework/standings/statistics.h"
#include "race/modes/speed_camera.h"

namespace kerb::Pelto {

void Checkpoint::onTriggerEnter(Collider& other) {
    const Ref<SpeedTrapbool_Script> camera = get<SpeedTrapbool_Script>();
    const Ref<Statistics> racer = Statistics::of(other);
    if (!camera || !camera->isSpeedTrap || !racer || !racer->isPlayer() || !racer->stillRacing()) return;
    if (const auto cameraclick = get<AudioSource>()) cameraclick->play();
    GameManager::instance->PlayerSpeed_Cam();
    camera->run(camera->deactivateParticle());
}

}  // namespace kerb::Pelto
