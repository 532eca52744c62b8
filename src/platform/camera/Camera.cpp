/*
 * Converts points between world, viewport and screen space and builds the view and projection
 * matrices, from the transform, the lens fields and the world's screen size. World and viewport
 * points meet in view space, where the half extents of the view, scaled by depth in perspective,
 * turn distances into fractions of the picture; the screen conversions add only pixel scaling.
 * Enabled cameras also enter a shared list, which the lookup of the main camera scans.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/camera/LensSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

namespace platform {

namespace {

// Enabled cameras, so that Main() needs neither a scene walk nor an allocation.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Gives the text of the complaint, or nothing when the value is fine; NaN fails the range test
// too.
std::optional<std::string> FieldOfViewProblem(float deg) {
    if (FieldOfViewInRange(deg)) return std::nullopt;
    return "must lie in [0.1, 179] degrees";
}

// Keeps a point at the camera's own position from dividing by zero.
float SafeDepth(float z) {
    constexpr float Tiny = 1e-6f;
    // The sign is kept, so a point just behind the camera doesn't flip to its front side.
    if (std::abs(z) >= Tiny) return z;
    return z < 0.0f ? -Tiny : Tiny;
}

}  // namespace

Camera* Camera::Main() {
    const World* world = World::Current();
    return world ? Main(*world) : nullptr;
}

Camera* Camera::Main(const World& world) {
    Camera* best = nullptr;
    for (Camera* camera : EnabledCameras()) {
        if (&camera->GetWorld() != &world || !camera->IsActiveAndEnabled()) continue;
        if (!camera->CompareTag(MainCameraTag)) continue;
        // The list is in order of enabling, which changes when a camera is switched off and on;
        // the lowest instance id doesn't depend on that.
        if (!best || camera->GetInstanceId() < best->GetInstanceId()) best = camera;
    }
    return best;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

// The list holds raw pointers that Main() dereferences, so a camera has to leave it before it is
// destroyed.
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

void Camera::SetFieldOfViewDeg(float deg) {
    if (!FieldOfViewInRange(deg)) {
        Log::Warning("camera '" + Name() + "': field of view " + std::to_string(deg) +
                     " deg is outside [0.1, 179]; clamped");
        // std::clamp would hand NaN back unchanged, so NaN becomes the default 60 instead.
        deg = std::isnan(deg) ? 60.0f : std::clamp(deg, MinFieldOfViewDeg, MaxFieldOfViewDeg);
    }
    field_of_view_deg_ = deg;
}

Vec2 Camera::ScreenSize() const {
    const Screen& screen = GetWorld().GetScreen();
    return {static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
}

float Camera::Aspect() const {
    const Vec2 size = ScreenSize();
    if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
    return size.x / size.y;
}

Vec2 Camera::HalfExtentsPerUnitDepth() const {
    // In perspective the tangent of half the angle is the half height at depth 1: 60 degrees gives
    // about 0.577, and a 16:9 screen widens that to about 1.026 for x.
    const float half_height =
        orthographic_ ? orthographic_size_ : std::tan(0.5f * field_of_view_deg_ * Deg2Rad);
    return {half_height * Aspect(), half_height};
}

float Camera::PixelsPerUnitAt(float depth) const {
    const float half_height = HalfExtentsPerUnitDepth().y * (orthographic_ ? 1.0f : depth);
    // With 60 degrees, a screen 1080 pixels high and depth 10, the half height is about 5.77
    // units, so a unit spans 540 / 5.77, about 94 pixels. In perspective, a depth of 0 or less
    // gives 0.
    return half_height > 0.0f ? 0.5f * ScreenSize().y / half_height : 0.0f;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Transform& t = GetTransform();
    const Vec3 view = glm::inverse(t.Rotation()) * (world - t.Position());
    const Vec2 half = HalfExtentsPerUnitDepth();
    const float scale = orthographic_ ? 1.0f : SafeDepth(view.z);
    // Both run from -1 to 1 across the view. In perspective a point behind the camera has a
    // negative depth and comes out mirrored, so callers must look at the sign of z to tell it
    // apart.
    const Vec2 ndc{view.x / (half.x * scale), view.y / (half.y * scale)};
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec2 ndc{viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f};
    const Vec2 half = HalfExtentsPerUnitDepth();
    // In perspective a z of 0 puts every viewport point at the camera's own position, so a useful
    // answer needs a real depth.
    const float scale = orthographic_ ? 1.0f : viewport.z;
    const Vec3 view{ndc.x * half.x * scale, ndc.y * half.y * scale, viewport.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * view;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
    const Vec2 size = ScreenSize();
    const float w = size.x > 0.0f ? size.x : 1.0f;
    const float h = size.y > 0.0f ? size.y : 1.0f;
    return {screen.x / w, screen.y / h, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& viewport) const {
    const Vec2 size = ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
    const Vec3 origin = ViewportToWorldPoint({viewport, near_clip_});
    if (orthographic_) return {origin, GetTransform().Forward()};
    // A second point one unit deeper on the same line of sight gives the direction; the difference
    // can't be zero, as the depths differ.
    const Vec3 beyond = ViewportToWorldPoint({viewport, near_clip_ + 1.0f});
    return {origin, glm::normalize(beyond - origin)};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 viewport = ScreenToViewportPoint({screen, 0.0f});
    return ViewportPointToRay({viewport.x, viewport.y});
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Scale is left out, as in WorldToViewportPoint(), so both agree even when the camera's object
    // is scaled.
    const Mat4 camera_to_world =
        glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(camera_to_world);
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic_) {
        const Vec2 half = HalfExtentsPerUnitDepth();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip_, far_clip_);
    }
    return glm::perspectiveLH_NO(field_of_view_deg_ * Deg2Rad, Aspect(), near_clip_, far_clip_);
}

void Camera::ReadFields(FieldReader& f) {
    f.ReadChecked("FieldOfViewDeg", field_of_view_deg_, FieldOfViewProblem);
    ReadClipPlanes(f, near_clip_, far_clip_);
    f.Read("Orthographic", orthographic_);
    f.Read("OrthographicSize", orthographic_size_);
    f.Read("BackgroundColor", background_color_);
}

}  // namespace platform
