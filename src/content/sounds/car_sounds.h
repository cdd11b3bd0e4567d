#pragma once

#include "engine/audio/audio_source.h"

/// Everything that a vehicle can be heard doing.
namespace kerb::carSounds {

enum class Engine { Small, Sports, Muscle, Diesel, Racing, Bike };

// Loops. An engine at pitch 1 turns at about 2,500 rpm.
/// `brightness` runs from 0, for low revs, to 1.
ClipPtr engineOnLoad(Engine engine, float brightness = 0.5f);
ClipPtr engineOffLoad(Engine engine, float brightness = 0.5f);
ClipPtr engineIdle(Engine engine);
ClipPtr reversing();
ClipPtr wind();
ClipPtr brakes();
ClipPtr skid();
/// Tyres on sand, grass or snow.
ClipPtr looseGround();
ClipPtr horn(Engine engine = Engine::Small);
ClipPtr siren();
ClipPtr nitro();
ClipPtr turbo();

// One-shots. Where there are several, pick one at random.
ClipPtr engineStart();
ClipPtr indicator();
ClipPtr doorOpen();
ClipPtr doorClose();
std::vector<ClipPtr> gearShifts();
std::vector<ClipPtr> crashes();
std::vector<ClipPtr> blowOffs();
std::vector<ClipPtr> backfires();

}  // namespace kerb::carSounds
