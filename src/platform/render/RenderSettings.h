#pragma once
// How a scene is lit and how its air looks: the sky gradient, the sun, the sky and ground
// ambient, and distance fog. One per scene, set by content; without one the renderer uses the
// defaults below (a bright summer day).
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

struct RenderLook {
    Vec3 SkyTop{0.25f, 0.62f, 0.95f};
    Vec3 SkyHorizon{0.72f, 0.91f, 0.98f};
    // Direction the sunlight travels (down and forward, from over the left shoulder).
    Vec3 SunDirection{0.35f, -0.8f, 0.45f};
    Vec3 SunColor{0.75f, 0.72f, 0.65f};
    Vec3 AmbientSky{0.55f, 0.62f, 0.72f};
    Vec3 AmbientGround{0.40f, 0.37f, 0.33f};
    bool FogEnabled = true;
    Vec3 FogColor{0.72f, 0.91f, 0.98f};
    float FogStartDistance = 40.0f;
    float FogEndDistance = 160.0f;
    // Height of the ground blob shadows lie on.
    float GroundHeight = 0.0f;
};

class RenderSettings : public Component {
public:
    const RenderLook& Look() const { return look_; }
    RenderLook& Look() { return look_; }

    void OnEnable() override;
    void OnDisable() override;
    // Fields: "SkyTop", "SkyHorizon", "SunDirection", "SunColor", "AmbientSky", "AmbientGround",
    // "Fog" (bool), "FogColor", "FogStartDistance", "FogEndDistance", "GroundHeight".
    void ReadFields(FieldReader& fields) override;

private:
    RenderLook look_;
};

}  // namespace platform
