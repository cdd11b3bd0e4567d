#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace kerb {

class AudioSource;

/// A scene's skid marks: a ring of sections, the newest overwriting the oldest, drawn as one mesh by the
/// `MeshRenderer` beside it.
class SkidMarkRing : public Component {
public:
    static constexpr int noMark = -1;

    int maxMarks = 1024;
    float markWidth = 0.275f, groundOffset = 0.02f;  // metres
    float spacing = 0;  // a point nearer than this to the last adds nothing, unless the last is the first section

    /// Carries a mark on from the section `lastIndex`, or starts one from `noMark`. Returns the `lastIndex` to give
    /// next time; a negative intensity adds nothing and ends the mark.
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex);
    void ClearSkidmarks();

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    struct markSection {
        Vec3 pos, normal, posl, posr;
        float intensity = 0;
        int lastIndex = noMark;
    };

    /// False once the section has been overwritten or cleared.
    bool holds(int index) const { return index >= 0 && index < numMarks && index >= numMarks - maxMarks; }
    markSection& section(int index) { return skidmarks[index % maxMarks]; }

    std::vector<markSection> skidmarks;
    int numMarks = 0;  // ever added
    bool updated = false;
    MeshPtr mesh_;
};

/// The skid marks of the drivable cars.
class Zavik_Skidmarks_Mivo : public SkidMarkRing {
public:
    Ref<AudioSource> skidsoundmy;

private:
    void onStart() override;
};

}  // namespace kerb
