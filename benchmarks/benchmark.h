#pragma once

#include <string_view>

#include <fmt/core.h>

#include "playtest/headless_run.h"

namespace kerb {

/// Something that `build/benchmark NAME` measures and prints. Define one at namespace scope:
///     const Benchmark driving("driving", "acceleration and braking of every car", [] { ... });
struct Benchmark {
    Benchmark(std::string_view name, std::string_view summary, void (*measure)());
};

}  // namespace kerb
