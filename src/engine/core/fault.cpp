/*
 * Counts a run's faults, logs the first of them, and makes type names readable for their messages.
 * The count is run state, so it starts from zero again after endRun.
 */
#include "engine/core/fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace kerb {
namespace {

constexpr int mostLogged = 50;  // a fault in a frame hook would otherwise flood the log
RunLocal<int> faults;

}  // namespace

void reportFault(std::string_view where, std::string_view what) {
    // The count goes on rising past the limit, so faultCount stays exact while the log goes quiet.
    if (++*faults <= mostLogged) log::error("fault in {}: {}", where, what);
}

int faultCount() { return *faults; }

std::string className(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free as the deleter; it returns null on
    // failure, and the raw name then stands in.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view noise : {"kerb::", "(anonymous namespace)::"}) {
        for (std::size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
    }
    return name;
}

}  // namespace kerb
