#pragma once

/// Game time. Scaled time follows the time scale; real time does not.
namespace kerb::time {

/// Scaled seconds between physics steps.
inline constexpr float stepLength = 0.02f;

/// Scaled seconds since the last frame; inside a physics step, the step length.
float delta();
float realDelta();
/// Scaled seconds since the run began.
float now();
float realNow();
/// Scaled seconds since the active scene was loaded.
float sinceSceneLoad();
long frameCount();

float scale();
/// Takes effect from the next frame.
void setScale(float scale);
/// Rises with every `setScale`, so that whoever borrowed the scale can tell whether it was set meanwhile.
long scaleRevision();

/// Sets the time scale for a while. A routine keeps one as a local, so that however the routine ends, a scene load
/// included, the scale goes back to 1, unless someone has set it since.
class BorrowedScale {
public:
    explicit BorrowedScale(float scale);
    ~BorrowedScale();
    BorrowedScale(const BorrowedScale&) = delete;
    BorrowedScale& operator=(const BorrowedScale&) = delete;

private:
    long revision_;
};

}  // namespace kerb::time
