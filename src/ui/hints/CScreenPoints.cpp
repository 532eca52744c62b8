/*
 * Converts between viewport, screen and world points, looking up the main camera on each call so
 * that a change of camera needs no notice here. The two conversions that involve world points
 * return empty without a camera.
 */
#include "ui/hints/CScreenPoints.h"

#include "platform/camera/Camera.h"
#include "platform/scene/World.h"

using platform::Camera;
using platform::Vec2;
using platform::Vec3;

Vec2 CScreenPoints::ViewportToScreen(platform::World& world, const Vec2& viewport) {
    if (const Camera* camera = Camera::Main(world)) {
        return Vec2(camera->ViewportToScreenPoint(Vec3(viewport, 0.0f)));
    }
    const platform::Screen& screen = world.GetScreen();
    // Plain scaling by the screen size: (0.5, 0.5) on 1920 x 1080 gives (960, 540).
    return viewport * Vec2(static_cast<float>(screen.Width), static_cast<float>(screen.Height));
}

std::optional<Vec2> CScreenPoints::WorldToViewport(platform::World& world,
                                                   const Vec3& world_point) {
    const Camera* camera = Camera::Main(world);
    if (!camera) return std::nullopt;
    // Only x and y are kept; a point outside the view still yields a value, beyond the 0 to 1
    // range.
    return Vec2(camera->WorldToViewportPoint(world_point));
}

std::optional<Vec3> CScreenPoints::ScreenToWorld(platform::World& world, const Vec2& screen,
                                                 float depth) {
    const Camera* camera = Camera::Main(world);
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(Vec3(screen, depth));
}
