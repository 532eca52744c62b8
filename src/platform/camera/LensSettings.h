#pragma once
// What a virtual camera asks of the real camera's lens while it is live.
namespace platform {

struct LensSettings {
    float FieldOfViewDeg = 60.0f;  // vertical
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    float OrthographicSize = 5.0f;  // used when the real camera is orthographic
};

}  // namespace platform
