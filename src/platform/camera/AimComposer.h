#pragma once
// The rotation stage of a virtual camera: turns the camera to look at the look-at target (plus
// an offset in the target's own frame), world up kept up, optionally damped.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Transform;

class AimComposer : public Component {
public:
    Vec3 TrackedObjectOffset() const { return tracked_object_offset_; }
    void SetTrackedObjectOffset(const Vec3& offset) { tracked_object_offset_ = offset; }
    // Seconds to turn 99% of the way to the target; 0 = none (exact).
    float DampingSec() const { return damping_sec_; }
    void SetDampingSec(float seconds) { damping_sec_ = seconds; }

    // The rotation of a camera at `camera_position` this frame, turning from `current`.
    Quat Aim(const Vec3& camera_position, const Transform& target, const Quat& current,
             float delta_time, bool cut) const;

    void ReadFields(FieldReader& fields) override;

private:
    Vec3 tracked_object_offset_{0.0f};
    float damping_sec_ = 0.0f;
};

}  // namespace platform
