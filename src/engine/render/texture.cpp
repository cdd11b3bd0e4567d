/*
 * Makes textures that are painted at once or stay empty until something is drawn into them, and
 * writes finished ones to disk. Both paintTexture and photograph start from the blank texture of
 * renderTarget. A photograph also carries its sitting, which the renderer later trades for pixels.
 */
#include "engine/render/texture.h"

#include <stb_image_write.h>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace kerb {

TexturePtr paintTexture(int width, int height, const std::function<Colour(Vec2 uv)>& paint) {
    const TexturePtr texture = renderTarget(width, height);
    texture->pixels.reserve(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        // The half moves the sample to the pixel's middle: at width 4, x = 0 gives u = 0.125.
        for (int x = 0; x < width; ++x) texture->pixels.push_back(paint((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    }
    return texture;
}

TexturePtr renderTarget(int width, int height) {
    return std::make_shared<Texture>(Texture{.width = width, .height = height});
}

TexturePtr photograph(std::function<void(Object& root)> model, const Shot& shot) {
    const TexturePtr texture = renderTarget(shot.width, shot.height);
    texture->mipmaps = true;
    texture->sitting = std::make_shared<Sitting>(Sitting{std::move(model), shot});
    return texture;
}

bool savePng(const Texture& picture, const std::filesystem::path& file) {
    if (picture.pixels.empty()) return false;
    // Rows are stored bottom first, while PNG wants the top one first.
    stbi_flip_vertically_on_write(true);
    return stbi_write_png(file.c_str(), picture.width, picture.height, sizeof(Pixel), picture.pixels.data(), 0) != 0;
}

}  // namespace kerb
