// Race scenes differ in what they show, so most texts and panels are optional. These skip the ones a scene leaves out.
#pragma once

#include "engine/ui/graphics.h"

namespace kerb::Pelto {

inline void show(Ref<Object> object, bool shown = true) {
    if (object) object->setActive(shown);
}

inline void hide(std::initializer_list<Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) show(object, false);
}

inline void write(Ref<Label> label, std::string text) {
    if (label) label->text = std::move(text);
}

/// Everything below a container, depth first.
inline std::vector<Ref<Object>> descendants(Ref<Object> container) {
    std::vector<Ref<Object>> all;
    if (!container) return all;
    container->walk(Search::All, [&](Object& object) {
        if (&object != container.get()) all.push_back(object);
    });
    return all;
}

}  // namespace kerb::Pelto
