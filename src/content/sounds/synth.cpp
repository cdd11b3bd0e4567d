/*
 * Turns recipes into clips. Each recipe gets a Track over the clip's own samples; tone() and
 * hiss() add to them through layer(), which handles timing, fades and looping, while shape(),
 * lowPass(), drive() and echo() rework what is there so far, so the order of calls in a recipe
 * matters. Once the recipe has run, clipOf() turns the result down if it peaks above `loudest`.
 */
#include "content/sounds/synth.h"

#include "engine/core/random.h"
#include "engine/scene/resources.h"

namespace kerb {
namespace {

constexpr float rate = AudioClip::sampleRate;
constexpr float releaseTime = 0.012f;  // seconds: a layer that stopped dead would click
constexpr float loudest = 0.9f;

/// A state-variable filter in its trapezoidal form, which stays stable however fast it is swept.
class ToneFilter {
public:
    // The limits keep tan() clear of its pole at half the sample rate and the gain above zero.
    // Resonance 0 gives damping 1.414, which has no peak; 1 gives 0.08, which rings.
    void tune(float cutoff, float resonance = 0) {
        gain_ = std::tan(pi * clamp(cutoff / rate, 1e-4f, 0.47f));
        damping_ = lerp(1.414f, 0.08f, resonance);
    }

    float lowPass(float input) {
        const float band = (band_ + gain_ * (input - low_)) / (1 + gain_ * (gain_ + damping_));
        const float low = low_ + gain_ * band;
        band_ = 2 * band - band_, low_ = 2 * low - low_;
        high_ = input - damping_ * band - low;
        return low;
    }

    // Every call moves the filter on by one sample, so use one output or the other for a given
    // input, not both.
    float highPass(float input) {
        lowPass(input);
        return high_;
    }

private:
    float gain_ = 1, damping_ = 1, band_ = 0, low_ = 0, high_ = 0;
};

/// Rounds off a jump in a wave over one sample either side, which takes most of the aliasing with it.
float softenedJump(float phase, float step) {
    // At phase 0 this gives -1, which lifts a saw from -1 to 0, the middle of its jump; just
    // before phase 1 it gives nearly 1 and brings the saw down to the same 0.
    if (phase < step) return -square(1 - phase / step);
    return phase > 1 - step ? square(1 - (1 - phase) / step) : 0;
}

float oscillate(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * pi * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(wrap(phase + 0.25f, 1) - 0.5f);
        case Wave::Square:
            return (phase < 0.5f ? 1.f : -1.f) + softenedJump(phase, step) - softenedJump(wrap(phase + 0.5f, 1), step);
        case Wave::Saw: return 2 * phase - 1 - softenedJump(phase, step);
    }
    return 0;
}

/// From one frequency to another in even musical steps; to 0 means staying put.
float glide(float from, float to, float progress) { return to > 0 ? from * std::pow(to / from, progress) : from; }

ClipPtr clipOf(const std::string& name, float seconds, bool loops, Recipe recipe) {
    const auto generate = [loops, recipe = std::move(recipe)](std::vector<float>& samples) {
        Track track(samples, loops);
        recipe(track);
        // Starting at `loudest` means a quiet sound is left alone: a peak of 0.5 keeps a gain of
        // 1, a peak of 1.8 gets 0.5.
        float peak = loudest;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        track.shape([&](float) { return loudest / peak; });
    };
    return resources::cached(name, [=]() -> ClipPtr { return std::make_shared<AudioClip>(name, seconds, generate); });
}

}  // namespace

void Track::layer(float start, float length, float attack, float decay, const std::function<float(float)>& sample) {
    const std::size_t total = samples_.size();
    const auto first = std::size_t(start * rate);
    const auto count = length > 0 ? std::size_t(length * rate) : total - std::min(first, total);
    if (count == 0) return;
    // A sustained layer over the whole loop skips the fades, which would leave a gap at the join.
    // The spare sample allows for rounding down in `count`.
    const bool drone = loops_ && decay == 0 && count + 1 >= total;
    const float fall = std::exp(-decay / float(count));

    float level = 1;
    for (std::size_t i = 0; i < count && (loops_ || first + i < total); ++i, level *= fall) {
        // The 1 keeps an attack of 0 from dividing by zero; the first sample is then silent and
        // the second at full level.
        const float edges = std::min(float(i) / (attack * rate + 1), float(count - i) / (releaseTime * rate));
        samples_[(first + i) % total] += sample(float(i) / float(count)) * level * (drone ? 1 : clamp01(edges));
    }
}

Track& Track::tone(const Tone& tone) {
    // A whole number of cycles joins up with itself.
    const float span = float(samples_.size()) / rate;
    // In a 3 s loop 100.1 Hz becomes 300 / 3 = 100 Hz. A layer with a length of its own keeps its
    // exact pitch.
    const auto fitted = [&](float hertz) {
        return loops_ && tone.length == 0 ? std::round(hertz * span) / span : hertz;
    };
    const float pitch = fitted(tone.pitch), vibratoStep = 2 * pi * fitted(tone.vibratoRate) / rate;

    ToneFilter filter;
    filter.tune(tone.lowPass);
    float phase = 0, vibrato = 0;
    // layer() calls this once a sample, in order, which lets the phase, vibrato and filter carry
    // over. Adding up steps keeps the wave unbroken while the pitch slides.
    layer(tone.start, tone.length, tone.attack, tone.decay, [&](float progress) {
        const float wobble = tone.vibratoDepth > 0 ? tone.vibratoDepth * std::sin(vibrato += vibratoStep) : 0;
        const float step = glide(pitch, tone.endPitch, progress) * (1 + wobble) / rate;
        const float value = oscillate(tone.wave, phase, step);
        phase = wrap(phase + step, 1);
        return tone.volume * (tone.lowPass > 0 ? filter.lowPass(value) : value);
    });
    return *this;
}

Track& Track::hiss(const Hiss& hiss) {
    // A fixed seed makes the same noise on each run. Two hisses with equal start and low-pass draw
    // the same noise and add up as one.
    Random random(std::uint64_t(hiss.start * rate + hiss.lowPass));
    ToneFilter low, high;
    low.tune(hiss.lowPass, hiss.resonance);
    high.tune(hiss.highPass);
    // A narrow band of noise holds little energy; make it up, so that `volume` means the same at any width.
    const float gain = hiss.volume * clamp(std::sqrt(4000 / hiss.lowPass), 1, 5);
    layer(hiss.start, hiss.length, hiss.attack, hiss.decay, [&](float progress) {
        if (hiss.endLowPass > 0) low.tune(glide(hiss.lowPass, hiss.endLowPass, progress), hiss.resonance);
        const float value = low.lowPass(random.range(-1, 1));
        return gain * (hiss.highPass > 0 ? high.highPass(value) : value);
    });
    return *this;
}

Track& Track::signal(const std::function<float(float)>& sample) {
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += sample(float(i) / rate);
    return *this;
}

Track& Track::shape(const std::function<float(float)>& gain) {
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= gain(float(i) / rate);
    return *this;
}

Track& Track::lowPass(float cutoff) {
    ToneFilter filter;
    filter.tune(cutoff);
    if (loops_) {  // come in already ringing with the loop's end
        for (const float sample : samples_) filter.lowPass(sample);
    }
    for (float& sample : samples_) sample = filter.lowPass(sample);
    return *this;
}

Track& Track::drive(float amount) {
    for (float& sample : samples_) sample = std::tanh(sample * amount);
    return *this;
}

Track& Track::echo(float delay, float feedback) {
    const std::vector<float> dry = samples_;
    const std::size_t total = dry.size(), lag = std::size_t(delay * rate);
    // Without a cap, feedback of 1 or more would never fall to 0.02 and the loop would not end.
    // With 0.3 the repeats are 0.3, 0.09 and 0.027, then it stops.
    feedback = std::min(feedback, 0.9f);
    float gain = feedback;
    for (std::size_t offset = lag; gain > 0.02f; offset += lag, gain *= feedback) {
        for (std::size_t i = 0; i < total && (loops_ || i + offset < total); ++i)
            samples_[(i + offset) % total] += dry[i] * gain;
    }
    return *this;
}

ClipPtr sound(std::string name, float seconds, Recipe recipe) {
    return clipOf(name, seconds, false, std::move(recipe));
}

ClipPtr loopingSound(std::string name, float seconds, Recipe recipe) {
    return clipOf(name, seconds, true, std::move(recipe));
}

float noteFrequency(int note) { return 440 * std::exp2(float(note - 69) / 12); }

}  // namespace kerb
