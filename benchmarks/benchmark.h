#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "playtest/headless_run.h"

namespace kerb {

/// Something that `build/benchmark NAME` measures and prints. Define one at namespace scope:
///     const Benchmark driving("driving", "acceleration and braking of every car", [] { ... });
struct Benchmark {
    Benchmark(std::string_view name, std::string_view summary, void (*measure)());
};

/// What followed the benchmark's name on the command line, such as the scenes to keep to.
const std::vector<std::string>& benchmarkArguments();

/// A run that logs nothing but errors, and shows no ads, so that the figures stand alone.
class QuietRun : public HeadlessRun {
public:
    explicit QuietRun(Options options = {});

    /// Lines of a playtest script.
    void play(const std::string& script);
};

/// The mean processor time of `work`, on all threads. Unlike the wall clock, it tells on a busy machine too.
double processorMilliseconds(int repeats, const std::function<void()>& work);

}  // namespace kerb
