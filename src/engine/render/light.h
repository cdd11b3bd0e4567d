#pragma once

#include "engine/render/listed.h"
#include "engine/render/texture.h"

namespace kerb {

/// A scene's sun, sky and air. The one enabled last counts; the defaults are a clear afternoon.
class Atmosphere : public Listed<Atmosphere> {
public:
    Vec3 sunAngles{48, -35, 0};  // the way its light travels
    Colour sunlight = rgb(0xffebc8);
    Colour skyAmbient = rgb(0x8fa6c8), groundAmbient = rgb(0x6b6258);
    Colour zenith = rgb(0x3d82dc), horizon = rgb(0xcfe3f2);  // fog takes the horizon's colour
    Colour clouds = colours::white;
    float cloudCover = 0.4f;
    float stars = 0;
    float fogStart = 120, fogEnd = 520;
    float shadowStrength = 0.85f;
    float shadowReach = 1;  // scales how far from the camera shadows fall; less, for a small place, sharpens them
    float curvature = 0;    // bends meshes over the horizon: they sink by this times the square of their distance

    static Ref<Atmosphere> current();
};

/// A lamp. Only the few that matter most to the view light it, by the quality level.
class Light : public Listed<Light> {
public:
    enum class Type { Point, Spot };

    Type type = Type::Point;
    Colour colour;
    float intensity = 1;
    float range = 10;
    float spotAngle = 60;     // the whole cone
    bool illuminates = true;  // or only holds a colour and an intensity for others to read
};

/// Throws a picture along its object's forward axis onto the ground: the pool of a headlight.
class Projector : public Listed<Projector> {
public:
    TexturePtr picture;  // none: a soft round spot
    Colour colour;       // added to the ground; alpha scales it
    float fieldOfView = 40;
    float aspect = 1;
    float range = 30;
};

}  // namespace kerb
