/*
 * Every search here is a full walk from the roots, in which the visitor picks out what it wants.
 */
#include "engine/scene/find.h"

#include "engine/scene/world.h"

namespace kerb {

void walkScene(Search search, const std::function<void(Object&)>& visit) {
    for (const auto& root : world().roots) {
        // An inactive root is passed over with all that is below it, unless the search is for All.
        if (search == Search::All || root->activeSelf()) root->walk(search, visit);
    }
}

Ref<Object> findObject(std::string_view name, Search search) {
    Ref<Object> first;
    walkScene(search, [&](Object& object) {
        // The walk cannot be cut short, so the test of `first` keeps later namesakes from
        // replacing the earliest.
        if (!first && object.name == name) first = object;
    });
    return first;
}

std::vector<Ref<Object>> findAllTagged(std::string_view tag) {
    std::vector<Ref<Object>> all;
    walkScene(Search::Active, [&](Object& object) {
        if (object.hasTag(tag)) all.push_back(object);
    });
    return all;
}

Ref<Object> findTagged(std::string_view tag) {
    const auto all = findAllTagged(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace kerb
