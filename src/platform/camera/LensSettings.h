#pragma once
// What a virtual camera asks of the real camera's lens while it is live, and the rules every
// lens keeps (the engine camera's own included).
namespace platform {

class FieldReader;

// A vertical field of view outside this range makes the projection degenerate.
inline constexpr float MinFieldOfViewDeg = 0.1f;
inline constexpr float MaxFieldOfViewDeg = 179.0f;

struct LensSettings {
    float FieldOfViewDeg = 60.0f;  // vertical
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    float OrthographicSize = 5.0f;  // used when the real camera is orthographic
};

inline bool FieldOfViewInRange(float deg) {
    return deg >= MinFieldOfViewDeg && deg <= MaxFieldOfViewDeg;
}

// Reads "NearClip" and "FarClip"; a pair that breaks 0 < near < far is reported and both go back
// to the defaults.
void ReadClipPlanes(FieldReader& fields, float& near_clip, float& far_clip);

}  // namespace platform
