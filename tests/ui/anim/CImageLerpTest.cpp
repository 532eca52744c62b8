#include "ui/anim/CImageLerp.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Clock.h"
#include "platform/scene/content/JsonFieldReader.h"
#include "support/LogCapture.h"
#include "ui/anim/AnimatedWidget.h"

using platform::Vec4;
using uianimtest::AnimatedWidget;

namespace {

struct Lerped : AnimatedWidget {
    Lerped() : lerp(object.AddComponent<CImageLerp>()) {
        lerp.CallMethods.AddListener([this] { ++ended; });
    }
    // The value read after the call and after each of `frames` frames.
    std::vector<float> Track(float (*read)(const Lerped&), int frames) {
        std::vector<float> values{read(*this)};
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            values.push_back(read(*this));
        }
        return values;
    }
    static float Fill(const Lerped& w) { return w.image.FillAmount(); }
    static float Alpha(const Lerped& w) { return w.image.Color().a; }

    CImageLerp& lerp;
    int ended = 0;
};

void ExpectValues(const std::vector<float>& got, const std::vector<float>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-6f) << i;
}

TEST(CImageLerp, GlidesAlongTheSmoothStepByDefaultAndCallsItsMethodsAFrameAfterTheEnd) {
    // Speed 4 at 1/16 s frames: t = 0.25, 0.5, 0.75, 1; 3t^2 - 2t^3 = 0.15625, 0.5, 0.84375, 1.
    struct Case {
        const char* name;
        void (CImageLerp::*start)(float);
        float (*read)(const Lerped&);
        float time_scale;
        std::vector<float> values;
    };
    const Case cases[] = {
        {"fill", &CImageLerp::LerpFillAmount, &Lerped::Fill, 1.0f, {0.15625f, 0.5f, 0.84375f, 1}},
        {"alpha", &CImageLerp::LerpColorAlpha, &Lerped::Alpha, 1.0f, {0.15625f, 0.5f, 0.84375f, 1}},
        {"fill at half time",
         &CImageLerp::LerpFillAmount,
         &Lerped::Fill,
         0.5f,
         {0.04296875f, 0.15625f, 0.31640625f, 0.5f, 0.68359375f, 0.84375f, 0.95703125f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lerped w;
        w.image.SetFillAmount(0.0f);
        w.image.SetColor({0.2f, 0.4f, 0.6f, 0.0f});
        w.world.Time().SetTimeScale(c.time_scale);
        w.Frames(1);
        w.lerp.SetSpeed(4.0f);
        (w.lerp.*c.start)(1.0f);
        const int steps = static_cast<int>(c.values.size());
        ExpectValues(w.Track(c.read, steps - 1), c.values);
        EXPECT_EQ(w.ended, 0);
        w.Frames(1);
        EXPECT_EQ(w.ended, 1);
        w.Frames(3);
        EXPECT_EQ(w.ended, 1);
        EXPECT_EQ(c.read(w), 1.0f);
        EXPECT_EQ(w.image.Color().r, 0.2f) << "red, green and blue stay";
    }
}

TEST(CImageLerp, WithoutSpeedTheValueJumpsAndNoMethodIsCalled) {
    Lerped w;
    w.lerp.SetSpeed(0.0f);
    w.lerp.LerpFillAmount(0.3f);
    w.lerp.LerpColorAlpha(0.6f);
    EXPECT_EQ(w.image.FillAmount(), 0.3f);
    EXPECT_EQ(w.image.Color(), Vec4(1.0f, 1.0f, 1.0f, 0.6f));
    w.Frames(5);
    EXPECT_EQ(w.ended, 0);
}

TEST(CImageLerp, TheLatestGlideOfAPropertyWins) {
    Lerped w;
    w.image.SetFillAmount(0.0f);
    w.lerp.SetSpeed(4.0f);
    w.lerp.LerpFillAmount(1.0f);
    w.Frames(1);  // at 0.5
    w.lerp.LerpFillAmount(0.0f);
    ExpectValues(w.Track(&Lerped::Fill, 3), {0.421875f, 0.25f, 0.078125f, 0.0f});
    w.Frames(5);
    EXPECT_EQ(w.image.FillAmount(), 0.0f) << "the first glide writes no more";
    EXPECT_EQ(w.ended, 1) << "only the second one ended";

    // A jump stops a running glide too; Stop leaves the value where it is.
    w.lerp.LerpFillAmount(1.0f);
    w.lerp.SetSpeed(0.0f);
    w.lerp.LerpFillAmount(0.7f);
    w.Frames(5);
    EXPECT_EQ(w.image.FillAmount(), 0.7f);
    w.lerp.SetSpeed(4.0f);
    w.lerp.LerpColorAlpha(0.0f);
    w.Frames(1);
    w.lerp.StopLerpColorAlpha();
    w.Frames(5);
    EXPECT_EQ(w.image.Color().a, 0.5f);
    EXPECT_EQ(w.ended, 1);
}

TEST(CImageLerp, AnAlphaGlideKeepsAColourChangeMadeMeanwhile) {
    Lerped w;
    w.lerp.SetSpeed(4.0f);
    w.lerp.LerpColorAlpha(0.0f);
    w.image.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    w.Frames(4);
    EXPECT_EQ(w.image.Color(), Vec4(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST(CImageLerp, ReadsItsCurveAndSpeedFromContent) {
    platform::ContentReport report;
    const platform::ContentJson fields = platform::ContentJson::parse(R"({"Speed": 4, "Curve":
        {"Keys": [{"Time": 0, "Value": 0, "InTangent": 1, "OutTangent": 1},
                  {"Time": 1, "Value": 1, "InTangent": 1, "OutTangent": 1}]}})");
    Lerped w;
    platform::JsonFieldReader reader(fields, {"bar.json", "/components/CImageLerp"}, report);
    w.lerp.ReadFields(reader);
    ASSERT_FALSE(report.HasErrors());
    w.image.SetFillAmount(0.0f);
    w.lerp.LerpFillAmount(1.0f);
    ExpectValues(w.Track(&Lerped::Fill, 1), {0.25f, 0.5f});  // a straight line
}

TEST(CImageLerp, WithoutAnImageItSaysSoAndDoesNothing) {
    testsupport::LogCapture log;
    platform::World world;
    auto& lerp = world.CreateObject("Bare").AddComponent<CImageLerp>();
    lerp.LerpFillAmount(1.0f);
    lerp.LerpColorAlpha(1.0f);
    world.Frame();
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "CImageLerp on 'Bare': m_Image is not assigned"));
}

}  // namespace
