#include "foundation/CTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "foundation/CTickTock.h"
#include "foundation/FoundationTestSupport.h"

namespace {

using foundationtest::ClockWorld;

TEST(GameClock, CountsScaledTimeFromTheLastZeroPoint) {
    ClockWorld w;
    CTime& clock = CTime::GetInstance();
    w.Frames(4);
    EXPECT_FLOAT_EQ(clock.GetTime(), 1.0f);
    clock.Zeroize();
    EXPECT_FLOAT_EQ(clock.GetTime(), 0.0f);
    w.world.Time().SetTimeScale(0.5f);
    w.Frames(2);
    EXPECT_FLOAT_EQ(clock.GetTime(), 0.25f);
    EXPECT_FLOAT_EQ(clock.GetDeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(clock.GetTimeDiff(0.0625f), 0.1875f);
    // Real time since start-up is unscaled and ignores the zero point.
    EXPECT_FLOAT_EQ(clock.GetTimeFromStartup(), 1.5f);
    EXPECT_FLOAT_EQ(clock.GetFreq(), 50.0f);
    w.world.Time().SetFixedDeltaTime(0.01f);
    EXPECT_FLOAT_EQ(clock.GetFreq(), 100.0f);
}

TEST(GameClock, ReadsZeroWithoutAWorld) {
    ASSERT_EQ(platform::World::Current(), nullptr);
    CTime& clock = CTime::GetInstance();
    clock.Zeroize();
    EXPECT_EQ(clock.GetTime(), 0.0f);
    EXPECT_EQ(clock.GetDeltaTime(), 0.0f);
    EXPECT_EQ(clock.GetTimeFromStartup(), 0.0f);
    EXPECT_EQ(&CTime::GetInstance(), CTime::Instance.get());
}

TEST(GameClock, ElapsedTimeTestsAreStrict) {
    ClockWorld w;
    CTime& clock = CTime::GetInstance();
    w.Frames(4);  // now = 1.0
    struct Case {
        const char* name;
        float ref_time;
        float duration_sec;
        bool expected;
    };
    const Case cases[] = {
        {"no time since the reference", 1.0f, 0.0f, false},
        {"any time since the reference", 0.75f, 0.0f, true},
        {"exactly the duration", 0.5f, 0.5f, false},
        {"past the duration", 0.25f, 0.5f, true},
        {"reference in the future", 2.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clock.ElpTime(c.ref_time, c.duration_sec), c.expected);
        EXPECT_EQ(clock.ElpTimeMs(c.ref_time, c.duration_sec * 1000.0f), c.expected);
    }
}

TEST(GameClock, MillisecondTestComparesInDoublePrecision) {
    ClockWorld w;  // now = 0
    CTime& clock = CTime::GetInstance();
    // 0.1f is a little above the double 0.1, so 100 ms has passed; in single precision
    // 100 * 0.001f rounds to 0.1f itself and the strict test would fail.
    EXPECT_TRUE(clock.ElpTimeMs(-0.1f, 100.0f));
    EXPECT_FALSE(clock.ElpTime(-0.1f, 0.1f));
}

TEST(TickTock, MeasuresFromCreationAndFromEachTick) {
    ClockWorld w;
    w.Frames(2);
    CTickTock timer;
    EXPECT_FLOAT_EQ(timer.GetRefTime(), 0.5f);
    w.Frames(3);
    EXPECT_FLOAT_EQ(timer.Tock(), 0.75f);
    EXPECT_FLOAT_EQ(timer.Tock(), 0.75f);  // Tock does not re-reference
    EXPECT_FLOAT_EQ(timer.Tick(), 1.25f);
    EXPECT_FLOAT_EQ(timer.Tock(), 0.0f);
    timer.RefTime = 1.0f;
    EXPECT_FLOAT_EQ(timer.Tock(), 0.25f);
}

TEST(TickTock, PeriodicPassReReferencesAtTheMomentItIsSeen) {
    ClockWorld w;
    CTickTock timer;
    w.Frames(1);
    EXPECT_FALSE(timer.TockPeriodic(0.5f));
    w.Frames(1);
    EXPECT_TRUE(timer.TockPeriodic(0.5f));  // exactly one period passes
    EXPECT_FALSE(timer.TockPeriodic(0.5f));
    // Checked late, after three periods: one pass, and the next period counts from now.
    w.Frames(6);
    EXPECT_TRUE(timer.TockPeriodic(0.5f));
    EXPECT_FALSE(timer.TockPeriodic(0.5f));
    EXPECT_FLOAT_EQ(timer.GetRefTime(), 2.0f);
    w.Frames(1);
    EXPECT_FALSE(timer.TockPeriodic(0.5f));
    w.Frames(1);
    EXPECT_TRUE(timer.TockPeriodic(0.5f));
}

TEST(TickTock, ZeroPeriodPassesOnEveryCallUnlessTheReferenceIsAhead) {
    ClockWorld w;
    w.Frames(4);
    CTickTock timer;  // referenced at 1.0
    EXPECT_TRUE(timer.TockPeriodic(0.0f));
    EXPECT_TRUE(timer.TockPeriodic(0.0f));  // same frame: elapsed 0 still passes
    // Moving the zero point leaves the old reference ahead of the clock.
    CTime::GetInstance().Zeroize();
    EXPECT_FLOAT_EQ(timer.Tock(), -1.0f);
    EXPECT_FALSE(timer.TockPeriodic(0.0f));
    timer.Tick();
    EXPECT_FLOAT_EQ(timer.Tock(), 0.0f);
    EXPECT_TRUE(timer.TockPeriodic(0.0f));
}

TEST(TickTock, CreatedSinceTheBeginingPassesEveryTestUntilTheNextTick) {
    ClockWorld w;
    w.Frames(1);
    CTickTock timer;
    timer.CreatedSinceTheBegining();
    EXPECT_EQ(timer.GetRefTime(), std::numeric_limits<float>::lowest());
    EXPECT_GT(timer.Tock(), 3.4e38f);
    EXPECT_TRUE(CTime::GetInstance().ElpTime(timer.GetRefTime(), 1.0e30f));
    EXPECT_TRUE(timer.TockPeriodic(1000.0f));  // passes, and ticks
    EXPECT_FLOAT_EQ(timer.Tock(), 0.0f);
}

TEST(TickTock, FixedRandomWaitEndsOnceTheLengthHasPassed) {
    ClockWorld w;
    CTickTock timer;
    EXPECT_FALSE(timer.RandomWait(0.5f, 0.5f));  // starts the wait
    w.Frames(1);
    EXPECT_FALSE(timer.RandomWait(0.5f, 0.5f));
    w.Frames(1);
    EXPECT_TRUE(timer.RandomWait(0.5f, 0.5f));   // 0.5 s since the start
    EXPECT_FALSE(timer.RandomWait(0.5f, 0.5f));  // starts the next wait, same frame
    w.Frames(1);
    EXPECT_FALSE(timer.RandomWait(0.5f, 0.5f));
    w.Frames(1);
    EXPECT_TRUE(timer.RandomWait(0.5f, 0.5f));
}

TEST(TickTock, ZeroRandomWaitIsTrueEveryOtherPoll) {
    ClockWorld w;
    CTickTock timer;
    std::vector<bool> polls;
    for (int i = 0; i < 6; ++i) {
        polls.push_back(timer.RandomWait(0.0f, 0.0f));
        w.Frames(1);
    }
    EXPECT_EQ(polls, (std::vector<bool>{false, true, false, true, false, true}));
}

TEST(TickTock, RandomWaitLengthsStayWithinTheBounds) {
    ClockWorld w;
    CTickTock timer;
    // Polled every frame, each wait ends on the first frame at or past its length.
    float started = w.Now();
    int waits = 0;
    timer.RandomWait(0.5f, 2.0f);
    for (int frame = 0; frame < 400; ++frame) {
        w.Frames(1);
        if (timer.RandomWait(0.5f, 2.0f)) {
            const float waited = w.Now() - started;
            EXPECT_GE(waited, 0.5f);
            EXPECT_LT(waited, 2.0f + ClockWorld::FrameSec);
            ++waits;
            timer.RandomWait(0.5f, 2.0f);
            started = w.Now();
        }
    }
    EXPECT_GT(waits, 40);
}

}  // namespace
