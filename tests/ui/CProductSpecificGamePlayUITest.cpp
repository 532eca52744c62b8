/*
 * Exercises two additions of the product UI to the base gameplay UI: the race position display and
 * the drag hint shown at scene start. The race tests call SetRacePosition and read the two texts
 * and the animation on the number's parent. The hint tests step frames and simulate taps through
 * the world's input, with a button covering the screen where the touch has to land on UI. Tests
 * that count log lines create the capture before the world or scene, so messages from creation are
 * included.
 */
#include "ui/CProductSpecificGamePlayUI.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "support/LogCapture.h"
#include "ui/UiTestScene.h"

namespace {

using platform::Vec2;
using uitest::UiKind;
using uitest::UiTestScene;

TEST(ProductUiRacePosition, NumberAndSuffixForEachPosition) {
    struct Case {
        int pos;
        const char* number;
        const char* suffix;
    };
    // Only 1, 2 and 3 have a suffix of their own. The rule looks at the whole number and not its
    // last digit, so 21 gives TH, as do 11 to 13 and 0.
    const Case cases[] = {
        {1, "1", "ST PLACE"},   {2, "2", "ND PLACE"},   {3, "3", "RD PLACE"},
        {4, "4", "TH PLACE"},   {11, "11", "TH PLACE"}, {12, "12", "TH PLACE"},
        {13, "13", "TH PLACE"}, {21, "21", "TH PLACE"}, {0, "0", "TH PLACE"},
    };
    UiTestScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        scene.product->SetRacePosition(c.pos);
        EXPECT_EQ(scene.TextAt("RaceNumber").GetText(), c.number);
        EXPECT_EQ(scene.TextAt("RaceSuffix").GetText(), c.suffix);
    }
}

TEST(ProductUiRacePosition, RestartsTheAnimationOfTheNumbersParent) {
    UiTestScene scene;
    EXPECT_EQ(CProductSpecificGamePlayUI::ProductSpecificGamePlayUIInstance.Get(), scene.product);
    auto* anim = scene.Object("RacePosition").GetComponent<platform::Animation>();
    ASSERT_EQ(scene.product->RacePositionAnim.Get(), anim);
    // Lets the animation run first, so that the zero checked below can only come from a restart.
    scene.Frames(3);
    ASSERT_GT(anim->GetState("Bump")->TimeSec, 0.0f);

    scene.product->SetRacePosition(2);
    EXPECT_TRUE(anim->IsPlaying("Bump"));
    EXPECT_FLOAT_EQ(anim->GetState("Bump")->TimeSec, 0.0f);
}

TEST(ProductUiRacePosition, AMissingNumberTextIsReportedOnceFromCreation) {
    testsupport::LogCapture log;
    platform::World world;
    auto& ui = world.CreateObject("UI").AddComponent<CProductSpecificGamePlayUI>();
    const std::string line = "TextRacePositionNumberField is not assigned!";
    EXPECT_EQ(log.Count(line), 1) << "its animation is looked up at creation";
    // Neither call may add a line: the field was already reported when the component was created.
    ui.SetRacePosition(2);
    ui.SetRacePosition(3);
    EXPECT_EQ(log.Count(line), 1);
    EXPECT_FALSE(ui.RacePositionAnim);
}

// A full-screen button under the pointer, so that a touch lands on UI.
platform::Button& AddFullScreenButton(UiTestScene& scene, bool& clicked) {
    platform::World::AwakeSuspension suspension(scene.world);
    auto& canvas = scene.world.CreateObject("HudCanvas");
    canvas.AddComponent<platform::Canvas>();
    canvas.AddComponent<platform::UiEventSystem>();
    auto& object = scene.world.CreateObject("NextButton", &canvas);
    auto& rect = object.AddComponent<platform::RectTransform>();
    rect.SetAnchorMin(Vec2(0.0f));
    rect.SetAnchorMax(Vec2(1.0f));
    rect.SetSizeDelta(Vec2(0.0f));
    object.AddComponent<platform::Image>();
    auto& button = object.AddComponent<platform::Button>();
    button.OnClick().AddListener([&clicked] { clicked = true; });
    return button;
}

// Press and release each get a frame of their own, because a click needs to see both, and both at
// the same point.
void Tap(UiTestScene& scene, Vec2 at) {
    scene.world.GetInput().FeedPointer(true, at);
    scene.Frames(1);
    scene.world.GetInput().FeedPointer(false, at);
    scene.Frames(1);
}

TEST(ProductUiDragHint, ShowsFromSceneStartUntilTheFirstTouchEvenOnAButton) {
    UiTestScene scene;
    bool clicked = false;
    AddFullScreenButton(scene, clicked);
    // The hint starts hidden, so its later appearance is the work of the first frames.
    ASSERT_FALSE(scene.Shown("HorizontalDragIndicator"));

    scene.Frames(5);
    EXPECT_TRUE(scene.Shown("HorizontalDragIndicator"));
    EXPECT_FALSE(scene.product->IsHorizontalIndicatorClosed);

    const Vec2 centre(540.0f, 960.0f);
    Tap(scene, centre);
    EXPECT_TRUE(clicked) << "the touch went to the button";
    EXPECT_FALSE(scene.Shown("HorizontalDragIndicator"));
    EXPECT_TRUE(scene.product->IsHorizontalIndicatorClosed);

    // Once per scene: a hint shown again later (a tutorial routine) is not closed by touches.
    scene.product->ShowHorizontalDragIndicator();
    // IsHorizontalIndicatorClosed was set by the first touch, so this tap no longer hides the
    // hint.
    Tap(scene, centre);
    EXPECT_TRUE(scene.Shown("HorizontalDragIndicator"));
}

TEST(ProductUiDragHint, TheBaseUiLeavesTheHintAlone) {
    // The same steps on the base class: nothing shows the hint at scene start, and a tap does not
    // close one that was shown by a call.
    UiTestScene scene(UiKind::Base);
    scene.Frames(2);
    EXPECT_FALSE(scene.Shown("HorizontalDragIndicator"));
    scene.ui->ShowHorizontalDragIndicator();
    Tap(scene, Vec2(10.0f, 10.0f));
    EXPECT_TRUE(scene.Shown("HorizontalDragIndicator"));
}

TEST(ProductUiDragHint, AMissingHintIsReportedAtSceneStart) {
    testsupport::LogCapture log;
    UiTestScene scene;
    // Cleared after creation but before the first frame, so the report has to come from scene
    // start.
    scene.ui->HorizontalDragIndicator.Reset();
    scene.Frames(1);
    Tap(scene, Vec2(10.0f, 10.0f));
    // Compares the whole error list, so a second report caused by the tap would fail as well.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"HorizontalDragIndicator is not assigned!"});
}

}  // namespace
