#pragma once

namespace kerb::highway {

void buildMenu();

}  // namespace kerb::highway
