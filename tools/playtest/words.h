#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/object.h"

namespace kerb {

/// Fails the script's present command.
template <class... Args> [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// One line of a script, read from left to right. Quotes join words, and # begins a comment.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    std::string text();
    float number();
    /// The object of that name; an active one if there is any.
    Object& object();
    /// Takes the next word only if it is `word`.
    bool take(std::string_view word);
    /// All that is left, joined by spaces.
    std::string rest();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace kerb
