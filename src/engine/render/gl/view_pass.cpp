/*
 * Draws one view's batches in a fixed order: shadow casters into a depth texture, then solid
 * batches, the sky and translucent ones onto the surface. The view's uniform block is filled once
 * at the start; what differs by batch is set in `shade`, handed to the mesh feed as a callback.
 * Depth writing, blending and polygon offset are GL state that outlives a step, so each step sets
 * what it relies on.
 */
#include "engine/render/gl/view_pass.h"

#include <bit>

namespace kerb::gl {
namespace {

Vec4 uvTransformOf(const Material& material) { return {material.uvScale, material.uvOffset}; }
bool cutOut(const Material& material) { return material.blend == Blend::Cutout && material.texture; }

/// The lamps of one batch, as the shader takes them.
struct BatchLamps {
    std::vector<Vec4> uniforms;
    unsigned count = 0;
    TexturePtr picture;  // there is room for one; projectors with another throw a round spot

    BatchLamps(const DrawList& list, unsigned reaching) {
        for (std::size_t i = 0; i < list.lamps.size(); ++i) {
            // Bit i of `reaching` stands for lamp i of the list: binary 101 takes the first and
            // the third.
            if (!(reaching >> i & 1)) continue;
            const Lamp& lamp = list.lamps[i];
            if (!picture) picture = lamp.picture;
            const auto& [place, colour, across, up, ahead] = lamp.uniforms;
            // The fourth number beside `across` says whether this lamp throws the shared picture.
            // Testing `picture` first keeps two nulls from counting as a match.
            uniforms.insert(uniforms.end(),
                            {place, colour, {Vec3(across), picture && lamp.picture == picture}, up, ahead});
            ++count;
        }
        // Dark lamps make up the count to four or eight, which the shader takes in fours.
        if (count > 0) count = std::bit_ceil(std::max(count, 4u));
        // Three lamps become four: 15 vectors grow to 20, and the five new ones are the dark lamp.
        uniforms.resize(count * sizeof(Lamp::Uniforms) / sizeof(Vec4));
    }
};

void setBlending(const Material& material) {
    const bool blended = material.blend == Blend::Alpha || material.blend == Blend::Additive;
    setEnabled(GL_BLEND, blended);
    // Additive light leaves the surface's alpha as it was: zero times the new plus one times the
    // old.
    material.blend == Blend::Additive ? glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE) : blendOver();
    // Translucent batches are tested against depth but don't write it, so one can't hide another
    // drawn after it.
    glDepthMask(!blended);
    setEnabled(GL_POLYGON_OFFSET_FILL, material.decal);
    glPolygonOffset(-1, -4);
}

}  // namespace

void ViewPass::draw(const View& view, const DrawList& list, Surface& surface, const Surface::Format& format) {
    fill(GL_UNIFORM_BUFFER, uniforms_, std::array{ViewUniforms(view)});
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms_);
    feed_.begin(list);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    // This leaves its own framebuffer and viewport bound, so it has to come before `begin` and
    // `clear`.
    if (view.shadows) drawShadowMap(view, list);
    surface.begin(format);
    clear(view);
    const MeshFeed::Sight sight{
        view.worldToClip, {view.size, format.samples > 1}, view.flipped, view.air.curvature != 0};
    const auto drawAll = [&](const std::vector<Batch>& batches) {
        for (const Batch& batch : batches)
            feed_.draw(list, batch, sight, [&](bool glossy) { shade(view, list, batch, glossy); });
    };
    drawAll(list.solid);
    if (view.camera.clear == Camera::Clear::Sky) sky_.draw(view);
    drawAll(list.translucent);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ViewPass::drawShadowMap(const View& view, const DrawList& list) {
    const int size = view.shadows.mapSize;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    bind(Unit::Shadows, shadowMap_);
    if (std::exchange(shadowMapSize_, size) != size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
        setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    }
    glViewport(0, 0, size, size);
    // A clear obeys the depth mask, which the last translucent batch of an earlier view may have
    // left off.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the casters' depth a little away from the sun, or lit faces would shadow themselves
    // in stripes.
    glPolygonOffset(1.2f, 2);

    for (const Batch& batch : list.casters) {
        const Material& material = *batch.material;
        casters_.use(variantOf({cutOut(material)})).set("uvTransform", uvTransformOf(material));
        if (cutOut(material)) context_.store.bind(Unit::Picture, material.texture);
        feed_.draw(list, batch, {view.shadows.worldToClip, {Vec2(size)}}, [](bool) {});
    }
}

void ViewPass::clear(const View& view) {
    const Camera& camera = view.camera;
    const Colour colour = camera.background;
    glViewport(view.corner.x, view.corner.y, view.size.x, view.size.y);
    // `glClear` ignores the viewport but keeps to the scissor box, so views that share a surface
    // don't wipe each other.
    glScissor(view.corner.x, view.corner.y, view.size.x, view.size.y);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(true);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == Camera::Clear::Colour ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

void ViewPass::shade(const View& view, const DrawList& list, const Batch& batch, bool glossy) {
    const Material& material = *batch.material;
    const BatchLamps lamps(list, batch.lamps);
    glossy = (glossy || material.gloss > 0) && material.lit;
    const bool reflecting = material.reflection && material.reflectivity > 0;
    // The flags go by position. The lamp count is 0, 4 or 8 here as long as no more than eight
    // lamps reach the batch.
    Program& program = surfaces_.use(variantOf({lamps.count == 4, lamps.count == 8, bool(lamps.picture), batch.shadowed,
                                                bool(material.texture), cutOut(material), glossy, reflecting}));

    program.set("materialColour", material.colour);
    program.set("finish", Vec4(material.gloss, material.glow, material.lit, material.blend == Blend::Opaque));
    program.set("sides", Vec4(material.doubleSided, 0, 0, 0));
    program.set("emission", material.emission.withAlpha(material.reflectivity));
    // Adding the horizon's colour would brighten distant glows; fogged towards black, they fade to
    // nothing.
    const Colour fog = material.blend == Blend::Additive ? colours::black : view.air.horizon;
    program.set("fogColour", fog.withAlpha(material.fogged));
    program.set("uvTransform", uvTransformOf(material));
    if (lamps.count > 0) program.set("lamps", lamps.uniforms);
    if (lamps.picture) context_.store.bind(Unit::Projected, lamps.picture);
    if (material.texture) context_.store.bind(Unit::Picture, material.texture);
    if (reflecting) context_.store.bind(Unit::Reflection, material.reflection);

    setBlending(material);
}

}  // namespace kerb::gl
