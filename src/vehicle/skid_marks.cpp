/*
 * Records skid marks as chains of sections in a ring and redraws them as one mesh. `AddSkidMark`
 * links each section to the one before it through `lastIndex`, which the caller keeps between
 * calls. Indices keep counting up, and `section` maps them to slots, so `holds` must be asked
 * before an old index is followed. `onLateFrame` rebuilds the mesh once, however many sections the
 * frame added.
 */
#include "vehicle/skid_marks.h"

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"

namespace kerb {

void SkidMarkRing::onCreate() {
    // `section` wraps by `maxMarks`, so that must not change once the ring has this size.
    skidmarks.resize(maxMarks);
    object().setPose({});  // the sections are in world space
    mesh_ = std::make_shared<Mesh>();
    if (const Ref<MeshRenderer> renderer = get<MeshRenderer>()) renderer->mesh = mesh_;
}

int SkidMarkRing::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0) return noMark;
    markSection added{.pos = position + normal * groundOffset, .normal = normal, .intensity = clamp01(intensity)};

    constexpr float longestSection = 30;  // metres; a wheel that has come further was put there
    if (holds(lastIndex) && distance(added.pos, section(lastIndex).pos) < longestSection) {
        markSection& last = section(lastIndex);
        // With the default spacing of 0 this is never true, and every point adds a section.
        if (lastIndex > 0 && distance(added.pos, last.pos) < spacing) return lastIndex;

        const Vec3 side = normalised(cross(added.pos - last.pos, normal)) * (markWidth / 2);
        added.posl = added.pos + side;
        added.posr = added.pos - side;
        added.lastIndex = lastIndex;
        // The first section of a mark only now learns which way it runs.
        if (last.lastIndex == noMark) {
            last.posl = last.pos + side;
            last.posr = last.pos - side;
        }
    }
    // With 1024 slots, index 1024 lands in slot 0 and section 0 is lost. This comes last, as the
    // slot may be the one `lastIndex` led to.
    section(numMarks) = added;
    updated = true;
    return numMarks++;
}

void SkidMarkRing::ClearSkidmarks() {
    numMarks = 0;
    updated = true;
}

void SkidMarkRing::onLateFrame() {
    if (!std::exchange(updated, false)) return;
    mesh_->vertices.clear();
    mesh_->indices.clear();

    const auto addEdge = [&](const markSection& edge, float v) {
        const Pixel rubber = colours::black.withAlpha(edge.intensity);
        mesh_->vertices.push_back({edge.posl, edge.normal, {0, v}, rubber});
        mesh_->vertices.push_back({edge.posr, edge.normal, {1, v}, rubber});
    };
    for (int index = std::max(0, numMarks - maxMarks); index < numMarks; ++index) {
        const markSection& current = section(index);
        // Skips the start of a mark, and a section whose predecessor has been overwritten: after
        // 1025 sections, number 1 can no longer be joined to number 0.
        if (!holds(current.lastIndex)) continue;

        const auto first = std::uint32_t(mesh_->vertices.size());
        addEdge(section(current.lastIndex), 0);
        addEdge(current, 1);
        // Corners 0 and 1 are the earlier edge's left and right, 2 and 3 the later one's; the two
        // triangles share the diagonal from 1 to 2.
        for (const unsigned corner : {0, 2, 1, 2, 3, 1}) mesh_->indices.push_back(first + corner);
    }
    mesh_->changed();
}

void Zavik_Skidmarks_Mivo::onStart() { skidsoundmy = get<AudioSource>(); }

}  // namespace kerb
