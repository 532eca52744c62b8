#pragma once
// Sits beside the main Camera and, after every frame's LateUpdate, places that camera (transform
// and lens) where the live virtual camera says. The live camera is the enabled top-level virtual
// camera or rig with the highest priority; a change of live camera is a cut (no blend, no
// damping in its first frame). Damping uses the frame's scaled time, so a paused game holds the
// camera still.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

namespace platform {

class Camera;
class VirtualCamera;

class CameraBrain : public Component, public WorldSystem {
public:
    // The virtual camera that placed the camera in the last frame (empty before the first).
    Ref<VirtualCamera> ActiveVirtualCamera() const { return live_; }

    void OnEnable() override;
    void OnDisable() override;
    void AfterLateUpdate(World& world) override;

private:
    Ref<VirtualCamera> live_;
    bool reported_missing_camera_ = false;
};

}  // namespace platform
