/*
 * Turns rows of video samples into pixels with integer sums, in stretches of at most 256: one loop
 * gives every column its own colour samples, and the next does the arithmetic.
 */
#include "engine/video/video_colour.h"

#include <array>
#include <bit>

namespace kerb::video {
namespace {

constexpr int stretch = 256;  // pixels done at a time, with their colour samples spread out on the stack

static_assert(std::endian::native == std::endian::little, "a pixel is written as one word, red in its lowest byte");

std::uint32_t channel(int inTwoHundredFiftySixths) {
    return std::uint32_t(std::clamp(inTwoHundredFiftySixths >> 8, 0, 255));
}

}  // namespace

void toPixelRow(const std::uint8_t* brightness, const std::uint8_t* blue, const std::uint8_t* red, int first, int count,
                bool halvedAcross, Pixel* row) {
    std::array<std::uint8_t, stretch> blues, reds;
    for (int done = 0; done < count; done += stretch) {
        const int column = first + done, length = std::min(stretch, count - done);
        for (int x = 0; x < length; ++x) {
            // The shift is 0 or 1 and acts on the column in the film, not on `x`, so pairs stay
            // right from an odd `first`: columns 6 and 7 share sample 3.
            blues[x] = blue[(column + x) >> halvedAcross];
            reds[x] = red[(column + x) >> halvedAcross];
        }
        const std::uint8_t* grey = brightness + column;
        Pixel* out = row + done;
        for (int x = 0; x < length; ++x) {  // the same sums as `toPixel`
            // 128 is half of 256, so the shift in `channel` rounds. Brightness 235 without colour
            // gives 65390 >> 8 = 255.
            const int level = 298 * (grey[x] - 16) + 128, b = blues[x] - 128, r = reds[x] - 128;
            out[x] = std::bit_cast<Pixel>(channel(level + 409 * r) | channel(level - 100 * b - 208 * r) << 8 |
                                          channel(level + 516 * b) << 16 | 0xffu << 24);
        }
    }
}

}  // namespace kerb::video
