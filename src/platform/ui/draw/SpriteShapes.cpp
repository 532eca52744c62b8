#include "platform/ui/draw/SpriteShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/draw/UiDrawWriter.h"

namespace platform {

bool SpriteShapes::Paint(UiDrawWriter& writer, std::string_view sprite, const Rect& rect,
                         const Vec4& color) {
    if (sprite == "Star") {
        Star(writer, rect, color);
        return true;
    }
    return false;
}

void SpriteShapes::Star(UiDrawWriter& writer, const Rect& rect, const Vec4& color) {
    constexpr int Points = 5;
    constexpr float Step = Pi / Points;  // from a point to the next notch
    // A regular star's notches lie at 0.382 of its points' radius; its points span 1.902 radii
    // across and 1.809 from the top point to the two lower ones.
    const float inner = std::sin(0.5f * Step) / std::sin(1.5f * Step);
    const float across = 2.0f * std::sin(2.0f * Step);
    const float high = 1.0f + std::cos(Step);
    const float radius = std::min(rect.Width() / across, rect.Height() / high);
    // Centred on its outline, not on the circle through its points.
    const Vec2 centre = rect.Center() - Vec2(0.0f, 0.5f * (1.0f - std::cos(Step)) * radius);
    auto rim = [&](int i) {
        const float angle = 0.5f * Pi + static_cast<float>(i) * Step;
        const float r = i % 2 == 0 ? radius : radius * inner;
        return centre + r * Vec2(std::cos(angle), std::sin(angle));
    };
    for (int i = 0; i < 2 * Points; ++i) writer.PlainTriangle(centre, rim(i), rim(i + 1), color);
}

}  // namespace platform
