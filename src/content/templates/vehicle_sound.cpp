/*
 * Puts positional audio sources on a vehicle's holder object. The loop is the plain source with
 * two more flags set, so a change to the plain one reaches both.
 */
#include "content/templates/vehicle_sound.h"

namespace kerb {

AudioSource& addVehicleSound(Object& holder, ClipPtr clip, float volume, Earshot earshot) {
    auto& source = holder.add<AudioSource>(std::move(clip), volume);
    source.positional = true;
    source.minDistance = earshot.near;
    source.maxDistance = earshot.far;
    return source;
}

AudioSource& addVehicleLoop(Object& holder, ClipPtr clip, float volume, Earshot earshot) {
    AudioSource& source = addVehicleSound(holder, std::move(clip), volume, earshot);
    source.loop = source.playOnEnable = true;
    return source;
}

}  // namespace kerb
