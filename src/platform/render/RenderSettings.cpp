/*
 * Makes a scene's look available to the renderer through the registry while the component is
 * enabled, and fills it from content fields.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderRegistry.h"
#include "platform/scene/FieldReader.h"

namespace platform {

void RenderSettings::OnEnable() { RenderRegistry::Get().Add(*this); }

void RenderSettings::OnDisable() { RenderRegistry::Get().Remove(*this); }

void RenderSettings::ReadFields(FieldReader& f) {
    f.Read("SkyTop", look_.SkyTop);
    f.Read("SkyHorizon", look_.SkyHorizon);
    // Stored as read, not normalised; even the default is about 0.98 long, so users of Look()
    // cannot count on a unit vector.
    f.Read("SunDirection", look_.SunDirection);
    f.Read("SunColor", look_.SunColor);
    f.Read("AmbientSky", look_.AmbientSky);
    f.Read("AmbientGround", look_.AmbientGround);
    f.Read("Fog", look_.FogEnabled);
    f.Read("FogColor", look_.FogColor);
    f.Read("FogStartDistance", look_.FogStartDistance);
    f.Read("FogEndDistance", look_.FogEndDistance);
    f.Read("GroundHeight", look_.GroundHeight);
}

}  // namespace platform
