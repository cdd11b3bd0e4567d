#pragma once

namespace kerb {

void buildOpenWorld();

}  // namespace kerb
