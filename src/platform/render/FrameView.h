#pragma once
// What every pass of a frame draws with: the main camera's matrices and axes, and the look.
#include "platform/core/Math.h"
#include "platform/render/RenderSettings.h"

namespace platform {

struct FrameView {
    Mat4 ViewProjection{1.0f};
    Vec3 CameraPosition{0.0f};
    Vec3 CameraRight{1.0f, 0.0f, 0.0f};
    Vec3 CameraUp{0.0f, 1.0f, 0.0f};
    Vec3 CameraForward{0.0f, 0.0f, 1.0f};
    RenderLook Look;
    Vec2 ScreenSize{1.0f};
};

}  // namespace platform
