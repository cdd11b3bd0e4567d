/*
 * Draws the finished picture into the given framebuffer with smoothing, greyscale, bloom and shake
 * applied in a single pass. Bloom is prepared first, in a small copy blurred three times between
 * two surfaces.
 */
#include "engine/render/gl/finish_pass.h"

#include "engine/core/noise.h"

namespace kerb::gl {
namespace {

constexpr int bloomShrink = 6;
constexpr float bloomThreshold = 0.8f;
constexpr float shakeRate = 23;  // Hz

/// The part of the picture that is shown: a shaken one is enlarged just enough that its border never shows.
Vec4 framingFor(float shake, Size size) {
    const float swing = clamp(shake, 0, 0.2f), phase = time::now() * shakeRate;
    const Vec2 jolt = glm::clamp((Vec2(noise(phase, 0.5f), noise(phase, 7.5f)) - 0.5f) * 3.f, -1.f, 1.f);
    // The first pair is the share shown, the second its offset: a swing of 0.05 shows 0.9 and
    // shifts by 0 to 0.1, so the sum never passes 1.
    return {Vec2(1 - 2 * swing), swing * (1.f + jolt * Vec2(std::min(1.f, float(size.y) / float(size.x)), 1))};
}

}  // namespace

void FinishPass::draw(Surface& source, const Camera::Filters& filters, bool smoothEdges, GLuint framebuffer,
                      Size size) {
    const GLuint picture = source.picture();
    // This comes before the bindings below because the blurs replace the picture unit's texture
    // with their own.
    if (filters.bloom > 0) bind(Unit::Bloom, bloomOf(picture, source.size()));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    bind(Unit::Picture, picture);
    Program& program = finish_.use(variantOf({smoothEdges, filters.bloom > 0}));
    program.set("framing", framingFor(filters.shake, size));
    program.set("filters", Vec4(clamp01(filters.greyscale), filters.bloom, source.size()));
    context_.coverViewport();
}

GLuint FinishPass::bloomOf(GLuint picture, Size size) {
    // Whole division turns 1920 by 1080 into 320 by 180, and a tiny picture still keeps one pixel.
    const Size small = glm::max(size / bloomShrink, 1);
    const auto blur = [&](GLuint from, Surface& onto, Vec2 direction, float threshold) {
        onto.begin({.size = small, .depth = false});
        bind(Unit::Picture, from);
        blur_.use().set("stride", Vec4(direction * 1.5f / Vec2(small), threshold, 0));
        context_.coverViewport();
        return onto.picture();
    };
    picture = blur(picture, blurred_, {0.3f, 0.15f}, bloomThreshold);
    picture = blur(picture, blurredAcross_, {1, 0}, 0);
    // The first surface can be written again here, as the pass reads from the other one.
    return blur(picture, blurred_, {0, 1}, 0);
}

}  // namespace kerb::gl
