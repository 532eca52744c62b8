#pragma once
// An axis-aligned rectangle (in screen pixels or in a rect transform's own units).
#include "platform/core/Math.h"

namespace platform {

struct Rect {
    Vec2 Min{0.0f};
    Vec2 Max{0.0f};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    // Edges included; an empty rectangle contains nothing.
    bool Contains(const Vec2& p) const {
        return Max.x > Min.x && Max.y > Min.y && p.x >= Min.x && p.x <= Max.x && p.y >= Min.y &&
               p.y <= Max.y;
    }
};

}  // namespace platform
