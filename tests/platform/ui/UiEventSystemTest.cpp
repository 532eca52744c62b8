/*
 * Feeds pointer states into a world, runs frames, and reads the outcome from click counters,
 * widget values and the event system's own queries. The fixture holds one canvas and one event
 * system, and each test adds its widgets to it. Input is fed first, then a frame handles it, and
 * the checks come last. Table-driven tests build a new fixture for each case, so no press or
 * widget carries over from the case before.
 */
#include "platform/ui/UiEventSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/AllocationCounter.h"

using namespace platform;

namespace {

// A canvas on the reference screen (1 canvas unit = 1 pixel) and an event system.
struct Ui {
    World world;
    SceneObject* canvas = nullptr;

    // The event system sits on an object of its own outside the canvas; Events() finds it by type,
    // so the fixture keeps no pointer to it.
    Ui() {
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        world.CreateObject("EventSystem").AddComponent<UiEventSystem>();
    }

    // A rectangle centred at `centre_px` (for a parent centred on the screen).
    SceneObject& Panel(const char* name, SceneObject& parent, Vec2 centre_px, Vec2 size,
                       bool with_image = true) {
        SceneObject& o = world.CreateObject(name, &parent);
        auto& rect = o.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        // The anchored position counts from the parent's centre, so the parent's position is taken
        // off: under a parent at (540, 960), a centre of (540, 1500) becomes (0, 540).
        rect.SetAnchoredPosition(centre_px - Vec2(parent.GetTransform().Position()));
        if (with_image) o.AddComponent<Image>();
        return o;
    }

    // The listener holds a reference to `clicks`, so the counter must outlive any frame that can
    // still click the button.
    Button& AddButton(const char* name, SceneObject& parent, Vec2 centre_px, int& clicks) {
        auto& button = Panel(name, parent, centre_px, {200, 100}).AddComponent<Button>();
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Runs a frame after feeding, so the press has been handled on return and a following
    // Release() falls in a frame of its own.
    void Press(Vec2 at) {
        world.GetInput().FeedPointer(true, at);
        world.Frame();
    }
    void Release(Vec2 at) {
        world.GetInput().FeedPointer(false, at);
        world.Frame();
    }
    UiEventSystem& Events() { return *world.FindComponent<UiEventSystem>(); }
};

// Centre is the middle of the 1080 x 1920 screen. Outside has the same x but lies at y 200, clear
// of a 200 x 100 button at Centre, which spans y 910..1010.
constexpr Vec2 Centre{540, 960};
constexpr Vec2 Outside{540, 200};

// The back button is created first, then `front` adds whatever the case places over it. The two
// counters tell which button got the click, or that neither did.
TEST(UiEventSystem, ClicksTheTopmostWidgetPressedAndReleasedOver) {
    struct Case {
        const char* name;
        // Builds what lies in front of the back button (at the screen centre).
        std::function<void(Ui&, int& front_clicks)> front;
        // A release need not be at the point of the press: (630, 1000) still counts because the
        // button spans x 440..640 and y 910..1010.
        Vec2 press, release;
        // When true, press and release are both fed before a single frame runs, so neither state
        // is current in a frame of its own, and the click must still arrive.
        bool tap_between_frames;
        int back_clicks, front_clicks;
    };
    const Case cases[] = {
        {"press and release over it", [](Ui&, int&) {}, Centre, Centre, false, 1, 0},
        {"a tap between two frames", [](Ui&, int&) {}, Centre, Centre, true, 1, 0},
        {"released outside", [](Ui&, int&) {}, Centre, Outside, false, 0, 0},
        {"pressed outside", [](Ui&, int&) {}, Outside, Centre, false, 0, 0},
        {"released elsewhere on it", [](Ui&, int&) {}, Centre, Centre + Vec2(90, 40), false, 1, 0},
        {"a later sibling in front takes it",
         [](Ui& ui, int& n) { ui.AddButton("front", *ui.canvas, Centre, n); }, Centre, Centre,
         false, 0, 1},
        {"a plain image in front blocks it",
         [](Ui& ui, int&) { ui.Panel("cover", *ui.canvas, Centre, {1080, 1920}); }, Centre,
         Centre, false, 0, 0},
        {"an image in front that is no raycast target lets it through",
         [](Ui& ui, int&) {
             ui.Panel("cover", *ui.canvas, Centre, {1080, 1920})
                 .GetComponent<Image>()
                 ->SetRaycastTarget(false);
         },
         Centre, Centre, false, 1, 0},
        {"an inactive cover lets it through",
         [](Ui& ui, int&) { ui.Panel("cover", *ui.canvas, Centre, {1080, 1920}).SetActive(false); },
         Centre, Centre, false, 1, 0},
        {"a cover under a group that stops raycasts lets it through",
         [](Ui& ui, int&) {
             // The group object has no image, so the cover below it is the only thing that could
             // block, and it is the ancestor's flag that lets the press past.
             SceneObject& group = ui.Panel("group", *ui.canvas, Centre, {1080, 1920}, false);
             group.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             ui.Panel("cover", group, Centre, {1080, 1920});
         },
         Centre, Centre, false, 1, 0},
        {"a button on a higher canvas is in front",
         [](Ui& ui, int& n) {
             // With a second canvas, what is in front follows from comparing canvases and not from
             // sibling order inside one.
             SceneObject& top = ui.world.CreateObject("Popup");
             top.AddComponent<Canvas>().SetSortingOrder(5);
             ui.AddButton("front", top, Centre, n);
         },
         Centre, Centre, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ui ui;
        int back = 0;
        int front = 0;
        ui.AddButton("back", *ui.canvas, Centre, back);
        c.front(ui, front);
        if (c.tap_between_frames) {
            // No frame here: Release() runs the one frame that sees both the press and the
            // release.
            ui.world.GetInput().FeedPointer(true, c.press);
            ui.Release(c.release);
        } else {
            ui.Press(c.press);
            ui.Release(c.release);
        }
        EXPECT_EQ(back, c.back_clicks);
        EXPECT_EQ(front, c.front_clicks);
    }
}

// Both ways of disabling leave the front button a target for the pointer: it takes the press and
// hides the button behind it, yet raises no click.
TEST(UiEventSystem, ANonInteractableWidgetSwallowsThePressButClicksNothing) {
    struct Case {
        const char* name;
        std::function<void(Button&)> disable;
    };
    const Case cases[] = {
        {"canvas group not interactable",
         [](Button& b) {
             // The group goes on the holder, so the button is disabled through its parent while
             // its own flag stays as it was.
             b.GetSceneObject().Parent()->AddComponent<CanvasGroup>().SetInteractable(false);
         }},
        {"button not interactable", [](Button& b) { b.SetInteractable(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ui ui;
        int back = 0;
        int front = 0;
        ui.AddButton("back", *ui.canvas, Centre, back);
        // The holder has no image, so it can't take the press itself; what covers the back button
        // is the front button's image.
        SceneObject& holder = ui.Panel("holder", *ui.canvas, Centre, {400, 400}, false);
        Button& button = ui.AddButton("front", holder, Centre, front);
        c.disable(button);
        ui.Press(Centre);
        EXPECT_TRUE(ui.Events().IsPointerOverUi());
        EXPECT_TRUE(ui.Events().PressStartedOverUi());
        ui.Release(Centre);
        EXPECT_EQ(front, 0);
        EXPECT_EQ(back, 0) << "the widget in front still hides the one behind";
    }
}

TEST(UiEventSystem, ReportsWhetherThePointerIsOverUi) {
    Ui ui;
    int clicks = 0;
    ui.AddButton("button", *ui.canvas, Centre, clicks);
    ui.Press(Outside);
    EXPECT_FALSE(ui.Events().IsPointerOverUi());
    EXPECT_FALSE(ui.Events().PressStartedOverUi());
    ui.Release(Outside);
    ui.Press(Centre);
    EXPECT_TRUE(ui.Events().PressStartedOverUi());
    EXPECT_EQ(ui.Events().PressedWidget().Get(),
              ui.canvas->FindChild("button")->GetComponent<Button>());
    // The button reaches 100 to each side and 50 up and down from its centre, so (99, 49) is just
    // inside and (101, 0) is one pixel past the right edge.
    const UiHit hit = ui.Events().Raycast(Centre + Vec2(99, 49));
    EXPECT_NE(hit.Target, nullptr);
    EXPECT_EQ(ui.Events().Raycast(Centre + Vec2(101, 0)).Target, nullptr);
}

TEST(UiEventSystem, TogglesFlipAndSlidersFollowTheDrag) {
    Ui ui;
    auto& toggle = ui.Panel("toggle", *ui.canvas, {540, 1500}, {200, 100}).AddComponent<Toggle>();
    int changes = 0;
    toggle.OnValueChanged().AddListener([&changes](bool) { ++changes; });
    ui.Press({540, 1500});
    ui.Release({540, 1500});
    // A toggle starts on, so a single click leaves it off.
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, 1);

    auto& slider = ui.Panel("slider", *ui.canvas, Centre, {800, 60}).AddComponent<Slider>();
    slider.SetRange(0, 100);
    // The press alone already sets the value: x 340 is 200 of 800 pixels along, a quarter of the
    // range 0..100.
    ui.Press({140 + 200, 960});  // the slider spans x 140..940
    EXPECT_NEAR(slider.Value(), 25.0f, 1e-3f);
    // The pointer stays down and only moves: x 740 is 600 of 800 pixels along, which gives 75.
    ui.world.GetInput().FeedPointerPosition({140 + 600, 960});
    ui.world.Frame();
    EXPECT_NEAR(slider.Value(), 75.0f, 1e-3f);
    // Far beyond the slider's right end at 940, the slider keeps following the pointer, but the
    // value stops at the top of its range.
    ui.world.GetInput().FeedPointerPosition({2000, 960});
    ui.world.Frame();
    EXPECT_EQ(slider.Value(), 100.0f) << "dragged past its end";
    ui.Release({2000, 960});
}

TEST(UiEventSystem, DraggingASliderWithListenersAllocatesNothingPerFrame) {
    Ui ui;
    auto& slider = ui.Panel("slider", *ui.canvas, Centre, {800, 60}).AddComponent<Slider>();
    slider.SetRange(0, 100);
    int heard = 0;
    // Captures too big for std::function's own storage, as a bound content action has.
    const std::array<char, 64> padding{};
    // The padding is all zeros, so each call adds exactly 1 and `heard` counts the calls of both
    // listeners together.
    slider.OnValueChanged().AddListener([&heard, padding](float) { heard += padding[0] + 1; });
    slider.OnValueChanged().AddListener([&heard, padding](float) { heard += padding[1] + 1; });
    ui.Press({340, 960});
    ui.world.GetInput().FeedPointerPosition({360, 960});
    ui.world.Frame();  // the first drag frame may size what later frames reuse

    const testsupport::AllocationCounter allocations;
    // Alternating between x 700 and 400 gives the values 70 and 32.5, so each frame brings a real
    // change and the listeners run every time.
    for (int frame = 0; frame < 30; ++frame) {
        ui.world.GetInput().FeedPointerPosition({frame % 2 ? 400.0f : 700.0f, 960.0f});
        ui.world.Frame();
    }
    EXPECT_EQ(allocations.Count(), 0);
    // 32 changes reach two listeners: one from the press, one from the first drag frame and 30
    // from the loop.
    EXPECT_EQ(heard, 2 * 32) << "every drag frame changed the value";
    ui.Release({700, 960});
}

}  // namespace
