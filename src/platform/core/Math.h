#pragma once
// Vector and rotation types for the whole code base, and the few helpers glm lacks.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

inline const Vec3 WorldUp{0.0f, 1.0f, 0.0f};
inline const Vec3 WorldForward{0.0f, 0.0f, 1.0f};
inline const Vec3 WorldRight{1.0f, 0.0f, 0.0f};

inline bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(const Quat& q) { return std::isfinite(q.w) && IsFinite(Vec3(q.x, q.y, q.z)); }

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
// The unit vector along `v`, or `fallback` when `v` is too short to have a direction.
inline Vec3 NormalizedOr(const Vec3& v, const Vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// Identity quaternion; glm's default constructor leaves the value uninitialised.
inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Euler angles in degrees, applied in the order z, x, y (roll, pitch, yaw), as a game
// editor shows them.
Quat QuatFromEulerDeg(float x_deg, float y_deg, float z_deg);
inline Quat QuatFromEulerDeg(const Vec3& e) { return QuatFromEulerDeg(e.x, e.y, e.z); }
// The inverse of QuatFromEulerDeg, each angle in [0, 360).
Vec3 EulerDegFromQuat(const Quat& q);

// Spherical blend along the shorter arc, t clamped to [0, 1].
Quat Blend(const Quat& a, const Quat& b, float t);
// Rotation that looks along `forward` (+z) with `up` as close to +y as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = WorldUp);
// Angle in degrees between two rotations.
float AngleDeg(const Quat& a, const Quat& b);

}  // namespace platform
