/*
 * Encodes pictures one by one and gathers the finished Ogg pages in memory, in `film`, until
 * `save` writes them out. `add` converts a picture to three planes and hands it to Theora, but its
 * packets are fetched only by the next `add` or by `save`, when it is known whether another
 * follows.
 */
#include "engine/video/video_encoder.h"

#include <fstream>
#include <utility>

#include <theora/theoraenc.h>

#include "engine/core/fault.h"
#include "engine/video/video_colour.h"

namespace kerb {
namespace {

constexpr int blockSize = 16;  // the coded frame is whole blocks, with the picture in its top left corner
constexpr int bestQuality = 63;

// 360 becomes 375 / 16 = 23 blocks, or 368 pixels; 640 stays as it is.
int inWholeBlocks(int pixels) { return (pixels + blockSize - 1) / blockSize * blockSize; }

}  // namespace

struct VideoEncoder::State {
    Format format;
    th_enc_ctx* codec = nullptr;
    ogg_stream_state stream{};
    std::string film;
    bool frameWaiting = false;  // each is held back until we know whether it is the last

    ~State() {
        th_encode_free(codec);
        ogg_stream_clear(&stream);
    }

    void takePages() {
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            film.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    // With `last` set, Theora marks the final packet as the end of the stream. The decoder's
    // `Unpacker` reads on until it meets that mark.
    void takePackets(bool last) {
        for (ogg_packet packet; th_encode_packetout(codec, last, &packet) > 0;) ogg_stream_packetin(&stream, &packet);
        takePages();
    }
};

VideoEncoder::VideoEncoder(const Format& format) : state_(std::make_unique<State>()) {
    th_info info;
    th_info_init(&info);
    info.frame_width = inWholeBlocks(format.width);
    info.frame_height = inWholeBlocks(format.height);
    info.pic_width = format.width;
    info.pic_height = format.height;
    info.fps_numerator = format.framesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = int(clamp01(format.quality) * bestQuality);
    state_->format = format;
    // Colour is stored at half size each way, so an odd side would leave half a sample.
    // `th_encode_alloc` gives null for settings it refuses.
    state_->codec = format.width % 2 == 0 && format.height % 2 == 0 ? th_encode_alloc(&info) : nullptr;
    if (!state_->codec) throw Fault("a video format that cannot be encoded");

    ogg_stream_init(&state_->stream, 1);
    th_comment comment;
    th_comment_init(&comment);
    for (ogg_packet packet; th_encode_flushheader(state_->codec, &comment, &packet) > 0;) {
        ogg_stream_packetin(&state_->stream, &packet);
        // Flushed after every header, because the first one must have a page to itself.
        state_->takePages();
    }
    th_comment_clear(&comment);
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::add(const Texture& frame) {
    const int width = state_->format.width, height = state_->format.height;
    // The height needs no test of its own: at a width of 640, 230400 pixels can only be 360 rows.
    if (frame.width != width || frame.pixels.size() != std::size_t(width) * height)
        throw Fault("a video frame of the wrong size");

    std::array<std::vector<unsigned char>, 3> samples;
    th_ycbcr_buffer planes;
    for (int i = 0; i < 3; ++i) {
        // For 640 × 360 the brightness plane is 640 × 368 and each colour plane 320 × 184. The
        // rows below the picture stay 0.
        const int shrink = i == 0 ? 1 : 2, across = inWholeBlocks(width) / shrink,
                  down = inWholeBlocks(height) / shrink;
        samples[i].resize(std::size_t(across) * down);
        planes[i] = {across, down, across, samples[i].data()};
    }
    const auto put = [&](int plane, int x, int y, float value) {
        // Adding a half rounds to the nearest. `toSignal` stays within about 16 to 240, so the
        // cast cannot overflow.
        planes[plane].data[y * planes[plane].stride + x] = static_cast<unsigned char>(value + 0.5f);
    };
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            Vec3 mean;
            // Corners 0 to 3 are the pixels of a 2 × 2 square. Each keeps its own brightness,
            // while the colour is the mean of the four.
            for (int corner = 0; corner < 4; ++corner) {
                const int column = x + corner % 2, row = y + corner / 2;  // video runs from the top down
                const Vec3 signal = video::toSignal(frame.pixels[std::size_t(height - 1 - row) * width + column]);
                put(0, column, row, signal.x);
                mean += signal / 4.f;
            }
            put(1, x / 2, y / 2, mean.y);
            put(2, x / 2, y / 2, mean.z);
        }
    }

    // False on the first frame, when nothing waits. Afterwards the previous frame's packets are
    // fetched before the new one goes in.
    if (std::exchange(state_->frameWaiting, true)) state_->takePackets(false);
    if (th_encode_ycbcr_in(state_->codec, planes) != 0) throw Fault("a frame added to a video that has ended");
}

bool VideoEncoder::save(const std::filesystem::path& file) {
    if (!state_->frameWaiting) return false;
    state_->takePackets(true);

    // Written beside the target and renamed once complete, so an earlier film of that name
    // survives a failed write.
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream out(draft, std::ios::binary);
    out << state_->film;
    out.close();
    std::error_code error;
    // Tested after `close`, because buffered bytes may fail only when they are flushed.
    if (out) std::filesystem::rename(draft, file, error);
    const bool saved = out && !error;
    // `saved` is settled by now, as `remove` overwrites `error`.
    if (!saved) std::filesystem::remove(draft, error);
    return saved;
}

}  // namespace kerb
