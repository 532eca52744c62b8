/*
 * Checks the frame rate display: when its text is renewed, which samples the average takes and how
 * a key chord shows or hides it. Tests step the world by whole frames of fixed length and read or
 * set the counter's fields directly.
 */
#include "services/performance/CFPSCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "support/FixedFrames.h"

namespace {

using platform::KeyCode;

// The counter on "FPSCounter" with its text on the child "Value", in a world of 1/50 s frames.
struct CounterScene {
    explicit CounterScene(bool force_off = false) : world(testsupport::FixedFrames(1.0 / 50.0)) {
        platform::SceneObject& root = world.CreateObject("FPSCounter");
        root.SetActive(false);
        // The text sits on a child object, so it can be hidden while the counter on the root keeps
        // running and still sees the keys.
        text = &world.CreateObject("Value", &root).AddComponent<platform::Text>();
        counter = &root.AddComponent<CFPSCounter>();
        counter->FPSText = text;
        counter->ForceFPSTextOff = force_off;
        root.SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }
    // The first frame lets the counter see the chord. The keys are then released and a second
    // frame run, so that the next Press counts as a new one.
    void Press(std::vector<KeyCode> held, KeyCode key) {
        for (KeyCode k : held) world.GetInput().FeedKey(k, true);
        world.GetInput().FeedKey(key, true);
        world.Frame();
        world.GetInput().FeedKey(key, false);
        for (KeyCode k : held) world.GetInput().FeedKey(k, false);
        world.Frame();
    }
    bool Shown() const { return text->GetSceneObject().ActiveSelf(); }

    platform::World world;
    platform::Text* text = nullptr;
    CFPSCounter* counter = nullptr;
};

TEST(FPSCounter, TheTextIsFirstSetOnTheEleventhFrameThenEveryTenth) {
    CounterScene scene;
    scene.Frames(10);
    EXPECT_EQ(scene.text->GetText(), "");
    scene.Frames(1);
    EXPECT_EQ(scene.text->GetText(), "50.00");

    // Cleared because the rate stays at 50.00; only an emptied text reveals on which frame it is
    // written again.
    scene.text->SetText("");
    scene.Frames(9);
    EXPECT_EQ(scene.text->GetText(), "");
    scene.Frames(1);
    EXPECT_EQ(scene.text->GetText(), "50.00");
    // One sample more than the average takes, oldest first.
    EXPECT_EQ(scene.counter->FrameRateHit.size(), 11u);
    // One count per frame: 10 + 1 + 9 + 1.
    EXPECT_EQ(scene.counter->Counter, 21);
}

TEST(FPSCounter, TheAverageIsOfTheNewestSamples) {
    CounterScene scene;
    // Stops one frame short of the first update, so the next frame both takes a sample and writes
    // the text.
    scene.Frames(10);
    scene.counter->FrameRateHit.assign({1000.0f, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    scene.counter->SampleCountFPSAveraging = 10;
    scene.Frames(1);  // drops 1000 and adds 50: nine tens and a fifty
    // (9 × 10 + 50) / 10 = 14; with the old 1000 still counted the result would be far higher.
    EXPECT_EQ(scene.text->GetText(), "14.00");
}

TEST(FPSCounter, LeftCommandShiftAndFSwitchTheText) {
    struct Case {
        const char* name;
        bool force_off;
        bool shown_for_run;
        bool shown;
    };
    const Case cases[] = {
        {"on", false, false, true},
        {"off", true, false, false},
        {"off, but asked for this run", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Static, so it is set before the scene wakes the counter and cleared straight after. The
        // counter must have read it by then, and the next case starts without it. It overrides
        // ForceFPSTextOff, as the third case shows.
        CFPSCounter::ShowForThisRun = c.shown_for_run;
        CounterScene scene(c.force_off);
        CFPSCounter::ShowForThisRun = false;
        scene.Frames(1);
        EXPECT_EQ(scene.Shown(), c.shown);
        scene.Press({KeyCode::LeftShift}, KeyCode::F);  // Command not held
        EXPECT_EQ(scene.Shown(), c.shown);
        scene.Press({KeyCode::LeftCommand, KeyCode::LeftShift}, KeyCode::F);
        EXPECT_EQ(scene.Shown(), !c.shown);
        scene.Press({KeyCode::LeftCommand, KeyCode::LeftShift}, KeyCode::F);
        EXPECT_EQ(scene.Shown(), c.shown);
    }
}

}  // namespace
