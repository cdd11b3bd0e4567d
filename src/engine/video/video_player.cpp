/*
 * Runs a clock while playing, shows the picture due at each moment and reports the end. Any
 * failure drops the decoder, which makes `length` 0, so the next `onFrame` finishes the film.
 */
#include "engine/video/video_player.h"

#include "engine/core/log.h"
#include "engine/video/video_read_ahead.h"

namespace kerb {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::prepare() {
    stop();
    // Set even if opening fails, so `play` does not try the same clip again.
    prepared_ = clip;
    attempt([this] { decoder_ = std::make_unique<VideoReadAhead>(clip); });
    if (decoder_) show(0);
    return decoder_ != nullptr;
}

void VideoPlayer::play() {
    if (prepared_ != clip) prepare();
    prepared_.reset();
    elapsed_ = 0;
    playing_ = true;
}

float VideoPlayer::length() const { return decoder_ ? float(decoder_->frameCount()) / decoder_->framesPerSecond() : 0; }

void VideoPlayer::onFrame() {
    if (!playing_) return;
    elapsed_ += time::delta();
    if (decoder_) {
        // At 24 pictures a second, 0.5 s gives picture 12; the last one is the limit.
        const int due = int(std::min(elapsed_ * decoder_->framesPerSecond(), float(decoder_->frameCount() - 1)));
        if (due != shown_) show(due);
    }
    if (elapsed_ < length()) return;
    // Cleared before the event, so a listener can call `play` again.
    playing_ = false;
    finished();
}

void VideoPlayer::show(int frame) {
    shown_ = frame;
    if (target) attempt([&] { decoder_->decode(frame, *target); });
}

void VideoPlayer::attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        log::warning("The video {} will not play: {}", clip.string(), error.what());
        decoder_.reset();
    }
}

}  // namespace kerb
