/*
 * Checks a keyframe curve built directly from keys and one filled from JSON through a field
 * reader. A key holds time, value, incoming slope and outgoing slope, in that order. Evaluate
 * joins neighbouring keys with a cubic Hermite segment and returns the end values outside the
 * keys. Key times must strictly increase: the constructor answers a breach with an empty curve and
 * a log entry, while ReadFields reports it and leaves the earlier keys in place.
 */
#include "platform/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/content/JsonFieldReader.h"
#include "support/LogCapture.h"

using platform::AnimationCurve;
using platform::Keyframe;

namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
    // 0 -> 1 over [0, 2] with flat ends (a smooth step), then a straight rise to 3 at t = 3.
    const AnimationCurve curve({{0, 0, 0, 0}, {2, 1, 0, 2}, {3, 3, 2, 2}});
    struct Case {
        const char* name;
        float time;
        float expected;
    };
    // With flat ends the first segment is 3u² - 2u³. Time 0.5 is u = 0.25 of its two seconds,
    // giving 0.1875 - 0.03125 = 0.15625. The second has slope 2 at both ends, equal to its rise,
    // so it is a line: 1 + 2 * 0.5 = 2.
    const Case cases[] = {
        {"before the first key", -5, 0},
        {"on the first key", 0, 0},
        {"smooth step at a quarter", 0.5f, 0.15625f},
        {"smooth step halfway", 1, 0.5f},
        {"on a middle key", 2, 1},
        {"straight segment halfway", 2.5f, 2},
        {"on the last key", 3, 3},
        {"after the last key", 9, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6f);
    }
}

TEST(AnimationCurve, EmptyAndSingleKeyCurvesAreConstant) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    // The slopes of 7 must have no effect: one key forms no segment, and the curve does not run on
    // along its slope.
    const AnimationCurve one({{1, 4, 7, 7}});
    EXPECT_EQ(one.Evaluate(-1), 4.0f);
    EXPECT_EQ(one.Evaluate(5), 4.0f);
}

TEST(AnimationCurve, KeysOutOfOrderAreRefused) {
    testsupport::LogCapture log;
    // The times are equal, not reversed: that is refused as well, since it would make a segment of
    // zero length.
    const AnimationCurve curve({{1, 1, 0, 0}, {1, 2, 0, 0}});
    EXPECT_TRUE(curve.Keys().empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "strictly increasing Time"));
}

TEST(AnimationCurve, ContentKeysTakeTheirSlopesFromTheNeighboursWhenLeftOut) {
    testsupport::LogCapture log;
    platform::ContentReport report;
    const platform::ContentJson fields = platform::ContentJson::parse(R"({"Keys": [
        {"Time": 0, "Value": 0}, {"Time": 1, "Value": 2}, {"Time": 3, "Value": 0, "InTangent": 0}]})");
    platform::JsonFieldReader reader(fields, {"curve.json", ""}, report);
    AnimationCurve curve;
    curve.ReadFields(reader);
    ASSERT_FALSE(report.HasErrors());
    ASSERT_EQ(curve.Keys().size(), 3u);
    const std::vector<Keyframe>& k = curve.Keys();
    // Slopes left out are worked out from the neighbours: the first is (2 - 0) / (1 - 0) = 2, the
    // middle one (0 - 0) / (3 - 0) = 0, and the last one's outgoing slope (0 - 2) / (3 - 1) = -1.
    EXPECT_FLOAT_EQ(k[0].OutTangent, 2.0f) << "an end follows its one neighbour";
    EXPECT_FLOAT_EQ(k[1].InTangent, 0.0f) << "a middle key follows the line through both";
    EXPECT_FLOAT_EQ(k[1].OutTangent, 0.0f);
    EXPECT_FLOAT_EQ(k[2].InTangent, 0.0f) << "as given";
    EXPECT_FLOAT_EQ(k[2].OutTangent, -1.0f);
}

TEST(AnimationCurve, ContentKeysOutOfOrderAreReportedAndTheCurveIsKept) {
    testsupport::LogCapture log;
    platform::ContentReport report;
    const platform::ContentJson fields = platform::ContentJson::parse(
        R"({"Keys": [{"Time": 0.5, "Value": 1}, {"Time": 0.2, "Value": 0}]})");
    platform::JsonFieldReader reader(fields, {"plane.json", "/components/CBonusPlane/PlaneYPos"},
                                     report);
    // A constant 3, a value that appears in neither of the keys read below, so the final check can
    // tell the old curve from the new.
    AnimationCurve curve({{0, 3, 0, 0}});
    curve.ReadFields(reader);
    ASSERT_EQ(report.Errors().size(), 1u);
    EXPECT_NE(report.Errors()[0].find("plane.json: /components/CBonusPlane/PlaneYPos/Keys"),
              std::string::npos)
        << report.Errors()[0];
    EXPECT_EQ(curve.Evaluate(1), 3.0f);
}

}  // namespace
