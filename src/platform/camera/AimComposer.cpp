/*
 * Finds the look-at rotation for one frame: the offset point on the target gives a direction, the
 * direction a wanted rotation, and damping decides how much of the turn happens now.
 */
#include "platform/camera/AimComposer.h"

#include "platform/camera/CameraState.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"

namespace platform {

Quat AimComposer::Aim(const Vec3& camera_position, const Transform& target, const Quat& current,
                      float delta_time, bool cut) const {
    // The target's rotation turns the offset, but its scale doesn't stretch it.
    const Vec3 point = target.Position() + target.Rotation() * tracked_object_offset_;
    const Vec3 direction = point - camera_position;
    // A camera standing on its target has nothing to look at.
    if (glm::length(direction) < 1e-5f) return current;
    const Quat wanted = LookRotation(direction, WorldUp);
    if (cut || damping_sec_ <= 0.0f) return wanted;
    return Blend(current, wanted, DampFraction(damping_sec_, delta_time));
}

void AimComposer::ReadFields(FieldReader& f) {
    f.Read("TrackedObjectOffset", tracked_object_offset_);
    f.Read("DampingSec", damping_sec_);
}

}  // namespace platform
