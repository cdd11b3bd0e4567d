#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/texture.h"

namespace kerb {

/// Turns pictures of one size into a silent Theora film in an Ogg file.
class VideoEncoder {
public:
    struct Format {
        int width = 640, height = 360;  // both even
        int framesPerSecond = 24;
        float quality = 0.75f;  // 0..1
    };

    /// A format that cannot be encoded is a fault.
    explicit VideoEncoder(const Format& format);
    ~VideoEncoder();

    /// So is a frame of another size.
    void add(const Texture& frame);
    /// Ends the film. False when it has no frames or the file cannot be written; no half-written file is left.
    [[nodiscard]] bool save(const std::filesystem::path& file);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kerb
