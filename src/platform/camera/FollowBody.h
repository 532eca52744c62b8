#pragma once
// The position stage of a virtual camera: stands at the follow target plus an offset. With the
// default binding the offset turns with the target's heading (yaw) but keeps world up, so the
// camera stays behind a runner on a curved track without rolling or pitching with it.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Transform;

enum class FollowBinding {
    LockToTargetWithWorldUp,  // offset rotated by the target's yaw
    LockToTarget,             // offset rotated by the target's full rotation
    WorldSpace,               // offset in world axes
};

class FollowBody : public Component {
public:
    Vec3 FollowOffset() const { return follow_offset_; }
    void SetFollowOffset(const Vec3& offset) { follow_offset_ = offset; }
    // Seconds to cover 99% of a change, per axis of the binding frame; 0 = none (exact).
    Vec3 Damping() const { return damping_; }
    void SetDamping(const Vec3& seconds) { damping_ = seconds; }
    FollowBinding Binding() const { return binding_; }
    void SetBinding(FollowBinding binding) { binding_ = binding; }

    // The frame the offset is expressed in, for `target`.
    Quat BindingFrame(const Transform& target) const;
    // Where the camera stands this frame, moving from `current`; `cut` ignores damping.
    Vec3 Place(const Transform& target, const Vec3& current, float delta_time, bool cut) const;

    void ReadFields(FieldReader& fields) override;

private:
    Vec3 follow_offset_{0.0f, 0.0f, -10.0f};
    Vec3 damping_{0.0f};
    FollowBinding binding_ = FollowBinding::LockToTargetWithWorldUp;
};

}  // namespace platform
