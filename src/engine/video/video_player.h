#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kerb {

class VideoReadAhead;

/// Plays a film into a texture, on scaled time. A missing or damaged film is logged once and finishes at once.
class VideoPlayer : public EngineComponent {
public:
    std::filesystem::path clip;
    TexturePtr target = renderTarget(16, 9);  // takes the film's size, and keeps its last picture
    Event<> finished;                         // never from within `play`

    VideoPlayer();
    ~VideoPlayer() override;

    /// Opens `clip` and shows its first picture. False when it cannot be played.
    bool prepare();
    /// From the start, preparing first where that has not been done.
    void play();
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    /// Seconds, of the film last prepared or played; 0 for one that cannot be played.
    float length() const;

private:
    void onFrame() override;
    /// Does `step`, giving the film up if that fails.
    void attempt(const std::function<void()>& step);
    void show(int frame);

    std::unique_ptr<VideoReadAhead> decoder_;
    std::optional<std::filesystem::path> prepared_;  // and not yet played
    float elapsed_ = 0;
    int shown_ = 0;
    bool playing_ = false;
};

}  // namespace kerb
