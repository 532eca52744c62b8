/*
 * Works out where a following camera stands. The binding picks a frame, the offset is turned by
 * that frame and added to the target's position, and damping decides how much of the way there is
 * covered now.
 */
#include "platform/camera/FollowBody.h"

#include "platform/camera/CameraState.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

// The target's heading on the ground plane; a target looking straight up or down takes its
// heading from its up axis instead.
Quat YawOf(const Transform& target) {
    Vec3 ahead = target.Forward();
    ahead.y = 0.0f;
    if (glm::length(ahead) < 1e-5f) {
        // Pitched down from facing +z, a target's up axis ends at +z; pitched up, it ends at -z.
        // The sign turns both into +z, so the heading doesn't flip.
        ahead = target.Up() * (target.Forward().y < 0.0f ? 1.0f : -1.0f);
        ahead.y = 0.0f;
    }
    if (glm::length(ahead) < 1e-5f) return IdentityQuat();
    return LookRotation(ahead, WorldUp);
}

}  // namespace

Quat FollowBody::BindingFrame(const Transform& target) const {
    switch (binding_) {
        case FollowBinding::LockToTargetWithWorldUp:
            return YawOf(target);
        case FollowBinding::LockToTarget:
            return target.Rotation();
        case FollowBinding::WorldSpace:
            break;
    }
    return IdentityQuat();
}

Vec3 FollowBody::Place(const Transform& target, const Vec3& current, float delta_time,
                       bool cut) const {
    const Quat frame = BindingFrame(target);
    const Vec3 desired = target.Position() + frame * follow_offset_;
    if (cut) return desired;
    // The way still to go is expressed in the frame's axes, so that each axis gets its own share,
    // and is turned back to world axes below.
    const Vec3 remaining = glm::inverse(frame) * (desired - current);
    const Vec3 share{DampFraction(damping_.x, delta_time), DampFraction(damping_.y, delta_time),
                     DampFraction(damping_.z, delta_time)};
    // Without damping the exact position is returned, free of rounding from the turn there and
    // back.
    if (share == Vec3(1.0f)) return desired;
    return current + frame * (remaining * share);
}

void FollowBody::ReadFields(FieldReader& f) {
    f.Read("FollowOffset", follow_offset_);
    f.Read("Damping", damping_);
    f.ReadEnum("Binding", binding_,
               {{FollowBinding::LockToTargetWithWorldUp, "LockToTargetWithWorldUp"},
                {FollowBinding::LockToTarget, "LockToTarget"},
                {FollowBinding::WorldSpace, "WorldSpace"}});
}

}  // namespace platform
