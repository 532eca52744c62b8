#pragma once
// Component-wise closeness of two vectors, reported per component.
#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace testsupport {

inline void ExpectNear(const platform::Vec3& actual, const platform::Vec3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testsupport
