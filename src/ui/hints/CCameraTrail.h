#pragma once
// A particle trail that lives under the main camera: the hints put it in front of the camera
// where their hand is on the screen, so it stays with the screen however the camera moves.
#include "platform/scene/Ref.h"

namespace platform {
class ParticleSystem;
class SceneObject;
class World;
}  // namespace platform

class CCameraTrail {
public:
    // The trail at this depth in front of the camera lies under a screen point.
    static constexpr float Depth = 0.5f;

    // Replaces `trail` (a template) by a copy made at the main camera's position and rotation
    // and parented to it, whose particle system simulates in the camera's space; returns that
    // system. Null, with an error naming `owner`, when the template, the camera or the system
    // is missing (`trail` is left as it was).
    static platform::ParticleSystem* MakeUnderMainCamera(
        platform::World& world, platform::Ref<platform::SceneObject>& trail, const char* owner);
};
