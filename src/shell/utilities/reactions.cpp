/*
 * Answers taps and trigger contacts by switching lights, sounds, movement and materials. A tap on
 * the car starts two routines side by side, one for sound and one for lights, while the trigger
 * components act at once and only for colliders tagged as the player.
 */
#include "shell/utilities/reactions.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "kits/spline/spline_mover.h"
#include "kits/tags.h"
#include "shell/picking.h"

namespace kerb {

void OnObjectClick::onFrame() {
    if (CurrentPlayer != GeraugePlayer::Car || tappedObject().get() != &object()) return;
    get<AudioSource>()->stop();
    // Ends a chirp or blink still under way, so that quick taps start afresh instead of
    // overlapping.
    stopRoutines();
    if (audioClip) run(chirp());
    lightBlink();
}

Routine OnObjectClick::chirp() {
    get<AudioSource>()->playOneShot(audioClip);
    co_await seconds(1);
    get<AudioSource>()->playOneShot(audioClip);
}

Routine OnObjectClick::blink() {
    constexpr float lit = 0.75f, dark = 0.3f;  // seconds
    for (int flash = 0; flash < 2; ++flash) {
        setLights(true);
        co_await seconds(lit);
        setLights(false);
        co_await seconds(dark);
    }
    // The flashes take 2 × (0.75 + 0.3) = 2.1 s, and the lights then stay on.
    setLights(true);
}

Routine OnObjectClick::fallSilent(float delay) {
    co_await seconds(delay);
    setLights(false);
    get<AudioSource>()->stop();
}

void OnObjectClick::setLights(bool on) {
    for (const Ref<Object>& light : lights) light->setActive(on);
}

void TrainActivator::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::player)) return;
    Trainobject->get<SplineMover>()->setEnabled(true);
    Trainobject->get<AudioSource>()->play();
}

void GhostMaker::dress(const Collider& visitor, const MaterialPtr& material) {
    if (visitor.hasTag(tags::player)) body->get<MeshRenderer>()->material = material;
}

}  // namespace kerb
