#include "ui/anim/CUIAnimatedFadeIn.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "ui/anim/AnimatedWidget.h"
#include "ui/anim/Easing.h"

using platform::Vec2;
using uianimtest::AnimatedWidget;

namespace {

struct Opening : AnimatedWidget {
    Opening() : fade(object.AddComponent<CUIAnimatedFadeIn>()) { rect.SetSizeDelta(Full); }
    static constexpr Vec2 Full{200.0f, 80.0f};
    Vec2 Size() const { return rect.SizeDelta(); }

    CUIAnimatedFadeIn& fade;
};

TEST(CUIAnimatedFadeIn, ShowsAFrameClosesWaitsThenSpringsItsWidthOpen) {
    Opening w;
    w.fade.Animate(0.25f);
    EXPECT_EQ(w.Size(), Opening::Full);
    w.Frames(1);
    EXPECT_EQ(w.Size(), Vec2(0.0f)) << "closed for the delay";
    w.Frames(3);
    EXPECT_EQ(w.Size(), Vec2(0.0f));
    // A quarter second later the width springs at rate 3 (t = 3/16 a frame) past its size.
    w.Frames(1);
    EXPECT_NEAR(w.Size().x, 200.0f * Easing::ElasticOutBig(0.1875f), 1e-3f);
    EXPECT_GT(w.Size().x, 260.0f);
    EXPECT_EQ(w.Size().y, 80.0f) << "the height comes back at once";
    w.Frames(5);
    EXPECT_NEAR(w.Size().x, 200.0f * Easing::ElasticOutBig(1.125f), 1e-3f);
    EXPECT_TRUE(w.fade.IsOpening());
    w.Frames(1);
    EXPECT_EQ(w.Size(), Opening::Full);
    EXPECT_FALSE(w.fade.IsOpening());
}

TEST(CUIAnimatedFadeIn, AskedAgainWhileOpeningItStartsOverFromItsFullSize) {
    Opening w;
    w.fade.Animate(0.25f);
    w.Frames(2);  // closed
    w.fade.Animate(0.25f);
    EXPECT_EQ(w.Size(), Opening::Full);
    w.Frames(20);
    EXPECT_EQ(w.Size(), Opening::Full) << "not left closed";
}

TEST(CUIAnimatedFadeIn, DeactivatedWhileOpeningItKeepsItsFullSize) {
    Opening w;
    w.fade.Animate(0.0f);
    w.Frames(3);
    ASSERT_NE(w.Size(), Opening::Full);
    w.object.SetActive(false);
    EXPECT_EQ(w.Size(), Opening::Full);
    w.object.SetActive(true);
    w.Frames(10);
    EXPECT_EQ(w.Size(), Opening::Full);
}

TEST(CUIAnimatedFadeIn, WithoutARectItSaysSo) {
    testsupport::LogCapture log;
    platform::World world;
    auto& fade = world.CreateObject("Bare").AddComponent<CUIAnimatedFadeIn>();
    fade.Animate(0.1f);
    world.Frame();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "CUIAnimatedFadeIn on 'Bare': needs a RectTransform"));
}

}  // namespace
