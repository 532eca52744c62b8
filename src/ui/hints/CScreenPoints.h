#pragma once
// Where the hints' points fall on the screen: viewport points ((0, 0) bottom-left, (1, 1)
// top-right) and world points through the main camera. Without a main camera a viewport point
// still maps onto the whole screen, and world points cannot be seen (empty).
#include <optional>

#include "platform/core/Math.h"

namespace platform {
class World;
}

class CScreenPoints {
public:
    static platform::Vec2 ViewportToScreen(platform::World& world, const platform::Vec2& viewport);
    static std::optional<platform::Vec2> WorldToViewport(platform::World& world,
                                                         const platform::Vec3& world_point);
    // The world point `depth` in front of the main camera under a screen point.
    static std::optional<platform::Vec3> ScreenToWorld(platform::World& world,
                                                       const platform::Vec2& screen, float depth);
};
