// The hunts from the helicopter: keep the chasers off a friend's car.
#pragma once

#include <span>

#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace kerb {

inline constexpr char heliHunterScene[] = "HeliHunter_Scene";

struct HeliHunt {
    std::string title, event;
    std::string briefing, goal;
    bool animals;  // in the forest; otherwise cars in the desert
};

/// By level.
std::span<const HeliHunt> heliHunts();
TexturePtr pictureOf(const HeliHunt& hunt);

void buildHeliHunter();

}  // namespace kerb
