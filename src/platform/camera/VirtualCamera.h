#pragma once
// A virtual camera: a lens, a follow target and a look-at target, and the pipeline that places it
// each frame from the components on its own object: FollowBody (position from the follow target),
// AimComposer (rotation towards the look-at target) and Noise (a shake on top). Without a body or
// aim, the camera keeps the position or rotation of its own transform. The result is written back
// into this object's transform (without the noise), so game code can read where the camera is.
#include "platform/camera/CameraState.h"
#include "platform/camera/VirtualCameraBase.h"
#include "platform/scene/Ref.h"

namespace platform {

class Transform;
class FollowBody;
class AimComposer;
class Noise;

class VirtualCamera : public VirtualCameraBase {
public:
    LensSettings& Lens() { return lens_; }
    const LensSettings& Lens() const { return lens_; }

    // Own targets; when empty, those of the clear-shot rig above this camera (if any) apply.
    Ref<Transform> Follow() const { return follow_; }
    Ref<Transform> LookAt() const { return look_at_; }
    void SetFollow(Transform* target) { follow_ = target; }
    void SetLookAt(Transform* target) { look_at_ = target; }
    Transform* EffectiveFollow() const;
    Transform* EffectiveLookAt() const;

    // The pipeline stages on this object (null when absent).
    FollowBody* Body() const;
    AimComposer* Aim() const;
    Noise* GetNoise() const;

    VirtualCamera* LiveCamera() override { return this; }

    // Runs the pipeline for this frame; `cut` skips damping (the camera has just become live).
    const CameraState& UpdateState(float delta_time, bool cut);
    // The last state computed, noise included.
    const CameraState& State() const { return state_; }

    void ReadFields(FieldReader& fields) override;

private:
    LensSettings lens_;
    Ref<Transform> follow_;
    Ref<Transform> look_at_;
    CameraState state_;
};

}  // namespace platform
