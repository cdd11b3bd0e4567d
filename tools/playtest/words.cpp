/*
 * Splits a line into words once, then hands them out from the front, with next_ marking the first
 * one not yet taken.
 */
#include "playtest/words.h"

#include <iomanip>
#include <sstream>

#include "engine/core/numbers.h"
#include "engine/scene/find.h"

namespace kerb {

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // Blanks are skipped before the peek, so # opens a comment only at the start of a word: a#b
    // stays whole.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words_.push_back(word);
}

std::string Words::text() {
    if (empty()) fail("the command ends too soon");
    return words_[next_++];
}

float Words::number() {
    const std::string word = text();
    const auto value = parseFloat(word);
    if (!value) fail("\"{}\" is not a number", word);
    return *value;
}

Object& Words::object() {
    const std::string name = text();
    Ref<Object> found = findObject(name);
    if (!found) found = findObject(name, Search::All);
    if (!found) fail("there is no object \"{}\"", name);
    return *found;
}

bool Words::take(std::string_view word) {
    const bool matches = !empty() && words_[next_] == word;
    // Adds 1 on a match and 0 otherwise.
    next_ += matches;
    return matches;
}

std::string Words::rest() {
    // Fails if nothing is left.
    std::string joined = text();
    while (!empty()) joined += ' ' + text();
    return joined;
}

}  // namespace kerb
