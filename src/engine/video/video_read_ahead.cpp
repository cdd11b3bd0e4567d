#include "engine/video/video_read_ahead.h"

#include "engine/video/video_decoder.h"

namespace kerb {

VideoReadAhead::VideoReadAhead(const std::filesystem::path& file)
    : decoder_(std::make_unique<VideoDecoder>(file)),
      frameCount_(decoder_->frameCount()),
      framesPerSecond_(decoder_->framesPerSecond()) {}

VideoReadAhead::~VideoReadAhead() = default;

void VideoReadAhead::decode(int frame, Texture& picture) {
    if (frame < next_) return;
    const bool readAhead = coming_.valid();
    Texture made = readAhead ? coming_.get() : Texture{};
    if (!readAhead || frame != next_) decoder_->decode(frame, made);  // the first, or one past a skip
    picture.width = made.width;
    picture.height = made.height;
    std::swap(picture.pixels, made.pixels);  // the old pixels are written over next, sparing a large allocation
    ++picture.revision;

    next_ = frame + 1;
    if (next_ >= frameCount_) return;
    coming_ = std::async(std::launch::async, [this, frame = next_, spare = std::move(made)]() mutable {
        decoder_->decode(frame, spare);
        return std::move(spare);
    });
}

}  // namespace kerb
