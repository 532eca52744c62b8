#pragma once
// The engine camera: lens (vertical field of view or orthographic size, clip distances) and the
// conversions between world, viewport and screen points. Screen points are pixels with the origin
// at the bottom-left; viewport points run from (0, 0) bottom-left to (1, 1) top-right; the z of
// both is the distance in front of the camera along its forward axis.
//
// View space is the camera's own frame: x right, y up, +z forward (left-handed, like the world).
// ProjectionMatrix() maps view space to GL clip space (NDC z in [-1, 1]).
#include "platform/camera/Ray.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // The enabled camera on an active object tagged "MainCamera" (the first created one); null
    // when there is none. The first form looks in World::Current().
    static Camera* Main();
    static Camera* Main(const World& world);

    float FieldOfViewDeg() const { return field_of_view_deg_; }
    void SetFieldOfViewDeg(float deg);
    float NearClip() const { return near_clip_; }
    void SetNearClip(float distance) { near_clip_ = distance; }
    float FarClip() const { return far_clip_; }
    void SetFarClip(float distance) { far_clip_ = distance; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the height of the view in world units, when orthographic.
    float OrthographicSize() const { return orthographic_size_; }
    void SetOrthographicSize(float size) { orthographic_size_ = size; }
    Vec4 BackgroundColor() const { return background_color_; }
    void SetBackgroundColor(const Vec4& color) { background_color_ = color; }

    // Width over height of the world's screen (1 while the screen has no size).
    float Aspect() const;
    Vec2 ScreenSize() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const Vec2& screen) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;

    // Screen pixels that one world unit spans, facing the camera at `depth` in front of it.
    float PixelsPerUnitAt(float depth) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(FieldReader& fields) override;

private:
    // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    Vec2 HalfExtentsPerUnitDepth() const;

    float field_of_view_deg_ = 60.0f;
    float near_clip_ = 0.3f;
    float far_clip_ = 1000.0f;
    bool orthographic_ = false;
    float orthographic_size_ = 5.0f;
    Vec4 background_color_{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace platform
