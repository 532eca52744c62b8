/*
 * Checks a moving average of vectors: Compute gives the mean of the samples still in the window,
 * and zero when there are none.
 */
#include "foundation/CMovingAverageFilter.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec3;

TEST(MovingAverageFilter, AveragesTheLastSamplesOfTheWindow) {
    CMovingAverageFilter filter;
    filter.SetLength(3);
    EXPECT_EQ(filter.Compute(), Vec3(0.0f));
    // The window of 3 has pushed out x = 1, so x averages (2 + 3 + 4) / 3 = 3.
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) filter.AddSample({x, 2.0f * x, -x});
    EXPECT_EQ(filter.Compute(), Vec3(3.0f, 6.0f, -3.0f));
    // A new length empties the window.
    filter.SetLength(2);
    EXPECT_EQ(filter.Compute(), Vec3(0.0f));
    filter.AddSample({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(filter.Compute(), Vec3(5.0f, 0.0f, 0.0f));
    filter.AddSample({7.0f, 0.0f, 0.0f});
    filter.AddSample({9.0f, 0.0f, 0.0f});
    EXPECT_EQ(filter.Compute(), Vec3(8.0f, 0.0f, 0.0f));
    filter.Reset();
    EXPECT_EQ(filter.Compute(), Vec3(0.0f));
}

TEST(MovingAverageFilter, DefaultLengthReturnsTheLastSampleExactly) {
    CMovingAverageFilter filter;
    const Vec3 samples[] = {{0.1f, 1.0e7f, -3.3f}, {1.0f / 3.0f, -0.7f, 12345.678f}};
    for (const Vec3& s : samples) {
        // The comparison is exact, so no rounding from the earlier 1.0e7 may leak into the later
        // -0.7, as it could with a running sum.
        filter.AddSample(s);
        EXPECT_EQ(filter.Compute(), s);
    }
}

TEST(MovingAverageFilter, ShrinkingTheLengthBelowOneKeepsNothing) {
    CMovingAverageFilter filter;
    filter.SetLength(0);
    filter.AddSample({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(filter.Compute(), Vec3(0.0f));
}

}  // namespace
