/*
 * Checks the analyzer's cycle of waiting, measuring for two seconds and evaluating. The fixture
 * advances the world in exact frame steps, a recorder takes the place of analytics to catch each
 * report, and captured log lines show which performance hook ran. Most tests reach a result
 * through frames; the band test sets the figures by hand and calls the evaluation directly. A test
 * can change the frame length midway through the time source that the world owns.
 */
#include "services/performance/CPerformanceAnalyzerBase.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/TimeSource.h"
#include "platform/scene/World.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/performance/EFPSClass.h"
#include "support/LogCapture.h"

namespace {

using Level = EPerformanceAnayzerPerformanceLevel;

// Holds the classes as names, so a failed comparison prints readable text and not enum numbers.
struct FPSReport {
    float Average;
    std::string AverageClass, MinClass, MaxClass;
};

class RecordingAnalytics : public CAnalyticsManager {
public:
    void LogFPS(float average_fps, EFPSClass ave, EFPSClass min, EFPSClass max) override {
        Reports.push_back({average_fps, FPSClassName(ave), FPSClassName(min), FPSClassName(max)});
    }
    std::vector<FPSReport> Reports;
};

// The analyzer with the bands [0, 30), [30, 50), [50, 1000), analytics beside it, in a world of
// 1/32 s frames (exact in binary, so a 2 s period is 64 frames to the bit).
struct AnalyzerScene {
    AnalyzerScene() : world(Config()) {
        analytics = &world.CreateObject("Analytics").AddComponent<RecordingAnalytics>();
        analyzer = &world.CreateObject("Analyzer").AddComponent<CPerformanceAnalyzerBase>();
        analyzer->Enabled = true;
        analyzer->EvaluatePerformanceCheck = true;
        analyzer->LowToHighEndMinMaxFPSParams = {{0, 30}, {30, 50}, {50, 1000}};
    }
    platform::WorldConfig Config() {
        platform::WorldConfig config;
        auto source = std::make_unique<platform::FixedStepSource>(1.0 / 32.0);
        // The raw pointer is taken before the move. Ownership passes on to the world, so the
        // pointer may be used only while the world lives.
        time = source.get();
        config.Time = std::move(source);
        return config;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }

    testsupport::LogCapture log;
    // Must stay declared before the world: Config sets it while the world is being constructed,
    // and if it came later its own nullptr initialiser would run afterwards and wipe the pointer
    // out.
    platform::FixedStepSource* time = nullptr;
    platform::World world;
    RecordingAnalytics* analytics = nullptr;
    CPerformanceAnalyzerBase* analyzer = nullptr;
};

TEST(PerformanceAnalyzer, TheFirstMeasurementClassesTheDeviceAndEveryOneIsReported) {
    AnalyzerScene scene;
    EXPECT_EQ(CPerformanceAnalyzerBase::Instance.Get(), scene.analyzer);
    EXPECT_TRUE(scene.analyzer->GetSceneObject().IsDontDestroyOnLoad());
    scene.Frames(3);
    EXPECT_EQ(scene.analyzer->State, EPerformanceAnalyzerState::Wait);  // nobody asked yet

    scene.analyzer->SetPerformanceAnalyzerStart(true);
    scene.Frames(1 + 64);  // the start, then two seconds of frames
    EXPECT_EQ(scene.analyzer->State, EPerformanceAnalyzerState::End);
    // Reaching End closes the period but yields no figures yet; these come with the next frame.
    EXPECT_FALSE(scene.analyzer->GetHasAverageFPSMeasurement());
    scene.Frames(1);
    EXPECT_TRUE(scene.analyzer->GetHasAverageFPSMeasurement());
    EXPECT_FLOAT_EQ(scene.analyzer->AverageFPS, 32.0f);
    EXPECT_FLOAT_EQ(scene.analyzer->MinFPS, 32.0f);
    EXPECT_FLOAT_EQ(scene.analyzer->MaxFPS, 32.0f);
    // 64 frames in 2 s give 32, which lies in the second band, [30, 50).
    EXPECT_EQ(scene.analyzer->GetLastPerformanceLevel(), Level::Mid);
    EXPECT_EQ(scene.log.Count("MidPerformance detected"), 1);
    ASSERT_EQ(scene.analytics->Reports.size(), 1u);
    EXPECT_EQ(scene.analytics->Reports[0].AverageClass, "FPS_GET30LT35");

    // Measuring goes on: the next measurement at another rate is only reported.
    scene.time->SetFrameSeconds(1.0 / 64.0);
    // 128 frames of 1/64 s fill the two seconds; two frames pass before the measuring and one
    // after it evaluates.
    scene.Frames(1 + 1 + 128 + 1);
    ASSERT_EQ(scene.analytics->Reports.size(), 2u);
    EXPECT_FLOAT_EQ(scene.analytics->Reports[1].Average, 64.0f);
    EXPECT_EQ(scene.analytics->Reports[1].AverageClass, "FPS_GET60LT75");
    // 64 would fall in the band [50, 1000), yet the class from the first measurement stands and no
    // second hook line is written.
    EXPECT_EQ(scene.analyzer->GetLastPerformanceLevel(), Level::Mid);
    EXPECT_EQ(scene.log.Count("Performance detected"), 1);
}

TEST(PerformanceAnalyzer, TheDeviceClassComesFromTheFirstBandThatHoldsTheAverage) {
    struct Case {
        const char* name;
        std::vector<CFPSMinMaxVal> bands;
        bool hooks;
        float average;
        Level expected;
        const char* hook;  // the line the hook writes; null: none
    };
    const std::vector<CFPSMinMaxVal> three = {{0, 30}, {30, 50}, {50, 1000}};
    // A band includes its minimum but not its maximum: 0 is in the first, 50 in the third, and
    // 1000 in none. The position of the matching band decides the class, and only the first three
    // positions have one, so 42.5 in a fourth band {3, 100} stays Undefined.
    const Case cases[] = {
        {"mid", three, true, 42.5f, Level::Mid, "MidPerformance detected"},
        {"low edge", three, true, 0.0f, Level::Low, "LowEndPerformance detected"},
        {"high from its minimum", three, true, 50.0f, Level::High, "HighEndPerformance detected"},
        {"hooks off", three, false, 42.5f, Level::Mid, nullptr},
        {"above every band", three, true, 1000.0f, Level::Undefined, nullptr},
        {"no bands", {}, true, 42.5f, Level::Undefined, nullptr},
        {"overlap: the first wins",
         {{0, 100}, {30, 50}},
         true,
         42.5f,
         Level::Low,
         "LowEndPerformance detected"},
        {"a fourth band is no class",
         {{0, 1}, {1, 2}, {2, 3}, {3, 100}},
         true,
         42.5f,
         Level::Undefined,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalyzerScene scene;
        scene.analyzer->LowToHighEndMinMaxFPSParams = c.bands;
        // Controls only the hook and its log line; with it off, 42.5 is still classed as Mid and
        // still reported.
        scene.analyzer->EvaluatePerformanceCheck = c.hooks;
        scene.analyzer->AverageFPS = c.average;
        scene.analyzer->MinFPS = 20.0f;
        scene.analyzer->MaxFPS = 75.0f;
        // Works without a start request or a single frame, so the figures set by hand above are
        // exactly the ones judged.
        scene.analyzer->EvaluatePerformance();
        EXPECT_EQ(scene.analyzer->GetLastPerformanceLevel(), c.expected);
        EXPECT_TRUE(scene.analyzer->GetHasAverageFPSMeasurement());
        // The text shared by the three hook lines, so a count of 1 also rules out a second hook
        // for another class.
        EXPECT_EQ(scene.log.Count("Performance detected"), c.hook ? 1 : 0);
        if (c.hook) {
            EXPECT_EQ(scene.log.Count(c.hook), 1);
        }
        ASSERT_EQ(scene.analytics->Reports.size(), 1u);  // reported whatever the class
        EXPECT_EQ(scene.analytics->Reports[0].MinClass, "FPS_GET20LT25");
        EXPECT_EQ(scene.analytics->Reports[0].MaxClass, "FPS_GET75LT100");
    }
}

TEST(PerformanceAnalyzer, StoppingDropsAMeasurementOrLeavesTheDeviceUnclassed) {
    {
        SCOPED_TRACE("stopped while measuring");
        AnalyzerScene scene;
        scene.analyzer->SetPerformanceAnalyzerStart(true);
        // Well short of the 64 frames that a measurement needs.
        scene.Frames(30);
        scene.analyzer->SetPerformanceAnalyzerStart(false);
        scene.Frames(1);
        EXPECT_EQ(scene.analyzer->State, EPerformanceAnalyzerState::Wait);
        // Longer than a full measurement, so one that was merely paused would have finished and
        // been reported.
        scene.Frames(100);
        EXPECT_FALSE(scene.analyzer->GetHasAverageFPSMeasurement());
        EXPECT_TRUE(scene.analytics->Reports.empty());
    }
    {
        SCOPED_TRACE("stopped as it completes");
        AnalyzerScene scene;
        scene.analyzer->SetPerformanceAnalyzerStart(true);
        scene.Frames(1 + 64);
        ASSERT_EQ(scene.analyzer->State, EPerformanceAnalyzerState::End);
        scene.analyzer->SetPerformanceAnalyzerStart(false);
        // Stopped in End, the analyzer still works out the average but skips both the classing and
        // the report.
        scene.Frames(1);
        EXPECT_TRUE(scene.analyzer->GetHasAverageFPSMeasurement());
        EXPECT_EQ(scene.analyzer->GetLastPerformanceLevel(), Level::Undefined);
        EXPECT_TRUE(scene.analytics->Reports.empty());
    }
    {
        SCOPED_TRACE("switched off");
        AnalyzerScene scene;
        scene.analyzer->Enabled = false;
        scene.analyzer->SetPerformanceAnalyzerStart(true);
        // Long enough for more than one measurement, had the start request been heeded.
        scene.Frames(200);
        EXPECT_EQ(scene.analyzer->State, EPerformanceAnalyzerState::Wait);
        EXPECT_FALSE(scene.analyzer->GetHasAverageFPSMeasurement());
    }
}

TEST(PerformanceAnalyzer, AFirstFrameLongerThanThePeriodSeesNoPerFrameRate) {
    AnalyzerScene scene;
    scene.time->SetFrameSeconds(2.5);
    scene.analyzer->SetPerformanceAnalyzerStart(true);
    // One frame starts, the second adds 2.5 s and so passes the 2 s period at once, and the third
    // evaluates.
    scene.Frames(3);
    ASSERT_EQ(scene.analytics->Reports.size(), 1u);
    // No single rate was sampled, so the minimum and maximum keep their starting values. These are
    // reported as they are: the huge minimum lands in the top class and the negative maximum in
    // the lowest.
    EXPECT_FLOAT_EQ(scene.analyzer->MinFPS, std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(scene.analyzer->MaxFPS, -std::numeric_limits<float>::max());
    EXPECT_EQ(scene.analytics->Reports[0].MinClass, "FPS_GET100");
    EXPECT_EQ(scene.analytics->Reports[0].MaxClass, "FPS_GET0LT5");
    // The average divides by the nominal period and not by the time that really passed: 1 / 2 =
    // 0.5, where 1 / 2.5 would give 0.4.
    EXPECT_FLOAT_EQ(scene.analytics->Reports[0].Average, 0.5f);  // one frame over 2 s
}

TEST(PerformanceAnalyzer, ASecondAnalyzerLeavesTheFirstInCharge) {
    AnalyzerScene scene;
    auto& second = scene.world.CreateObject("Second").AddComponent<CPerformanceAnalyzerBase>();
    EXPECT_EQ(CPerformanceAnalyzerBase::Instance.Get(), scene.analyzer);
    // Only the analyzer that became the Instance is kept across scene loads; a later one is left
    // as an ordinary object.
    EXPECT_FALSE(second.GetSceneObject().IsDontDestroyOnLoad());
}

}  // namespace
