#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "engine/render/texture.h"

namespace kerb {

class VideoDecoder;

/// Decodes a film on a thread of its own, one picture ahead of the one last asked for, so that a frame which
/// shows the next picture only hands it over. It gives the same pictures as decoding each when it is due; a picture
/// that is not ready yet is waited for. It throws what `VideoDecoder` throws, when the picture concerned is asked for.
class VideoReadAhead {
public:
    explicit VideoReadAhead(const std::filesystem::path& file);
    ~VideoReadAhead();
    VideoReadAhead(const VideoReadAhead&) = delete;  // the thread knows where it lives
    VideoReadAhead& operator=(const VideoReadAhead&) = delete;

    int frameCount() const { return frameCount_; }
    float framesPerSecond() const { return framesPerSecond_; }
    /// Gives `picture` the film's size and the pixels of a frame. One earlier than the last leaves it as it is.
    void decode(int frame, Texture& picture);

private:
    std::unique_ptr<VideoDecoder> decoder_;
    int frameCount_ = 0;
    float framesPerSecond_ = 0;
    int next_ = 0;                 // the frame after the one last given
    std::future<Texture> coming_;  // of `next_`; last, so that it has finished before the decoder goes
};

}  // namespace kerb
