#pragma once
// Where a virtual camera puts the real camera in this frame, and with which lens.
#include "platform/camera/LensSettings.h"
#include "platform/core/Math.h"

namespace platform {

struct CameraState {
    Vec3 Position{0.0f};
    Quat Rotation = IdentityQuat();
    LensSettings Lens;
};

// The share of the remaining distance covered in `delta_time` by a damping that takes
// `damping_sec` to cover 99% of it; 1 (no damping) when `damping_sec` <= 0.
float DampFraction(float damping_sec, float delta_time);

}  // namespace platform
