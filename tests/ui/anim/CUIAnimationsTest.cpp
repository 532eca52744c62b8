#include "ui/anim/CUIAnimations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "support/LogCapture.h"
#include "ui/anim/AnimatedWidget.h"

using platform::Vec4;
using uianimtest::AnimatedWidget;

namespace {

using SetFinished = void (CUIAnimations::*)(OnUIAnimationFinishedDelegate);

// A widget with the animations on it and a count of the finished callbacks of one channel.
struct Animated : AnimatedWidget {
    explicit Animated(double frame_sec = FrameSec)
        : AnimatedWidget(frame_sec), anim(object.AddComponent<CUIAnimations>()) {}
    void CountFinished(SetFinished set) {
        (anim.*set)([this] { ++finished; });
    }
    int Counter() const { return std::stoi(text.GetText()); }

    CUIAnimations& anim;
    int finished = 0;
};

// Runs frames until the channel's callback has come (or `limit` frames), answering how many.
int FramesUntilFinished(Animated& w, int limit = 400) {
    int frames = 0;
    while (w.finished == 0 && frames < limit) {
        w.Frames(1);
        ++frames;
    }
    return frames;
}

TEST(CUIAnimations, EachRoutineStepsItsPropertyThenEndsExactlyAFrameAfterTheLastStep) {
    // Frames of 1/16 s: with these rates t grows by binary-exact steps.
    using Read = std::function<float(const Animated&)>;
    const Read scale = [](const Animated& w) { return w.Scale(); };
    const Read fill = [](const Animated& w) { return w.image.FillAmount(); };
    struct Case {
        const char* name;
        std::function<void(CUIAnimations&)> start;
        SetFinished on_finished;
        Read read;
        std::vector<std::pair<int, float>> values;  // frame after the call -> value
        int steps;                                  // the frame of the end value and callback
        float end;
    };
    const Case cases[] = {
        {"group alpha",
         [](CUIAnimations& a) { a.GroupAlphaFromToLinear(0.2f, 1.0f, 4.0f); },
         &CUIAnimations::SetOnGroupAlphaAnimationFinished,
         [](const Animated& w) { return w.group.Alpha(); },
         {{0, 0.4f}, {1, 0.6f}, {2, 0.8f}, {3, 1.0f}},
         4,
         1.0f},
        {"scale with an easing",
         [](CUIAnimations& a) { a.ScaleFromTo(0.0f, 2.0f, 4.0f, Easing::InQuadratic); },
         &CUIAnimations::SetOnScaleAnimationFinished,
         scale,
         {{0, 0.125f}, {1, 0.5f}, {2, 1.125f}, {3, 2.0f}},
         4,
         2.0f},
        {"scale, linear",
         [](CUIAnimations& a) { a.ScaleFromToLinear(1.0f, 3.0f, 4.0f); },
         &CUIAnimations::SetOnScaleAnimationFinished,
         scale,
         {{0, 1.5f}, {1, 2.0f}, {2, 2.5f}},
         4,
         3.0f},
        {"the last step passes the end, the end value follows",
         [](CUIAnimations& a) { a.ScaleFromToLinear(0.0f, 1.0f, 3.0f); },
         &CUIAnimations::SetOnScaleAnimationFinished,
         scale,
         {{0, 0.1875f}, {4, 0.9375f}, {5, 1.125f}},
         6,
         1.0f},
        {"scale, elastic out dips below the end halfway",
         [](CUIAnimations& a) { a.ScaleFromToElasticOut(0.0f, 1.0f, 8.0f); },
         &CUIAnimations::SetOnScaleAnimationFinished,
         scale,
         {{0, 0.90625f}},
         2,
         1.0f},
        {"fill, elastic",
         [](CUIAnimations& a) { a.FillImageElastic(0.0f, 1.0f, 8.0f); },
         &CUIAnimations::SetOnFillAnimationFinished,
         fill,
         {{0, 0.90625f}},
         2,
         1.0f},
        {"fill, the small out-cubic run backwards",
         [](CUIAnimations& a) { a.FillImageInCubicSmall(1.0f, 0.0f, 4.0f); },
         &CUIAnimations::SetOnFillAnimationFinished,
         fill,
         {{0, 0.9104004f}, {1, 0.7109375f}, {3, 0.0f}},
         4,
         0.0f},
        {"fill, linear",
         [](CUIAnimations& a) { a.FillImageFromToLinear(0.2f, 0.6f, 4.0f); },
         &CUIAnimations::SetOnFillAnimationFinished,
         fill,
         {{0, 0.3f}, {1, 0.4f}, {2, 0.5f}},
         4,
         0.6f},
        {"colour, linear",
         [](CUIAnimations& a) {
             a.ColorFromToLinear(Vec4(0.0f), {1.0f, 0.5f, 0.25f, 1.0f}, 4.0f);
         },
         &CUIAnimations::SetOnColorAnimationFinished,
         [](const Animated& w) { return w.image.Color().g; },
         {{0, 0.125f}, {1, 0.25f}, {2, 0.375f}},
         4,
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animated w;
        w.image.SetFillAmount(0.5f);
        w.CountFinished(c.on_finished);
        c.start(w.anim);
        int frame = 0;
        for (const auto& [at, value] : c.values) {
            w.Frames(at - frame);
            frame = at;
            EXPECT_NEAR(c.read(w), value, 1e-5f) << "frame " << at;
        }
        w.Frames(c.steps - 1 - frame);
        EXPECT_EQ(w.finished, 0) << "the last step";
        w.Frames(1);
        EXPECT_EQ(c.read(w), c.end);
        EXPECT_EQ(w.finished, 1);
        w.Frames(5);
        EXPECT_EQ(w.finished, 1) << "the routine has ended";
        EXPECT_EQ(c.read(w), c.end);
    }
}

TEST(CUIAnimations, TheFixedRateRoutinesLastTheirTimeAndEndOnTheirValue) {
    using Read = std::function<float(const Animated&)>;
    struct Case {
        const char* name;
        std::function<void(CUIAnimations&)> start;
        SetFinished on_finished;
        Read read;
        float seconds;
        float end;
    };
    const Case cases[] = {
        {"linear scale at rate 2", [](CUIAnimations& a) { a.ScaleFromToLinear(0, 1, 2); },
         &CUIAnimations::SetOnScaleAnimationFinished, [](const Animated& w) { return w.Scale(); },
         0.5f, 1.0f},
        {"scale zero to one", [](CUIAnimations& a) { a.ScaleZeroOneElastic(); },
         &CUIAnimations::SetOnScaleAnimationFinished, [](const Animated& w) { return w.Scale(); },
         1.25f, 1.0f},
        {"dip and spring back", [](CUIAnimations& a) { a.ScaleDownUpElastic(0.8f); },
         &CUIAnimations::SetOnScaleAnimationFinished, [](const Animated& w) { return w.Scale(); },
         0.9f, 1.0f},
        {"fill zero to one", [](CUIAnimations& a) { a.FillImageZeroOne(); },
         &CUIAnimations::SetOnFillAnimationFinished,
         [](const Animated& w) { return w.image.FillAmount(); }, 0.667f, 1.0f},
        {"fill one to zero", [](CUIAnimations& a) { a.FillImageOneZero(); },
         &CUIAnimations::SetOnFillAnimationFinished,
         [](const Animated& w) { return w.image.FillAmount(); }, 0.333f, 0.0f},
        {"counter", [](CUIAnimations& a) { a.AnimateCounterText(120); },
         &CUIAnimations::SetOnTextAnimationFinished,
         [](const Animated& w) { return static_cast<float>(w.Counter()); }, 0.667f, 120.0f},
    };
    constexpr double FrameSec = 1.0 / 60.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animated w(FrameSec);
        w.CountFinished(c.on_finished);
        c.start(w.anim);
        const float seconds = static_cast<float>(FramesUntilFinished(w) * FrameSec);
        // The last step and the end a frame later.
        EXPECT_NEAR(seconds, c.seconds, 2.0 * FrameSec);
        EXPECT_EQ(c.read(w), c.end);
    }
}

TEST(CUIAnimations, DipAndSpringBackHandsOverToTheSpringInTheSameFrame) {
    constexpr double FrameSec = 1.0 / 60.0;
    Animated w(FrameSec);
    w.anim.ScaleDownUpElastic(0.5f);
    // Rate 15: four steps of a quarter from 1 down to 0.5.
    std::vector<float> dip{w.Scale()};
    for (int i = 0; i < 3; ++i) {
        w.Frames(1);
        dip.push_back(w.Scale());
    }
    EXPECT_NEAR(dip[0], 0.5f + 0.5f * Easing::OutCubicSmall(0.75f), 1e-4f);
    EXPECT_NEAR(dip[3], 0.5f, 1e-4f);
    // The frame that ends the dip makes the spring's first step (t = 1.2 / 60).
    w.Frames(1);
    EXPECT_NEAR(w.Scale(), 0.5f + 0.5f * Easing::ElasticOutSmall(0.02f), 1e-4f);
    w.CountFinished(&CUIAnimations::SetOnScaleAnimationFinished);
    float highest = 0.0f;
    for (int i = 0; i < 60 && w.finished == 0; ++i) {
        highest = std::max(highest, w.Scale());
        w.Frames(1);
    }
    EXPECT_EQ(w.finished, 1);
    EXPECT_EQ(w.Scale(), 1.0f);
    EXPECT_NEAR(highest, 0.5f + 0.5f * 1.17f, 0.01f) << "springs past 1";
}

TEST(CUIAnimations, TheCounterShowsWholeNumbersAndRemembersWhatItWasAskedFor) {
    Animated w;
    w.anim.AnimateCounterText(120);
    EXPECT_EQ(w.anim.GetCounterTextVal(), 120);
    std::vector<int> shown{w.Counter()};
    for (int i = 0; i < 4; ++i) {
        w.Frames(1);
        shown.push_back(w.Counter());
    }
    // 120 x InOutCubic(1.5 t) rounded: 2.97, 11.07, 23.14, 37.97, 54.38.
    EXPECT_EQ(shown, (std::vector<int>{3, 11, 23, 38, 54}));

    // The same value again lets the count go on; a new one counts from 120, not from the screen.
    w.anim.AnimateCounterText(120);
    w.Frames(1);
    EXPECT_EQ(w.Counter(), 71);
    w.anim.AnimateCounterText(150);
    EXPECT_EQ(w.Counter(), 121);
    w.Frames(12);
    EXPECT_EQ(w.text.GetText(), "150");

    // The two-value form leaves the remembered value alone.
    w.anim.AnimateCounterText(-10, -20);
    EXPECT_EQ(w.anim.GetCounterTextVal(), 150);
    EXPECT_EQ(w.Counter(), -10);
    w.Frames(12);
    EXPECT_EQ(w.text.GetText(), "-20");
}

TEST(CUIAnimations, ColourFromTheCurrentOneMovesEveryChannel) {
    Animated w;
    w.image.SetColor({1.0f, 0.0f, 0.5f, 1.0f});
    w.anim.ColorCurrentToLinear({0.0f, 1.0f, 0.5f, 0.0f}, 8.0f);
    EXPECT_EQ(w.image.Color(), Vec4(0.5f, 0.5f, 0.5f, 0.5f));
    w.Frames(2);
    EXPECT_EQ(w.image.Color(), Vec4(0.0f, 1.0f, 0.5f, 0.0f));
}

TEST(CUIAnimations, ARestartStopsTheRunningRoutineWhoseEndIsNeverCalled) {
    Animated w;
    w.CountFinished(&CUIAnimations::SetOnScaleAnimationFinished);
    w.anim.ScaleFromToLinear(0.0f, 1.0f, 4.0f);
    w.Frames(2);
    w.anim.ScaleFromToLinear(5.0f, 7.0f, 2.0f);
    EXPECT_EQ(w.Scale(), 5.25f);
    w.Frames(2);
    EXPECT_EQ(w.finished, 0) << "the first one would have ended here";
    EXPECT_EQ(w.Scale(), 5.75f) << "the first one writes no more";
    w.Frames(6);
    EXPECT_EQ(w.finished, 1);
    EXPECT_EQ(w.Scale(), 7.0f);
    // The channels are independent: a fill does not stop the scale.
    w.anim.ScaleFromToLinear(0.0f, 1.0f, 4.0f);
    w.anim.FillImageFromToLinear(0.0f, 1.0f, 4.0f);
    w.Frames(4);
    EXPECT_EQ(w.finished, 2);
}

TEST(CUIAnimations, CallbacksRunInTheOrderAddedUntilReplacedOrReset) {
    Animated w;
    std::string calls;
    w.anim.AddOnFillAnimationFinished([&calls] { calls += "a"; });
    w.anim.AddOnFillAnimationFinished([&calls] { calls += "b"; });
    auto run_fill = [&w] {
        w.anim.FillImageFromToLinear(0.0f, 1.0f, 16.0f);
        w.Frames(1);
    };
    run_fill();
    EXPECT_EQ(calls, "ab");
    w.anim.SetOnFillAnimationFinished([&calls] { calls += "c"; });
    run_fill();
    EXPECT_EQ(calls, "abc");
    w.anim.ResetOnFillAnimationFinished();
    run_fill();
    w.anim.SetOnFillAnimationFinished({});  // an empty callback clears too
    run_fill();
    EXPECT_EQ(calls, "abc");
}

TEST(CUIAnimations, ACallbackCanStartTheNextAnimationOnItsOwnChannel) {
    Animated w;
    int ends = 0;
    w.anim.SetOnScaleAnimationFinished([&] {
        if (++ends == 1) w.anim.ScaleFromToLinear(2.0f, 1.0f, 8.0f);  // then settle back
    });
    w.anim.ScaleFromToLinear(1.0f, 2.0f, 8.0f);
    w.Frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(w.Scale(), 1.5f) << "the second one made its first step";
    w.Frames(2);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(w.Scale(), 1.0f);
}

TEST(CUIAnimations, FollowsTheTimeScale) {
    Animated w;
    w.world.Time().SetTimeScale(0.5f);
    w.Frames(1);  // the frame time is now half a frame
    w.CountFinished(&CUIAnimations::SetOnGroupAlphaAnimationFinished);
    w.anim.GroupAlphaFromToLinear(0.0f, 1.0f, 4.0f);
    EXPECT_EQ(w.group.Alpha(), 0.125f);
    w.Frames(7);
    EXPECT_EQ(w.finished, 0);
    w.Frames(1);
    EXPECT_EQ(w.finished, 1);

    // Paused, it waits; a rate that is not positive ends on its first step instead.
    w.finished = 0;
    w.world.Time().SetTimeScale(0.0f);
    w.Frames(1);
    w.anim.GroupAlphaFromToLinear(0.0f, 1.0f, 4.0f);
    w.Frames(20);
    EXPECT_EQ(w.group.Alpha(), 0.0f);
    EXPECT_EQ(w.finished, 0);
    w.anim.GroupAlphaFromToLinear(0.0f, 0.5f, 0.0f);
    EXPECT_EQ(w.group.Alpha(), 0.5f);
    w.Frames(1);
    EXPECT_EQ(w.finished, 1);
}

TEST(CUIAnimations, DeactivationStopsTheRoutinesWithoutTheirCallbacks) {
    Animated w;
    w.CountFinished(&CUIAnimations::SetOnScaleAnimationFinished);
    w.anim.ScaleFromToLinear(0.0f, 1.0f, 4.0f);
    w.Frames(1);
    w.object.SetActive(false);
    w.Frames(5);
    w.object.SetActive(true);
    w.Frames(5);
    EXPECT_EQ(w.finished, 0);
    EXPECT_EQ(w.Scale(), 0.5f);
}

TEST(CUIAnimations, AMissingTargetOrEasingIsReportedAndNothingRuns) {
    testsupport::LogCapture log;
    platform::World world;
    platform::SceneObject& bare = world.CreateObject("Bare");
    auto& anim = bare.AddComponent<CUIAnimations>();
    int finished = 0;
    anim.SetOnTextAnimationFinished([&finished] { ++finished; });
    anim.AnimateCounterText(5);
    anim.FillImageZeroOne();
    anim.GroupAlphaFromToLinear(0, 1, 1);
    for (int i = 0; i < 100; ++i) world.Frame();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "CUIAnimations on 'Bare': m_Text is not assigned"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "m_Image is not assigned"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "m_WidgetGroup is not assigned"));

    Animated w;
    w.anim.ScaleFromTo(0.0f, 1.0f, 1.0f, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ScaleFromTo needs an easing"));
    EXPECT_EQ(w.Scale(), 1.0f);
}

}  // namespace
