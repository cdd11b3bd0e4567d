/*
 * Records the mixed sound over a run of frames and works out its peak, its loudness and how much
 * each clip had to do with it. The peak and rms come from the recorded samples. The shares are an
 * estimate, made from the gains of the voices seen after each frame and the mean energy of each
 * clip.
 */
#include "playtest/listener.h"

#include <numeric>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"
#include "playtest/words.h"

namespace kerb {
namespace {

constexpr float leastShare = 0.005f;

float meanSquare(const std::vector<float>& samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // The floor of 1 makes an empty recording give 0 and not a division by zero.
    return float(energy / std::max(1.0, double(samples.size())));
}

}  // namespace

std::string Heard::json() const {
    std::string text = fmt::format(R"({{"peak":{:.3f},"rms":{:.4f})", peak, rms);
    for (const auto& [clip, share] : shares) {
        if (share >= leastShare) text += fmt::format(R"(,"{}":{:.2f})", clip, share);
    }
    return text + '}';
}

Heard listenTo(HeadlessRun& run, float seconds) {
    mixer().setOutput(SoundOutput::open(SoundOutput::Kind::Recording));
    if (!mixer().output()) fail("cannot record the sound");
    std::map<ClipPtr, float> squaredGains;
    for (long left = std::lround(seconds / run.frameLength); left > 0; --left) {
        run.frame();
        // Energy goes with the square of the gain: a voice at gain 0.5 for 60 frames adds 60 *
        // 0.25 = 15. Voices of one clip add up.
        for (const auto& voice : mixer().voices()) squaredGains[voice->clip] += voice->gain * voice->gain;
    }
    const std::vector<float> samples = mixer().output()->takeRecording();
    mixer().setOutput(nullptr);

    Heard heard{.rms = std::sqrt(meanSquare(samples))};
    for (const float sample : samples) heard.peak = std::max(heard.peak, std::abs(sample));
    float total = 0;
    for (const auto& [clip, squaredGain] : squaredGains) {
        if (squaredGain == 0) continue;
        const float energy = squaredGain * meanSquare(clip->render());
        // Different clips may bear the same name, so their energies are added and not assigned.
        heard.shares[clip->name()] += energy;
        total += energy;
    }
    for (auto& [clip, share] : heard.shares) share /= total;
    // A sample beyond full scale is cut off at the speaker, and heard as a crackle.
    if (heard.peak >= 1) fail("the mix clips, at a peak of {:.2f}", heard.peak);
    return heard;
}

}  // namespace kerb
