#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/texture.h"

namespace kerb {

/// Reads the pictures of a Theora film in an Ogg file. It throws `std::runtime_error`, saying what is wrong,
/// for a file that is missing or damaged.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();

    int frameCount() const;
    float framesPerSecond() const;
    /// Gives `picture` the film's size and the pixels of a frame, which must not be earlier than the last one asked
    /// for.
    void decode(int frame, Texture& picture);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kerb
