/*
 * Computes a virtual camera's state for the frame by running the optional components beside it in
 * a fixed order: the body places, the aim turns, the noise shakes. Body and aim results are
 * written to the transform, from which the next frame's damping starts; the shake goes only into
 * the returned state, so it can't build up from frame to frame.
 */
#include "platform/camera/VirtualCamera.h"

#include <cmath>

#include "platform/camera/AimComposer.h"
#include "platform/camera/ClearShotCamera.h"
#include "platform/camera/FollowBody.h"
#include "platform/camera/Noise.h"
#include "platform/scene/FieldReader.h"

namespace platform {

float DampFraction(float damping_sec, float delta_time) {
    // ln(100): after `damping_sec` only 1% of the distance is left.
    constexpr float LogResidual = 4.605170f;
    if (damping_sec <= 0.0f) return 1.0f;
    // Tested after the case without damping, so an undamped camera still reaches its target in a
    // frame where no time passes.
    if (delta_time <= 0.0f) return 0.0f;
    // Exponential decay makes the result independent of the frame rate: with 1 second of damping,
    // one step of 0.1 seconds covers about 37%, and two steps of 0.05 seconds cover the same.
    return 1.0f - std::exp(-LogResidual * delta_time / damping_sec);
}

namespace {

template <class T>
T* EnabledOn(const SceneObject& object) {
    T* t = object.GetComponent<T>();
    return t && t->IsActiveAndEnabled() ? t : nullptr;
}

}  // namespace

Transform* VirtualCamera::EffectiveFollow() const {
    // Each target falls back on its own, so a camera can follow its own target and look at the
    // rig's.
    if (Transform* own = follow_.Get()) return own;
    const ClearShotCamera* rig = RigAbove();
    return rig ? rig->Follow().Get() : nullptr;
}

Transform* VirtualCamera::EffectiveLookAt() const {
    if (Transform* own = look_at_.Get()) return own;
    const ClearShotCamera* rig = RigAbove();
    return rig ? rig->LookAt().Get() : nullptr;
}

FollowBody* VirtualCamera::Body() const { return GetComponent<FollowBody>(); }
AimComposer* VirtualCamera::Aim() const { return GetComponent<AimComposer>(); }
Noise* VirtualCamera::GetNoise() const { return GetComponent<Noise>(); }

const CameraState& VirtualCamera::UpdateState(float delta_time, bool cut) {
    Transform& t = GetTransform();
    Transform* follow = EffectiveFollow();
    if (FollowBody* body = EnabledOn<FollowBody>(GetSceneObject()); body && follow) {
        t.SetPosition(body->Place(*follow, t.Position(), delta_time, cut));
    }
    Transform* look_at = EffectiveLookAt();
    if (AimComposer* aim = EnabledOn<AimComposer>(GetSceneObject()); aim && look_at) {
        // Aims from the position the body has just set; run before the body, it would aim from the
        // last frame's place.
        t.SetRotation(aim->Aim(t.Position(), *look_at, t.Rotation(), delta_time, cut));
    }
    state_ = CameraState{t.Position(), t.Rotation(), lens_};
    if (Noise* noise = EnabledOn<Noise>(GetSceneObject())) {
        noise->Advance(delta_time);
        noise->Apply(state_);
    }
    return state_;
}

void VirtualCamera::ReadFields(FieldReader& f) {
    VirtualCameraBase::ReadFields(f);
    f.ReadRecord("Lens", [this](FieldReader& lens) {
        lens.Read("FieldOfViewDeg", lens_.FieldOfViewDeg);
        // The lens fields are read straight into the struct, so the range rule is applied here,
        // before the lens is used.
        if (!FieldOfViewInRange(lens_.FieldOfViewDeg)) {
            lens.ReportError("FieldOfViewDeg", "must lie in [0.1, 179] degrees; using 60");
            lens_.FieldOfViewDeg = LensSettings{}.FieldOfViewDeg;
        }
        ReadClipPlanes(lens, lens_.NearClip, lens_.FarClip);
        lens.Read("OrthographicSize", lens_.OrthographicSize);
    });
    f.Read("Follow", follow_);
    f.Read("LookAt", look_at_);
}

}  // namespace platform
