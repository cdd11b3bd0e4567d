#pragma once

#include <memory>
#include <vector>

namespace kerb {

struct Voice;

/// Plays the loudest voices through OpenAL.
class SoundOutput {
public:
    enum class Kind { Speakers, Recording };
    static constexpr int recordingRate = 44100;

    /// Null, after one line in the log, when there is no such device.
    static std::unique_ptr<SoundOutput> open(Kind kind);
    ~SoundOutput();

    void play(const std::vector<std::shared_ptr<Voice>>& voices, float realSeconds);
    /// The stereo samples that a recording has mixed since the last call.
    std::vector<float> takeRecording();

private:
    struct State;
    explicit SoundOutput(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace kerb
