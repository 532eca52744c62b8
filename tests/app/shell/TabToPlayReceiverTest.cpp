// The full-screen tap receiver and the win animation's listener: how the player's first tap and
// the end of the win animation reach the app.
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/AppShellTestKit.h"
#include "app/shell/CGameEndWithSuccessAnimationEventListner.h"
#include "app/shell/CTabToPlayReceiver.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "support/LogCapture.h"

namespace {

using namespace apptest;

constexpr platform::Vec2 Centre{540, 960};

// A canvas covered by one raycast-target image that carries the receiver, and the event system.
CTabToPlayReceiver& AddTapArea(platform::World& world) {
    platform::SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    platform::SceneObject& area = world.CreateObject("TapToPlay", &canvas);
    auto& rect = area.AddComponent<platform::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    area.AddComponent<platform::Image>();
    auto& receiver = area.AddComponent<CTabToPlayReceiver>();
    world.CreateObject("EventSystem").AddComponent<platform::UiEventSystem>();
    return receiver;
}

TEST(TabToPlayReceiver, TheScreenEventsReleaseAnInstantLevelByTheStartMode) {
    struct Case {
        const char* name;
        EStartMode mode;
        bool started_while_held;
        bool started_after_release;
    };
    const Case cases[] = {
        {"tap mode", EStartMode::TabAndReleaseToStart, false, true},
        {"touch mode", EStartMode::FirstTouchToStart, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetup setup;
        setup.LaunchMode = EAppLaunchMode::InstantGameplayLoad;
        setup.StartMode = c.mode;
        AppScene scene(setup);
        CTabToPlayReceiver& receiver = AddTapArea(*scene.world);
        std::vector<int> taps_seen_at_click;
        receiver.OnClick().AddListener(
            [&] { taps_seen_at_click.push_back(scene.log.Count("Screen Tab ")); });
        scene.Frames(2);
        platform::Input& input = scene.world->GetInput();
        input.FeedPointer(true, Centre);
        scene.Frames(3);
        EXPECT_EQ(scene.app->AppState == EAppState::WaitLevelFinish, c.started_while_held);
        input.FeedPointer(false, Centre);
        scene.Frames(3);
        EXPECT_EQ(scene.app->AppState == EAppState::WaitLevelFinish, c.started_after_release);
        // A second tap: every tap is passed on, the entering touch only the first time.
        input.FeedPointer(true, Centre);
        scene.Frames(1);
        input.FeedPointer(false, Centre);
        scene.Frames(1);
        EXPECT_EQ(scene.log.Count("Screen Touch "), 1);
        EXPECT_EQ(scene.log.Count("Screen Tab "), 2);
        // Its own click bindings run after each tap has reached the app.
        EXPECT_EQ(taps_seen_at_click, (std::vector<int>{1, 2}));
    }
}

// The menu binds the late-mode play to the receiver's click.
TEST(TabToPlayReceiver, ItsClickBindingsStartALateModeLevel) {
    AppScene scene;
    CTabToPlayReceiver& receiver = AddTapArea(*scene.world);
    receiver.OnClick().AddListener([&scene] { scene.app->StartPlay(); });
    scene.Frames(2);
    platform::Input& input = scene.world->GetInput();
    input.FeedPointer(true, Centre);
    scene.Frames(2);
    EXPECT_EQ(scene.app->AppState, EAppState::MainMenuEntered);
    input.FeedPointer(false, Centre);
    scene.Frames(2);
    EXPECT_EQ(scene.app->AppState, EAppState::WaitLevelFinish);
}

TEST(TabToPlayReceiver, WithoutAnAppTheEventsGoNowhere) {
    testsupport::LogCapture log;
    {
        platform::World world;
        auto& receiver = world.CreateObject("TapToPlay").AddComponent<CTabToPlayReceiver>();
        ASSERT_EQ(CAppBase::Instance.Get(), nullptr);
        EXPECT_NO_THROW(receiver.OnScreenTab());
        EXPECT_NO_THROW(receiver.OnPointerEnter());
        EXPECT_NO_THROW(receiver.OnPointerClick());
    }
    EXPECT_EQ(log.Count(), 0u);
    // Nor are they kept for an app: one that comes later still waits for its own first tap.
    for (EStartMode mode : {EStartMode::TabAndReleaseToStart, EStartMode::FirstTouchToStart}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SceneSetup setup;
        setup.LaunchMode = EAppLaunchMode::InstantGameplayLoad;
        setup.StartMode = mode;
        AppScene scene(setup);
        scene.Frames(3);
        EXPECT_FALSE(scene.app->GetIsFirstTabReceived());
        EXPECT_EQ(scene.app->AppState, EAppState::MainMenuEntered);
    }
}

class CountingSuccessListener : public CGameEndWithSuccessAnimationEventListner {
public:
    void OnAnimationFinished() override {
        ++Finished;
        CGameEndWithSuccessAnimationEventListner::OnAnimationFinished();
    }
    int Finished = 0;
};

TEST(GameEndAnimationListener, TheWinAnimationRunningToItsEndTellsTheApp) {
    SceneSetup setup;
    setup.WithSceneManager = true;
    setup.UniqueLevelsPlayed = 2;
    setup.Configure = [](CAppBase& app) { app.EnableAppReview = true; };
    AppScene scene(setup);
    platform::SceneObject& panel = scene.world->CreateObject("WinPanel");
    panel.SetActive(false);
    auto& animation = panel.AddComponent<platform::Animation>();
    animation.AddClip("WinShow", 0.5f);
    auto& listener = panel.AddComponent<CountingSuccessListener>();
    panel.SetActive(true);  // the clip plays when the panel shows

    scene.RunFor(0.4f);
    EXPECT_EQ(listener.Finished, 0);
    scene.RunFor(0.2f);
    EXPECT_EQ(listener.Finished, 1);
    EXPECT_EQ(CountOf(scene.journal, "analytics.LogAppReviewDisplay"), 1);
    scene.RunFor(1.0f);
    EXPECT_EQ(listener.Finished, 1);

    // Stopped before its end is not finished; played again to the end is.
    animation.Play("WinShow");
    scene.RunFor(0.2f);
    animation.Stop();
    scene.RunFor(1.0f);
    EXPECT_EQ(listener.Finished, 1);
    animation.Play("WinShow");
    scene.RunFor(0.6f);
    EXPECT_EQ(listener.Finished, 2);
}

}  // namespace
