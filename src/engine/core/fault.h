// A fault is a bug caught at the edge of a hook: it is logged and counted, and the frame carries on.
// Players never lose a game to one; tests allow none.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace kerb {

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void reportFault(std::string_view where, std::string_view what);
/// Faults so far in this run.
int faultCount();

/// A class name as written in the source, less the project's namespace.
std::string className(const std::type_info& type);

/// Calls `action`, turning anything it throws into a fault.
template <class Action> void guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        reportFault(where, error.what());
    }
}

}  // namespace kerb
