/*
 * Checks the conversions between Euler angles in degrees and quaternions, and the rotation built
 * from a forward and an up vector. Several angle triples can describe one rotation, so angles are
 * compared only where they are unique, and elsewhere the rotations themselves or the vectors they
 * turn are compared. Angles are measured round the circle by AngleGap, because rounding can put a
 * zero just below 360.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

// Distance between two angles in degrees, the short way round (359.99 and 0 are close).
float AngleGap(float a, float b) {
    // For 359.99 and 0 this gives 359.99, and the way round the other side, 0.01, is the one
    // returned.
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST(MathEuler, RoundTripsThroughQuaternion) {
    struct Case {
        const char* name;
        Vec3 euler;
        Vec3 expected;  // what EulerDegFromQuat reports: each angle in [0, 360)
    };
    // The pitches stay well inside +-90 degrees, where folding into [0, 360) leaves one answer:
    // -30 comes back as -30 + 360 = 330.
    const Case cases[] = {
        {"identity", {0, 0, 0}, {0, 0, 0}},
        {"all three axes", {30, 45, 60}, {30, 45, 60}},
        {"negative pitch wraps", {-30, 0, 0}, {330, 0, 0}},
        {"negative yaw wraps", {0, -90, 0}, {0, 270, 0}},
        {"full turn folds to zero", {0, 360, 0}, {0, 0, 0}},
        {"lid pose", {45, 90, -90}, {45, 90, 270}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 back = EulerDegFromQuat(QuatFromEulerDeg(c.euler));
        EXPECT_LT(AngleGap(back.x, c.expected.x), 1e-3f) << back.x;
        EXPECT_LT(AngleGap(back.y, c.expected.y), 1e-3f) << back.y;
        EXPECT_LT(AngleGap(back.z, c.expected.z), 1e-3f) << back.z;
        // AngleGap ignores whole turns, so the range needs its own check.
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
    }
}

TEST(MathEuler, GimbalLockStillGivesTheSameRotation) {
    // Pitch of +-90 degrees makes yaw and roll share an axis; the angles may differ but the
    // rotation they describe must not.
    for (const Vec3 euler : {Vec3{90, 30, 0}, Vec3{-90, 10, 20}, Vec3{90, 0, 45}}) {
        SCOPED_TRACE(testing::Message() << euler.x << " " << euler.y << " " << euler.z);
        const Quat q = QuatFromEulerDeg(euler);
        // The tolerance is wider here because angles taken from a rotation lose float precision
        // near the poles.
        EXPECT_LT(AngleDeg(q, QuatFromEulerDeg(EulerDegFromQuat(q))), 0.05f);
    }
}

TEST(MathEuler, AppliesRollThenPitchThenYaw) {
    // Each row would come out differently with any other order of the three turns.
    struct Case {
        const char* name;
        Vec3 euler;
        Vec3 axis;
        Vec3 expected;
    };
    const Case cases[] = {
        {"yaw turns forward to the right", {0, 90, 0}, WorldForward, {1, 0, 0}},
        {"pitch looks down, then yaw keeps it", {90, 90, 0}, WorldForward, {0, -1, 0}},
        {"pitch tips up forward, then yaw swings it", {90, 90, 0}, WorldUp, {1, 0, 0}},
        {"roll lifts right, then yaw keeps it", {0, 90, 90}, WorldRight, {0, 1, 0}},
    };
    // Take (90, 90, 0) on the up vector: pitch tips it to (0, 0, 1), then yaw swings it to (1, 0,
    // 0). With yaw first it would stay up, and pitch would leave it at (0, 0, 1).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(glm::distance(QuatFromEulerDeg(c.euler) * c.axis, c.expected), 1e-5f);
    }
}

TEST(MathLookRotation, PointsForwardWithUpright) {
    struct Case {
        const char* name;
        Vec3 forward;
        Vec3 up;
    };
    const Case cases[] = {
        {"already forward", {0, 0, 1}, WorldUp},
        {"right", {1, 0, 0}, WorldUp},
        {"backwards, not unit length", {0, 0, -5}, WorldUp},
        {"diagonal climb", {1, 1, 1}, WorldUp},
        {"tilted up vector", {0, 0, 1}, {1, 1, 0}},
        {"straight up, parallel to up", {0, 1, 0}, WorldUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quat q = LookRotation(c.forward, c.up);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        const Vec3 f = q * WorldForward;
        const Vec3 want = glm::normalize(c.forward);
        EXPECT_NEAR(glm::distance(f, want), 0.0f, 1e-4f);
        const Vec3 u = q * WorldUp;
        EXPECT_NEAR(glm::dot(u, f), 0.0f, 1e-4f);  // up stays perpendicular to forward
        // When forward is parallel to the requested up, as in the last row, that up cannot settle
        // the roll, so only unit length, direction and the right angle are required.
        if (glm::length(glm::cross(c.up, want)) > 1e-3f) {
            EXPECT_GT(glm::dot(u, c.up), 0.0f);  // and leans towards the requested up
        }
    }
}

// A zero vector has no direction and cannot be normalised, so the result falls back to no
// rotation.
TEST(MathLookRotation, ZeroForwardGivesIdentity) {
    EXPECT_LT(AngleDeg(LookRotation(Vec3{0, 0, 0}), IdentityQuat()), 1e-3f);
}

}  // namespace
}  // namespace platform
