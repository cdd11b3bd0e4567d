#pragma once

#include <string_view>

#include <fmt/core.h>

/// One line a message, on standard error.
namespace kerb::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);
/// Silences information and warnings for the rest of the run. Errors always get through.
void setEnabled(bool enabled);

template <class... Args> void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace kerb::log
