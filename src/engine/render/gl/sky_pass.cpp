/*
 * Covers the viewport with the sky shader, fed by one repeating map of cloud that is painted on
 * the first draw and then kept. The map holds thickness in red and a mix of the two finest layers
 * in green. Cover, drift and stars reach the shader as uniforms, so a change of weather never
 * repaints it.
 */
#include "engine/render/gl/sky_pass.h"

#include "engine/core/random.h"

namespace kerb::gl {
namespace {

constexpr int cloudMapSize = 256;
constexpr float cloudDrift = 0.0007f;              // of the map, a second
constexpr float clearSky = 0.8f, overcast = 0.2f;  // the thickness at which cloud begins

/// Round heaps, one to a cell, on a square that repeats. Layers of them billow as cumulus does.
class Heaps {
public:
    Heaps(int cells, Random& random) : cells_(cells), centres_(std::size_t(cells) * cells) {
        for (Vec2& centre : centres_) centre = {random.value(), random.value()};
    }

    float heightAt(Vec2 uv) const {
        const Vec2 point = uv * float(cells_);
        float nearest = 1;  // squared
        for (int y = int(point.y) - 1; y <= int(point.y) + 1; ++y) {
            for (int x = int(point.x) - 1; x <= int(point.x) + 1; ++x) {
                // Cells wrap round so that the map has no seam: of 3 cells, x = -1 reads cell 2
                // and x = 3 reads cell 0.
                const Vec2 offset =
                    Vec2(x, y) + centres_[(y + cells_) % cells_ * cells_ + (x + cells_) % cells_] - point;
                nearest = std::min(nearest, dot(offset, offset));
            }
        }
        // Falls from 1 at a centre to -0.2 at one cell away or more, as `nearest` starts at 1.
        return 1 - std::sqrt(nearest) * 0.6f - nearest * 0.6f;
    }

private:
    int cells_;
    std::vector<Vec2> centres_;
};

TexturePtr paintClouds() {
    Random random(11);
    const Heaps banks(3, random), clouds(7, random), billows(19, random), wisps(47, random);
    const TexturePtr map = paintTexture(cloudMapSize, cloudMapSize, [&](Vec2 uv) {
        const float billow = billows.heightAt(uv), wisp = wisps.heightAt(uv);
        const float thickness =
            0.27f * banks.heightAt(uv) + 0.45f * clouds.heightAt(uv) + 0.19f * billow + 0.09f * wisp;
        return Colour{thickness, 0.7f * billow + 0.3f * wisp, 0};
    });
    map->repeat = true;
    return map;
}

}  // namespace

void SkyPass::draw(const View& view) {
    if (!clouds_) clouds_ = paintClouds();
    context_.store.bind(Unit::Picture, clouds_);

    const Atmosphere& air = view.air;
    // Dividing by this gives half the picture's extent at a distance of 1. An orthographic camera
    // has no such angle.
    const Vec2 lens = view.camera.orthographic ? Vec2(1) : Vec2(view.projection[0][0], view.projection[1][1]);
    const Vec4 right = view.viewToWorld[0] / lens.x, up = view.viewToWorld[1] / lens.y;
    Program& program = shader_.use(variantOf({air.stars > 0}));
    program.set("rays", std::array{view.viewToWorld[2] - right - up, 2.f * right, 2.f * up});
    program.set("cloudColour", air.clouds);
    // Cover of 0.25 becomes 0.125, so cloud begins at 0.725. Without cover it begins at 1, the
    // most that the map's weights add up to.
    const float cloudBegins =
        air.cloudCover > 0 ? lerp(clearSky, overcast, air.cloudCover * std::sqrt(air.cloudCover)) : 1;
    program.set("weather", Vec4(cloudBegins, wrap(time::now() * cloudDrift, 1), air.stars, 0));

    glDepthMask(false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    context_.coverViewport();
}

}  // namespace kerb::gl
