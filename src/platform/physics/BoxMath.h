#pragma once
// World-space boxes for the physics module: axis-aligned bounds, oriented boxes, their straight
// sweeps and the tests between them. Touching faces do not count as overlap.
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
    // How far the box reaches from its centre along the unit `axis`.
    float Reach(const Vec3& axis) const;

    bool operator==(const OrientedBox&) const = default;
};

// A box moved in a straight line, without turning, from `From` to `From` + `Motion`.
struct BoxSweep {
    OrientedBox From;
    Vec3 Motion{0.0f};

    // The box standing still.
    static BoxSweep At(const OrientedBox& box) { return {box, Vec3(0.0f)}; }
    // The way from `before` to `now`. A turn between them is covered by growing the box, along
    // its new axes, until it holds the old one as well.
    static BoxSweep Between(const OrientedBox& before, const OrientedBox& now);

    Aabb Bounds() const;
};

// Separating-axis test over the 15 candidate axes of two boxes.
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);

// Whether box `a` moved by `motion` overlaps `b` at some moment on the way.
bool MovingBoundsMeet(const Aabb& a, const Vec3& motion, const Aabb& b);

// Whether two boxes moving at the same time overlap at some moment of their sweeps. Only their
// motion relative to each other counts, so boxes moved together never meet on the way.
bool SweepsOverlap(const BoxSweep& a, const BoxSweep& b);

}  // namespace platform
