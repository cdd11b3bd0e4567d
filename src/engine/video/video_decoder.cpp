/*
 * Reads a whole film into memory as packets, then feeds them to Theora strictly in order. The
 * first three are headers, taken by the constructor; `decode` takes the rest until the wanted
 * picture is out, then converts its planes row by row. `State::next` is the one cursor for both,
 * so frame `n` is packet 3 + `n`. Failures are thrown through `require`.
 */
#include "engine/video/video_decoder.h"

#include <fstream>
#include <stdexcept>

#include <theora/theoradec.h>

#include "engine/video/video_colour.h"

namespace kerb {
namespace {

constexpr int headerCount = 3;
constexpr unsigned longestSide = 4096;  // pixels
constexpr long readSize = 1 << 16;

using Packet = std::vector<unsigned char>;

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

/// Takes an Ogg file's first stream apart. Every page carries a checksum and a number, so damage shows here.
class Unpacker {
public:
    Unpacker() { ogg_sync_init(&pages_); }
    ~Unpacker() {
        ogg_stream_clear(&stream_);
        ogg_sync_clear(&pages_);
    }

    std::vector<Packet> packetsOf(std::istream& in) {
        std::vector<Packet> packets;
        // `first` gets the loop past a stream that is not set up yet. Only a page marked as the
        // last ends it, so a file without that mark runs on into "cut short".
        for (bool first = true; first || !ogg_stream_eos(&stream_); first = false) {
            ogg_page page = nextPage(in);
            // The first page's serial number chooses the stream; `ogg_stream_pagein` turns away
            // pages that bear another.
            if (first) ogg_stream_init(&stream_, ogg_page_serialno(&page));
            ogg_stream_pagein(&stream_, &page);
            ogg_packet packet;
            // 0 means that another page is needed and ends the loop; a negative outcome marks a
            // gap and enters it, to be thrown.
            while (const int outcome = ogg_stream_packetout(&stream_, &packet)) {
                require(outcome > 0, "part of it is missing");
                // Copied, because the packet points into memory that the stream uses again.
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
            }
        }
        return packets;
    }

private:
    ogg_page nextPage(std::istream& in) {
        for (ogg_page page;;) {
            const int outcome = ogg_sync_pageout(&pages_, &page);
            require(outcome >= 0, "it is garbled");
            if (outcome > 0) return page;
            in.read(ogg_sync_buffer(&pages_, readSize), readSize);
            // A short last read sets the stream's fail state but still counts: 70000 bytes come as
            // 65536 and then 4464. Only an empty read means the end.
            require(in.gcount() > 0, "it is cut short");
            ogg_sync_wrote(&pages_, in.gcount());
        }
    }

    ogg_sync_state pages_{};
    // Zeroed, so that the destructor can clear it even if no page ever came.
    ogg_stream_state stream_{};
};

}  // namespace

struct VideoDecoder::State {
    std::vector<Packet> packets;  // the headers, then one for each frame
    int next = 0;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* codec = nullptr;

    // Also runs when the constructor throws halfway, with `codec` and `setup` perhaps still null,
    // which Theora's free functions accept.
    ~State() {
        th_decode_free(codec);
        th_setup_free(setup);
        th_comment_clear(&comment);
    }

    ogg_packet takePacket() {
        Packet& bytes = packets.at(next++);
        // Points into `packets`, which must therefore stay unchanged while the packet is in use.
        // `next` has already moved on, so 1 marks the first packet.
        return {.packet = bytes.data(), .bytes = long(bytes.size()), .b_o_s = next == 1, .granulepos = -1};
    }
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : state_(std::make_unique<State>()) {
    std::ifstream in(file, std::ios::binary);
    require(bool(in), "it cannot be opened");
    State& state = *state_;
    state.packets = Unpacker().packetsOf(in);
    // Also ensures that the header loop below cannot run out of packets.
    require(frameCount() > 0, "it has no pictures");

    th_info_init(&state.info);
    while (state.next < headerCount) {
        ogg_packet packet = state.takePacket();
        require(th_decode_headerin(&state.info, &state.comment, &state.setup, &packet) > 0, "it is not Theora");
    }
    // Must come before `th_decode_alloc`, which reserves memory according to the size in the file.
    require(std::max(state.info.frame_width, state.info.frame_height) <= longestSide, "its pictures are too large");
    state.codec = th_decode_alloc(&state.info, state.setup);
    require(state.codec, "its format is not supported");
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::frameCount() const { return int(state_->packets.size()) - headerCount; }

float VideoDecoder::framesPerSecond() const {
    return float(state_->info.fps_numerator) / float(state_->info.fps_denominator);
}

void VideoDecoder::decode(int frame, Texture& picture) {
    State& state = *state_;
    // `frame` must be below `frameCount()`. Going from frame 0 to frame 5 decodes five packets;
    // asking for the same frame again decodes none and copies the picture once more.
    while (state.next <= headerCount + frame) {  // each builds on the one before, so none can be skipped
        const ogg_packet packet = state.takePacket();
        require(th_decode_packetin(state.codec, &packet, nullptr) >= 0, "a picture is garbled");
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(state.codec, planes);

    const th_info& info = state.info;
    picture.width = int(info.pic_width);
    picture.height = int(info.pic_height);
    picture.pixels.resize(std::size_t(picture.width) * picture.height);
    // Compared rather than assumed, since a film may halve its colour across only, or not at all.
    const int halvedAcross = planes[1].width < planes[0].width, halvedDown = planes[1].height < planes[0].height;
    for (int y = 0; y < picture.height; ++y) {
        const int row = int(info.pic_y) + picture.height - 1 - y;  // video runs from the top down
        const unsigned char* brightness = planes[0].data + row * planes[0].stride;
        const unsigned char* blue = planes[1].data + (row >> halvedDown) * planes[1].stride;
        const unsigned char* red = planes[2].data + (row >> halvedDown) * planes[2].stride;
        video::toPixelRow(brightness, blue, red, int(info.pic_x), picture.width, halvedAcross, &picture.at(0, y));
    }
    ++picture.revision;
}

}  // namespace kerb
