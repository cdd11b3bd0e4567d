/*
 * Assembles the stock particle layers that whole effects start from. An add function attaches a
 * new ParticleSystem to the object it is given, sets what marks that kind of layer and returns the
 * system, so a caller's own settings come after the call and win.
 */
#include "content/templates/effect_layers.h"

#include "engine/scene/resources.h"

namespace kerb::effects {

Template shared(const std::string& name, Template::Builder build) {
    // The name is the whole key, so two calls with one name but different `build` functions would
    // share a single template.
    return resources::cached("Effects/" + name, [=] { return Template(name, build); });
}

ParticleSystem& addSmoke(Object& object, Colour colour) {
    auto& smoke = object.add<ParticleSystem>();
    smoke.texture = sprites::billow();
    smoke.startColour = colour;
    smoke.endColour = colour.withAlpha(0);
    smoke.spin = {-50, 50};
    smoke.growth = 3;
    return smoke;
}

ParticleSystem& addGlow(Object& object, Colour hot, Colour cool, TexturePtr sprite) {
    auto& glow = object.add<ParticleSystem>();
    glow.texture = std::move(sprite);
    glow.blend = Blend::Additive;
    glow.startColour = hot;
    glow.endColour = cool.withAlpha(0);
    return glow;
}

ParticleSystem& addSparks(Object& object) {
    auto& sparks = addGlow(object, rgb(0xffd870), rgb(0xff5a08), nullptr);
    // Replaces the zero that `addGlow` has just set, so a spark is still 40% opaque when it dies.
    sparks.endColour.a = 0.4f;
    sparks.lifetime = {0.2f, 0.55f};
    sparks.speed = {3, 9};
    sparks.size = {0.04f, 0.07f};
    sparks.gravity = 1;
    sparks.drag = 1;
    sparks.stretch = 0.05f;
    return sparks;
}

ParticleSystem& addChips(Object& object, Colour colour) {
    auto& chips = object.add<ParticleSystem>();
    chips.texture = sprites::chip();
    chips.startColour = colour;
    chips.endColour = colour.withAlpha(0.8f);
    chips.spin = {-700, 700};
    chips.gravity = 1;
    chips.growth = 0.6f;
    return chips;
}

ParticleSystem& once(ParticleSystem& system, int count, float coneAngle) {
    system.looping = false;
    system.duration = 0;
    system.rate = 0;
    system.burst = count;
    system.coneAngle = coneAngle;
    return system;
}

}  // namespace kerb::effects
