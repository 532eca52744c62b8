/*
 * Drives four ramp types with a game clock that moves 0.25 s per frame and compares what Update()
 * returns with hand-computed values. Each test creates its ClockWorld before the ramp, because
 * elapsed time comes from the game clock that this world zeroes and advances. It then sets rates
 * and targets, steps frames and polls. Rates are chosen so that rate times 0.25 is mostly exact in
 * binary, which lets several checks compare floats for equality.
 */
#include "foundation/CRamp.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/CRampAccelDecel.h"
#include "foundation/CRampClassic.h"
#include "foundation/CRampGeneric.h"
#include "foundation/FoundationTestSupport.h"

namespace {

using foundationtest::ClockWorld;

TEST(RampGeneric, MovesAtItsRateAndClampsAtTheTarget) {
    struct Case {
        const char* name;
        float start;
        float target;
        float rate;
        std::vector<float> per_frame;  // one Update() per 0.25 s frame
    };
    const Case cases[] = {
        {"rising", 0.0f, 10.0f, 2.0f, {0.5f, 1.0f, 1.5f}},
        {"clamped, not overshot", 0.0f, 1.0f, 10.0f, {1.0f, 1.0f}},
        {"falling", 2.0f, 0.0f, 4.0f, {1.0f, 0.0f, 0.0f}},
        {"falling below zero", 0.0f, -1.0f, 3.0f, {-0.75f, -1.0f, -1.0f}},
        {"rate 0 never moves", 0.0f, 5.0f, 0.0f, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockWorld w;
        CRampGeneric ramp;
        ramp.SetRampRate(c.rate);
        // The target is set before Start, so Start must leave it alone. One frame then moves the
        // value by rate * 0.25, for example 2 * 0.25 = 0.5 in the rising case.
        ramp.SetTargetVal(c.target);
        ramp.Start(c.start);
        for (float expected : c.per_frame) {
            w.Frames(1);
            EXPECT_FLOAT_EQ(ramp.Update(), expected);
            EXPECT_FLOAT_EQ(ramp.Update(), expected);  // no time passes within a frame
        }
    }
}

TEST(RampGeneric, JustConstructedItHoldsItsValueWhateverTheTarget) {
    ClockWorld w;
    CRampGeneric ramp;
    ramp.SetTargetVal(5.0f);
    // These 2 s would carry a moving ramp toward 5. Neither a rate nor Start was given, so the
    // value must stay at 0 even though the ramp reports itself enabled.
    w.Frames(8);
    EXPECT_EQ(ramp.Update(), 0.0f);
    EXPECT_TRUE(ramp.GetEnabled());
}

TEST(RampGeneric, ZeroTestLeavesANearValueWhereItIs) {
    struct Case {
        const char* name;
        float target;
        float expected;
    };
    // The limit is inclusive: a distance of exactly 0.00001 counts as already there. Past it, the
    // 0.25 step of one frame is far larger than the distance, so the value clamps onto the target
    // itself.
    const Case cases[] = {
        {"at the limit above", 0.00001f, 0.0f},
        {"at the limit below", -0.00001f, 0.0f},
        {"just past the limit", 0.000011f, 0.000011f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockWorld w;
        CRampGeneric ramp;
        ramp.SetRampRate(1.0f);
        ramp.SetTargetVal(c.target);
        ramp.Start(0.0f);
        w.Frames(1);
        EXPECT_EQ(ramp.Update(), c.expected);
    }
}

TEST(RampGeneric, DisabledItFreezesAndThenCatchesUpOnTheWholeTime) {
    ClockWorld w;
    CRampGeneric ramp;
    ramp.SetRampRate(1.0f);
    ramp.SetTargetVal(100.0f);
    ramp.Start(0.0f);
    ramp.SetEnabled(false);
    for (int i = 0; i < 20; ++i) {  // 5 s
        w.Frames(1);
        EXPECT_EQ(ramp.Update(), 0.0f);
    }
    // Updates made while disabled must not consume time. The first enabled one therefore covers
    // all 5 s at 1 per second and jumps from 0 to 5.
    ramp.SetEnabled(true);
    EXPECT_FLOAT_EQ(ramp.Update(), 5.0f);
    ramp.SetEnabled(false);
    ramp.SetTargetVal(6.0f);
    // No Update() runs during this second pause, so the catch-up cannot depend on polling while
    // disabled. Unclamped it would reach 5 + 5 = 10.
    w.Frames(20);
    ramp.SetEnabled(true);
    EXPECT_FLOAT_EQ(ramp.Update(), 6.0f);  // 5 s more, clamped at the target
}

TEST(RampGeneric, SetCurrentValKeepsTheTimerAndResetReferencesIt) {
    ClockWorld w;
    CRampGeneric ramp;
    ramp.SetRampRate(1.0f);
    ramp.SetTargetVal(10.0f);
    ramp.Start(0.0f);
    w.Frames(2);
    ramp.SetCurrentVal(3.0f);
    EXPECT_FLOAT_EQ(ramp.Update(), 3.5f);  // the 0.5 s since Start still count
    w.Frames(2);
    // Another 0.5 s has passed since the last Update() by now. Had Reset kept the old time
    // reference, the final Update() would return 0.5 at rate 1 instead of 0.
    ramp.Reset();
    EXPECT_EQ(ramp.GetCurrentVal(), 0.0f);
    EXPECT_EQ(ramp.GetTargetVal(), 0.0f);
    ramp.SetTargetVal(10.0f);
    EXPECT_EQ(ramp.Update(), 0.0f);  // no time since the reset
}

TEST(RampAccelDecel, RisesAtTheAccelRateAndFallsAtTheDecelRate) {
    ClockWorld w;
    CRampAccelDecel ramp;
    ramp.SetRampRateAccel(2.0f);
    ramp.SetRampRateDecel(8.0f);
    ramp.Start(0.0f);
    ramp.SetTargetVal(4.0f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), 0.5f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), 1.0f);
    // Falling uses 8 * 0.25 = 2 per frame: 1, -1, -3, then -5 clamped to -4. The decel rate
    // depends on the direction toward the target, not on magnitude, so it still applies below
    // zero.
    ramp.SetTargetVal(-4.0f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), -1.0f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), -3.0f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), -4.0f);
    // The rate follows the direction on every update, not only when the target is set.
    ramp.SetTargetVal(0.0f);
    // Moving from -8 toward 0 is a rise even though the magnitude shrinks, so the accel rate gives
    // -8 + 2 * 0.25 = -7.5.
    ramp.Start(-8.0f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), -7.5f);
    ramp.Reset();
    EXPECT_EQ(ramp.GetCurrentVal(), 0.0f);
    EXPECT_EQ(ramp.GetTargetVal(), 0.0f);
}

TEST(RampTwoStage, GoesToTheCommandedValueThenToTheTargetThenStops) {
    struct Case {
        const char* name;
        float commanded;
        float target;
        float rate;
        std::vector<float> per_frame;
    };
    const Case cases[] = {
        // 1 unit per 0.25 s frame; each end value is held for one more update.
        {"up then down", 5.0f, 0.0f, 4.0f, {1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 0, 0, 0}},
        // The crossing step returns the crossed value, the next one the end value.
        {"overshoot", 2.0f, 2.0f, 6.0f, {1.5f, 3.0f, 2.0f, 2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockWorld w;
        CRamp ramp;
        ramp.Set(c.commanded, c.target, c.rate);
        EXPECT_EQ(ramp.Get(), 0.0f);  // Set does not move the value
        EXPECT_EQ(ramp.GetCommandedCurrent(), c.commanded);
        std::vector<float> got;
        for (std::size_t i = 0; i < c.per_frame.size(); ++i) {
            w.Frames(1);
            got.push_back(ramp.Update());
        }
        // Steps of 1 and 1.5 are exact in float, so whole sequences can be compared for equality,
        // and a mismatch prints the full path.
        EXPECT_EQ(got, c.per_frame);
        EXPECT_EQ(ramp.GetTargetVal(), c.target);
    }
}

TEST(RampTwoStage, StoppedItAnswersTheTargetAndSetRestartsIt) {
    ClockWorld w;
    CRamp ramp;
    EXPECT_EQ(ramp.Update(), 0.0f);  // never set: stopped
    ramp.SetCurrentVal(3.0f);
    // The value equals the commanded one from the start, so the first Update() only ends that
    // stage and returns 3. The descent to 1 begins on the following frame.
    ramp.Set(3.0f, 1.0f, 4.0f);  // already at the commanded value
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), 3.0f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), 2.0f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), 1.0f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), 1.0f);
    ramp.SetCurrentVal(7.0f);
    EXPECT_EQ(ramp.Update(), 1.0f);  // stopped: the target, not the value
}

TEST(RampClassic, JumpsToTheStartAndStopsAtTheTarget) {
    ClockWorld w;
    CRampClassic ramp;
    ramp.Set(0.0f, 1.0f, 1.0f);
    std::vector<float> got;
    for (int i = 0; i < 6; ++i) {
        w.Frames(1);
        got.push_back(ramp.Update());
    }
    EXPECT_EQ(got, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}));
    // No frame or Update() follows, so reading 4 shows that Set itself moves the value here,
    // unlike CRamp, whose Set leaves it in place.
    ramp.Set(4.0f, 2.0f, 2.0f);
    EXPECT_EQ(ramp.Get(), 4.0f);
    EXPECT_EQ(ramp.GetTargetVal(), 2.0f);
}

TEST(RampClassic, FirstUpdateAfterSetMeasuresFromThePreviousUpdate) {
    ClockWorld w;
    CRampClassic ramp;
    ramp.Set(0.0f, 1.0f, 4.0f);
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), 1.0f);  // at 0.25 s
    w.Frames(1);
    EXPECT_FLOAT_EQ(ramp.Update(), 1.0f);  // stops at 0.5 s
    w.Frames(4);                           // 1.5 s
    // Set does not restart the time reference. The clock reads 1.5 s and the last Update() was at
    // 0.5 s, so the first step is 1 s * 1 = 1 although no time has passed since Set.
    ramp.Set(0.0f, 10.0f, 1.0f);
    EXPECT_FLOAT_EQ(ramp.Update(), 1.0f);  // the second since the last update counts
}

}  // namespace
