/*
 * Drives the Camera on its own object from whichever virtual camera is live. While enabled it is
 * registered as a world system; after LateUpdate it asks the top virtual camera or rig for its
 * live camera, updates that one and copies the result into the transform and lens.
 */
#include "platform/camera/CameraBrain.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/camera/LensSettings.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Log.h"

namespace platform {

void CameraBrain::OnEnable() { GetWorld().AddSystem(*this); }

void CameraBrain::OnDisable() { GetWorld().RemoveSystem(*this); }

void CameraBrain::AfterLateUpdate(World& world) {
    Camera* camera = GetComponent<Camera>();
    if (!camera) {
        if (!reported_missing_camera_) {
            Log::Error("CameraBrain on '" + Name() + "' has no Camera beside it; nothing to drive");
            reported_missing_camera_ = true;
        }
        return;
    }
    VirtualCameraBase* top = VirtualCameraBase::HighestPriority(world);
    VirtualCamera* live = top ? top->LiveCamera() : nullptr;
    if (!live) {
        // Forgetting the last live camera makes the next one start with a cut, even if it is the
        // same one.
        live_.Reset();
        return;
    }
    const bool cut = live_.Get() != live;
    live_ = live;
    const CameraState& state = live->UpdateState(world.Time().DeltaTime(), cut);
    camera->GetTransform().SetPositionAndRotation(state.Position, state.Rotation);
    // Clamped beforehand, so a lens out of range doesn't log a warning every frame.
    camera->SetFieldOfViewDeg(
        std::clamp(state.Lens.FieldOfViewDeg, MinFieldOfViewDeg, MaxFieldOfViewDeg));
    camera->SetNearClip(state.Lens.NearClip);
    camera->SetFarClip(state.Lens.FarClip);
    camera->SetOrthographicSize(state.Lens.OrthographicSize);
}

}  // namespace platform
