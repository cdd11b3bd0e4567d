#pragma once

#include <string>
#include <vector>

namespace kerb {

/// What a stretch of frames cost.
struct FrameStats {
    std::vector<float> simulationMs;  // of the game's own thread, which other programs do not disturb
    double drawingMs = 0;             // by the wall clock, since the rasteriser has threads of its own
    double drawingProcessorMs = 0;    // of all those threads together, which tells on a busy machine too
    double quickestDrawingMs = 0;
    int framesDrawn = 0;
    int drawCalls = 0, triangles = 0;  // the most in any frame
    float loadMs = 0;                  // of the active scene
    double physicsMs = 0;              // of the game's thread, in physics steps
    long physicsSteps = 0;

    float meanSimulationMs() const;
    float worstSimulationMs(float percentile = 0.99f) const;
    float meanDrawingMs() const { return framesDrawn > 0 ? float(drawingMs / framesDrawn) : 0; }
    float meanDrawingProcessorMs() const { return framesDrawn > 0 ? float(drawingProcessorMs / framesDrawn) : 0; }
    float meanPhysicsStepMs() const { return physicsSteps > 0 ? float(physicsMs / double(physicsSteps)) : 0; }
    /// One line, with the present count of objects, memory and faults.
    std::string json() const;
};

/// Processor time so far: of the calling thread, and of all threads together.
double threadMilliseconds();
double processMilliseconds();
float residentMegabytes();

}  // namespace kerb
