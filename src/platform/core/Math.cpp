/*
 * Converts between Euler angles, quaternions and look directions, and blends and compares
 * rotations.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace platform {

Quat QuatFromEulerDeg(float x_deg, float y_deg, float z_deg) {
    const Quat qx = glm::angleAxis(x_deg * Deg2Rad, WorldRight);
    const Quat qy = glm::angleAxis(y_deg * Deg2Rad, WorldUp);
    const Quat qz = glm::angleAxis(z_deg * Deg2Rad, WorldForward);
    // The rightmost factor acts first. EulerDegFromQuat takes this same product apart, so the two
    // must change together.
    return qy * qx * qz;
}

namespace {
// Maps -90 to 270. A tiny negative remainder plus 360 can round to 360 itself, which the last test
// turns into 0.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Vec3 EulerDegFromQuat(const Quat& q_in) {
    // Decompose R = Ry * Rx * Rz.
    const Quat q = glm::normalize(q_in);
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; with R = Ry Rx Rz, element (row 1, col 2) = -sin(x).
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    // From about 89.2 degrees of pitch, the cosine in both pairs of atan2 arguments is too near
    // zero to tell yaw from roll.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quat Blend(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return IdentityQuat();
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // When up is parallel to forward the cross product vanishes, so another axis stands in:
    // looking along +y uses WorldForward.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? WorldUp : WorldForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float AngleDeg(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the abs; the min keeps rounding from taking acos out
    // of its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * Rad2Deg;
}

}  // namespace platform
