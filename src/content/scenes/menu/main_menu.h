#pragma once

namespace kerb {

void buildMainMenu();

}  // namespace kerb
