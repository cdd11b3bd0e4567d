/*
 * Blinks a label and measures the frame rate, both by the real clock.
 */
#include "race/framework/hud/live_labels.h"

#include "engine/core/numbers.h"
#include "engine/ui/graphics.h"

namespace kerb::Pelto {

void TextAlpha::onFrame() {
    Label& text = *get<Label>();
    if (text.enabled() && !text.text.empty()) text.colour.a = pingPong(time::realNow() * fadeSpeed, 1);
}

void FramerateCounter::onFrame() {
    ++frames_;
    elapsed_ += time::realDelta();
    // The figure is an average: 30 frames in 0.5 seconds read 60 FPS.
    if (elapsed_ < updateInterval) return;
    get<Label>()->text = fixed(float(frames_) / elapsed_, 0) + " FPS";
    frames_ = 0;
    elapsed_ = 0;
}

}  // namespace kerb::Pelto
