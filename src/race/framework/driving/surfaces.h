// What a racing machine's tyres run on, and the traces they leave on it.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/template.h"
#include "vehicle/skid_marks.h"

namespace kerb {
class ParticleSystem;
}

namespace kerb::Pelto {

enum class SurfaceType { OnRoad, OffRoad };

struct Surface {
    std::string surfaceName;
    SurfaceType surfaceType = SurfaceType::OnRoad;
    Template skidParticle;
    ClipPtr skidSound;
    bool allowSkidmark = false;
    bool isPenaltySurface = false;  // drifting on it scores nothing
};

struct TerrainSurface : Surface {
    int texture = 0;  // a layer of the terrain
};

struct PhysicMaterialSurface : Surface {
    std::shared_ptr<const PhysicsMaterial> physicMaterial;
};

/// A scene's table of surfaces. It also shows the one environment that the phone's event asked for.
class SurfaceManager : public Component {
public:
    static inline Ref<SurfaceManager> instance;

    std::vector<Ref<Object>> Env;
    std::vector<TerrainSurface> terrainSurfaceTypes;
    std::vector<PhysicMaterialSurface> physicMaterialSurface;

    void ActiveEnvForEvent(int index);
    /// Null where the table has nothing for that ground.
    const Surface* surfaceUnder(const WheelHit& hit) const;

private:
    void onCreate() override;
};

class Skidmark : public SkidMarkRing {
public:
    Skidmark() {
        markWidth = 0.35f;
        spacing = 1;
    }
};

/// Beside a wheel collider: the smoke, squeal and marks of that tyre. Without a surface manager it does nothing.
class Wheels : public Component {
public:
    bool shouldEmit = false;  // the vehicle says that the tyre is slipping
    bool wheelOnPenaltySurface = false;

    void SetupWheelCollider(float mass, float spring, float damper);

private:
    void onStart() override;
    void onFrame() override;
    void takeSurface(const Surface& surface);
    void skid(const WheelHit& hit, float volume);

    Ref<WheelCollider> wheelCollider;
    Ref<Skidmark> skidmarks;
    Ref<AudioSource> skidAudioSource;
    Ref<ParticleSystem> particleToEmit;
    Template currentParticle_;
    int lastSkid = Skidmark::noMark;
    bool useSkidmarks = false, offRoad_ = false;
};

}  // namespace kerb::Pelto
