#pragma once
// A half-line in world space: where it starts and the unit direction it runs in.
#include "platform/core/Math.h"

namespace platform {

struct Ray {
    Vec3 Origin{0.0f};
    Vec3 Direction{0.0f, 0.0f, 1.0f};

    Vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}  // namespace platform
