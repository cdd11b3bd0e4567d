// Searches of the whole scene. Each walks every object: look things up once and keep the `Ref`.
#pragma once

#include "engine/scene/component.h"

namespace kerb {

/// Visits every object, parents first. The visitor must not change the tree.
void walkScene(Search search, const std::function<void(Object&)>& visit);

Ref<Object> findObject(std::string_view name, Search search = Search::Active);
Ref<Object> findTagged(std::string_view tag);
std::vector<Ref<Object>> findAllTagged(std::string_view tag);

template <class T> std::vector<Ref<T>> findAll(Search search = Search::Active) {
    std::vector<Ref<T>> all;
    walkScene(search, [&](Object& object) {
        for (const Ref<T>& match : object.getAll<T>()) all.push_back(match);
    });
    return all;
}

template <class T> Ref<T> findFirst(Search search = Search::Active) {
    Ref<T> first;
    walkScene(search, [&](Object& object) { first = first ? first : object.get<T>(); });
    return first;
}

}  // namespace kerb
