#include "platform/physics/BoxMath.h"

#include <algorithm>
#include <cmath>

namespace platform {

OrientedBox OrientedBox::Make(const Vec3& center, const Quat& rotation, const Vec3& half_extents) {
    OrientedBox box;
    box.Center = center;
    box.Axes = {rotation * WorldRight, rotation * WorldUp, rotation * WorldForward};
    box.HalfExtents = glm::abs(half_extents);
    return box;
}

Aabb OrientedBox::Bounds() const {
    const Vec3 reach = glm::abs(Axes[0]) * HalfExtents.x + glm::abs(Axes[1]) * HalfExtents.y +
                       glm::abs(Axes[2]) * HalfExtents.z;
    return {Center - reach, Center + reach};
}

bool OrientedBox::IsAxisAligned() const {
    constexpr float Tolerance = 1e-6f;
    for (const Vec3& axis : Axes) {
        const Vec3 a = glm::abs(axis);
        if (std::fmax(a.x, std::fmax(a.y, a.z)) < 1.0f - Tolerance) return false;
    }
    return true;
}

std::array<Vec3, 8> OrientedBox::Corners() const {
    std::array<Vec3, 8> corners;
    for (int k = 0; k < 8; ++k) {
        const float sx = (k & 1) ? 1.0f : -1.0f;
        const float sy = (k & 2) ? 1.0f : -1.0f;
        const float sz = (k & 4) ? 1.0f : -1.0f;
        corners[k] = Center + Axes[0] * (sx * HalfExtents.x) + Axes[1] * (sy * HalfExtents.y) +
                     Axes[2] * (sz * HalfExtents.z);
    }
    return corners;
}

float OrientedBox::Reach(const Vec3& axis) const {
    return HalfExtents.x * std::fabs(glm::dot(Axes[0], axis)) +
           HalfExtents.y * std::fabs(glm::dot(Axes[1], axis)) +
           HalfExtents.z * std::fabs(glm::dot(Axes[2], axis));
}

BoxSweep BoxSweep::Between(const OrientedBox& before, const OrientedBox& now) {
    OrientedBox from = now;
    from.Center = before.Center;
    if (before.Axes == now.Axes) {
        from.HalfExtents = glm::max(before.HalfExtents, now.HalfExtents);
    } else {
        for (int i = 0; i < 3; ++i) {
            from.HalfExtents[i] = std::max(now.HalfExtents[i], before.Reach(now.Axes[i]));
        }
    }
    return {from, now.Center - before.Center};
}

Aabb BoxSweep::Bounds() const {
    const Aabb start = From.Bounds();
    return {glm::min(start.Min, start.Min + Motion), glm::max(start.Max, start.Max + Motion)};
}

bool MovingBoundsMeet(const Aabb& a, const Vec3& motion, const Aabb& b) {
    // The part of the move during which the boxes overlap on every axis, open at both ends.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int k = 0; k < 3; ++k) {
        const float low = b.Min[k] - a.Max[k];  // overlapping while low < t * motion < high
        const float high = b.Max[k] - a.Min[k];
        if (motion[k] == 0.0f) {
            if (!(low < 0.0f && 0.0f < high)) return false;
            continue;
        }
        const float t0 = low / motion[k];
        const float t1 = high / motion[k];
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
    }
    return enter < leave;
}

bool SweepsOverlap(const BoxSweep& a, const BoxSweep& b) {
    // Seen from b, a moves by the difference of the two motions; the shape it sweeps is a
    // convex solid whose candidate separating axes are the boxes' faces, their edge pairs and
    // each box edge crossed with the motion.
    const BoxSweep relative{a.From, a.Motion - b.Motion};
    // The bounds moving past each other: the answer for boxes on the world axes, and for the
    // others it rules out most of the pairs the broadphase hands over.
    if (!MovingBoundsMeet(a.From.Bounds(), relative.Motion, b.From.Bounds())) return false;
    if (a.From.IsAxisAligned() && b.From.IsAxisAligned()) return true;
    const Vec3 between = b.From.Center - a.From.Center;
    auto separates = [&](const Vec3& axis) {  // unit
        const float centre_b = glm::dot(between, axis);
        const float reach_b = b.From.Reach(axis);
        const float reach_a = a.From.Reach(axis);
        const float moved = glm::dot(relative.Motion, axis);
        return centre_b - reach_b >= reach_a + std::max(moved, 0.0f) ||
               centre_b + reach_b <= -reach_a + std::min(moved, 0.0f);
    };
    auto separates_across = [&](const Vec3& u, const Vec3& v) {
        // Parallel edges give no axis of their own; skipping it can only keep a pair.
        constexpr float MinLength = 1e-6f;
        const Vec3 cross = glm::cross(u, v);
        const float length = glm::length(cross);
        return length >= MinLength && separates(cross / length);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.From.Axes[i]) || separates(b.From.Axes[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (separates_across(a.From.Axes[i], relative.Motion)) return false;
        if (separates_across(b.From.Axes[i], relative.Motion)) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates_across(a.From.Axes[i], b.From.Axes[j])) return false;
        }
    }
    return true;
}

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b) {
    // Nearly parallel edges make a cross-product axis vanish, and rounding could then reject
    // boxes that every face axis found overlapping; a small bias on those axes prevents it.
    constexpr float ParallelBias = 1e-6f;
    float r[3][3];
    float abs_r[3][3];
    float biased[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.Axes[i], b.Axes[j]);
            abs_r[i][j] = std::fabs(r[i][j]);
            biased[i][j] = abs_r[i][j] + ParallelBias;
        }
    }
    const Vec3 d = b.Center - a.Center;
    const float t[3] = {glm::dot(d, a.Axes[0]), glm::dot(d, a.Axes[1]), glm::dot(d, a.Axes[2])};
    const float ea[3] = {a.HalfExtents.x, a.HalfExtents.y, a.HalfExtents.z};
    const float eb[3] = {b.HalfExtents.x, b.HalfExtents.y, b.HalfExtents.z};

    // Face axes of a, then of b.
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * abs_r[i][0] + eb[1] * abs_r[i][1] + eb[2] * abs_r[i][2];
        if (std::fabs(t[i]) >= ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * abs_r[0][j] + ea[1] * abs_r[1][j] + ea[2] * abs_r[2][j];
        const float dist = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(dist) >= ra + eb[j]) return false;
    }
    // Edge-edge axes a_i x b_j.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * biased[i2][j] + ea[i2] * biased[i1][j];
            const float rb = eb[j1] * biased[i][j2] + eb[j2] * biased[i][j1];
            const float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(dist) >= ra + rb) return false;
        }
    }
    return true;
}

}  // namespace platform
