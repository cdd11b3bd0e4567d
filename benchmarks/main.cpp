/*
 * Runs the benchmark named by the first argument, or lists them all when the name is missing or
 * unknown. Constructing a Benchmark enters it in a table, from which main picks one and calls its
 * function after storing the remaining arguments. An exception from the function is logged and
 * becomes exit status 1.
 */
#include <map>

#include "benchmark.h"
#include "engine/core/log.h"

namespace kerb {
namespace {

struct Entry {
    std::string_view summary;
    void (*measure)();
};

std::map<std::string_view, Entry>& entries() {
    // Built on first use, so it is ready whichever source file's Benchmark objects are constructed
    // first.
    static std::map<std::string_view, Entry> all;
    return all;
}

std::vector<std::string>& arguments() {
    static std::vector<std::string> all;
    return all;
}

}  // namespace

const std::vector<std::string>& benchmarkArguments() { return arguments(); }

Benchmark::Benchmark(std::string_view name, std::string_view summary, void (*measure)()) {
    entries()[name] = {summary, measure};
}

}  // namespace kerb

int main(int argc, char** argv) {
    using namespace kerb;
    const auto chosen = entries().find(argc >= 2 ? argv[1] : "");
    if (chosen == entries().end()) {
        fmt::print("usage: benchmark NAME [ARGUMENT...]\n");
        for (const auto& [name, entry] : entries()) fmt::print("  {:<15}{}\n", name, entry.summary);
        return argc == 1 ? 0 : 1;
    }
    arguments().assign(argv + 2, argv + argc);
    try {
        chosen->second.measure();
        return 0;
    } catch (const std::exception& error) {
        log::error("{}", error.what());
        return 1;
    }
}
