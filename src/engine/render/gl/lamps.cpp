/*
 * Turns the live lights and projectors into the lamps that light one view. Each source first
 * becomes a lamp shining all round, placed relative to the eye; spot lights and projectors are
 * then narrowed to beams, which reuse what that first step stored. Lamps that add nothing or whose
 * box misses the frustum are dropped, and the rest are ranked by importance and cut to the number
 * that the settings allow.
 */
#include "engine/render/gl/lamps.h"

#include "engine/render/frustum.h"

namespace kerb::gl {
namespace {

constexpr float lightGain = 2.6f, projectorGain = 5;
// A headlight skims the road, which by the cosine law would leave it dark.
constexpr float spotFlatness = 0.55f;
constexpr float fadeMargin = 1.5f;  // a lamp is at full strength once it matters this much more than the first left out

Lamp allRound(const View& view, Vec3 position, Colour colour, float strength, float range) {
    const Vec3 light = Vec3(square(colour.r), square(colour.g), square(colour.b)) * strength;
    // Importance halves at one range from the eye and keeps falling smoothly: with range 10 and 30
    // away it is 10 / 40, a quarter of its value at the lamp.
    const float away = distance(position, view.eye.position);
    return {
        .uniforms = {.place = {position - view.eye.position, 1 / range},
                     .colour = {light, 0.15f},
                     .ahead = {0, 0, 0, 1}},
        .reach = Bounds::around(position, Vec3(2 * range)),
        .importance = std::sqrt(length(light)) * range / (range + away),
    };
}

/// Narrows a lamp to a beam, `angle` high and `aspect` times as wide.
Lamp narrowed(Lamp lamp, const Pose& pose, float angle, float aspect, float flatness) {
    // The clamp keeps the tangent finite and the divisions below off zero. At 90 degrees and
    // aspect 2 the spread is (2, 1), so a point 10 ahead and 20 aside scores 20 / 2 / 10 = 1, the
    // beam's edge.
    const Vec2 spread = Vec2(aspect, 1) * std::tan(radians(clamp(angle, 1, 170) / 2));
    lamp.uniforms.colour.w = flatness;
    lamp.uniforms.across = {pose.rotation * axis::right / spread.x, 0};
    lamp.uniforms.up = {pose.rotation * axis::up / spread.y, 0};
    lamp.uniforms.ahead = {pose.rotation * axis::forward, 0};

    const float range = 1 / lamp.uniforms.place.w;
    Bounds beam{pose.position, pose.position};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        beam.include(pose.toWorld(Vec3(corner * spread, 1) * range));
    }
    // The corners of a wide beam lie far outside the lamp's range, at 170 degrees over 11 ranges
    // to the side, so the all-round box cuts them back.
    lamp.reach = {glm::max(beam.min, lamp.reach.min), glm::min(beam.max, lamp.reach.max)};
    return lamp;
}

Lamp lampOf(const View& view, const Light& light) {
    const Lamp lamp = allRound(view, light.position(), light.colour, light.intensity * lightGain, light.range);
    return light.type == Light::Type::Spot ? narrowed(lamp, light.object().pose(), light.spotAngle, 1, spotFlatness)
                                           : lamp;
}

Lamp lampOf(const View& view, const Projector& projector) {
    Lamp lamp =
        allRound(view, projector.position(), projector.colour, projector.colour.a * projectorGain, projector.range);
    lamp.picture = projector.picture;
    return narrowed(lamp, projector.object().pose(), projector.fieldOfView, projector.aspect, 1);
}

}  // namespace

std::vector<Lamp> chooseLamps(const View& view) {
    const Frustum frustum(view.worldToClip);
    std::vector<Lamp> lamps;
    const auto consider = [&](const auto& source) {
        // A range of zero must stop here, since the lamp stores one over it.
        if (source.range <= 0 || !view.camera.sees.has(source.object().layer())) return;
        Lamp lamp = lampOf(view, source);
        if (lamp.importance > 0 && frustum.touches(lamp.reach)) lamps.push_back(std::move(lamp));
    };
    for (const Light* light : Light::allLive()) {
        if (light->illuminates && light->intensity > 0) consider(*light);
    }
    for (const Projector* projector : Projector::allLive()) consider(*projector);

    std::ranges::sort(lamps, std::greater(), &Lamp::importance);
    if (const std::size_t allowed = view.settings.lamps; lamps.size() > allowed) {
        // The last lamp dims as another comes to rival it, so that they change places unseen.
        const float rival = lamps[allowed].importance;
        lamps.resize(allowed);
        // With a rival at 2, a last lamp at 2.5 keeps half its light, and the factor 1 leaves the
        // flatness in w alone. The test also keeps `back` off a list cut to nothing.
        if (allowed > 2)
            lamps.back().uniforms.colour *=
                Vec4(Vec3(inverseLerp(rival, rival * fadeMargin, lamps.back().importance)), 1);
    }
    return lamps;
}

}  // namespace kerb::gl
