#pragma once
// World-space boxes for the physics module: axis-aligned bounds, oriented boxes and the tests
// between them. Touching faces do not count as overlap.
#include <array>

#include "platform/core/Math.h"

namespace platform {

struct Aabb {
    Vec3 Min{0.0f};
    Vec3 Max{0.0f};

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    bool Overlaps(const Aabb& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y &&
               other.Min.y < Max.y && Min.z < other.Max.z && other.Min.z < Max.z;
    }
};

struct OrientedBox {
    Vec3 Center{0.0f};
    std::array<Vec3, 3> Axes{WorldRight, WorldUp, WorldForward};  // unit, orthogonal
    Vec3 HalfExtents{0.0f};                                       // along each axis, >= 0

    // A box turned by `rotation`; negative half extents (mirrored scale) count as positive.
    static OrientedBox Make(const Vec3& center, const Quat& rotation, const Vec3& half_extents);

    Aabb Bounds() const;
    // The axes are the world axes (up to order and sign), so the bounds are the box itself.
    bool IsAxisAligned() const;
    // Corner k has the sign of bit 0 / 1 / 2 of k on axis 0 / 1 / 2.
    std::array<Vec3, 8> Corners() const;
};

// Separating-axis test over the 15 candidate axes of two boxes.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);

}  // namespace platform
