#pragma once

namespace kerb {

/// Gives the heap's free pages back to the system. A phone judges an app by what it holds, not by what it uses,
/// and the heap is told to keep what it frees, since the software rasteriser runs slowly otherwise.
void releaseFreedMemory();

}  // namespace kerb
