/*
 * Checks the sizes, positions and alpha that UI components work out from their settings, and the
 * revision that says when the UI tree must be walked again. Each test builds its own world, sets
 * components and reads the results back at once. Apart from the tree test no frame is run, so the
 * getters must be up to date right after a setter. Tests that set no screen size rely on a new
 * world's 1080 x 1920. The text measure function is shared between tests, so whoever installs one
 * must clear it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/scene/World.h"
#include "platform/scene/content/JsonFieldReader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

// Compares within a thousandth of a pixel, because anchoring and scaling work in floats and need
// not land on exact values.
void ExpectRect(const Rect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.Min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.Min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.Max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.Max.y, max.y, 1e-3f);
}

// A match of 0 takes the width ratio and 1 the height ratio; in between they blend as powers, not
// as a linear mean. A 1080 x 2400 screen has the ratios 1 and 1.25, so halfway gives sqrt(1.25),
// about 1.118, where a linear mean would give 1.125.
TEST(Canvas, ScaleFactorBlendsTheWidthAndHeightRatios) {
    struct Case {
        const char* name;
        int width, height;
        float match;
        // In the landscape case the ratios 1920 / 1080 and 1080 / 1920 cancel out, so the expected
        // scale is 1.
        float scale;
    };
    const Case cases[] = {
        {"the reference screen", 1080, 1920, 0.5f, 1.0f},
        {"half size", 540, 960, 0.5f, 0.5f},
        {"a taller phone, halfway", 1080, 2400, 0.5f, std::sqrt(1.25f)},
        {"a taller phone, by width", 1080, 2400, 0.0f, 1.0f},
        {"a taller phone, by height", 1080, 2400, 1.0f, 1.25f},
        {"a landscape window", 1920, 1080, 0.5f, std::sqrt(1920.0f / 1080 * 1080.0f / 1920)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.GetScreen().Width = c.width;
        world.GetScreen().Height = c.height;
        auto& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
        canvas.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        // Size() is in canvas units, so multiplying it by the scale must give the screen's width
        // in pixels again.
        EXPECT_NEAR(canvas.Size().x * c.scale, static_cast<float>(c.width), 1e-2f);
    }
}

// A refused setting must do two things: log an error that names the canvas, and leave the earlier
// value in force.
TEST(Canvas, SettingsThatWouldLeaveTheTreeNowhereAreRefusedWithAnError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(Canvas&)> set;
        const char* error;
    };
    const Case cases[] = {
        {"NaN match", [&](Canvas& c) { c.SetMatchWidthOrHeight(nan); }, "MatchWidthOrHeight NaN"},
        {"zero reference width",
         [](Canvas& c) {
             c.SetReferenceResolution({0, 1920});
         },
         "needs a width and height above 0"},
        {"negative reference height",
         [](Canvas& c) {
             c.SetReferenceResolution({1080, -1});
         },
         "needs a width and height above 0"},
        {"NaN reference size",
         [&](Canvas& c) {
             c.SetReferenceResolution({nan, 1920});
         },
         "needs a width and height above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, made before the setter runs, so a message from an earlier
        // case can't satisfy the checks.
        testsupport::LogCapture log;
        World world;
        // Half the reference size in both directions makes both ratios 0.5, so the untouched
        // settings give exactly 0.5 whatever the match is.
        world.GetScreen().Width = 540;
        world.GetScreen().Height = 960;
        auto& canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
        c.set(canvas);
        EXPECT_TRUE(log.Contains("canvas 'Canvas': ")) << "names the canvas";
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_EQ(canvas.ScaleFactor(), 0.5f) << "the settings it had";
    }
}

// The anchors mark a box as fractions of the parent, the size delta is added to the size of that
// box, and the pivot is the point of the rect placed at the anchored offset. For the top strip the
// box is 1080 wide and 0 high at y 1920, so the size is 1040 x 200; with the pivot at (540, 1920)
// the rect spans x 20..1060 and y 1720..1920.
TEST(RectTransform, ScreenRectFollowsAnchorsPivotSizeAndScale) {
    struct Case {
        const char* name;
        int width, height;
        Vec2 anchor_min, anchor_max, pivot, anchored, size_delta;
        // The scale grows the rect about its pivot: 200 x 100 at scale 2 covers 400 x 200 around
        // (540, 960), so x 340..740 and y 860..1060.
        float scale;
        // The expected corners are in screen pixels, not canvas units. On the 540 x 960 screen the
        // scale is 0.5, so the pivot lands at (270 + 50, 480 + 25) and the rect reaches 50 and 25
        // pixels from there.
        Vec2 min, max;
    };
    const Case cases[] = {
        {"centred",
         1080,
         1920,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {200, 100},
         1,
         {540, 960},
         {740, 1060}},
        {"bottom-left corner, pivot at its corner",
         1080,
         1920,
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 40},
         1,
         {10, 20},
         {110, 60}},
        {"top strip stretched across",
         1080,
         1920,
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {-40, 200},
         1,
         {20, 1720},
         {1060, 1920}},
        {"full screen inset",
         1080,
         1920,
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -100},
         1,
         {50, 50},
         {1030, 1870}},
        {"scaled about its pivot",
         1080,
         1920,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         2,
         {340, 860},
         {740, 1060}},
        {"a half-size screen halves everything",
         540,
         960,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {200, 100},
         1,
         {270, 480},
         {370, 530}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.GetScreen().Width = c.width;
        world.GetScreen().Height = c.height;
        SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& rect = world.CreateObject("panel", &canvas).AddComponent<RectTransform>();
        rect.SetAnchorMin(c.anchor_min);
        rect.SetAnchorMax(c.anchor_max);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.size_delta);
        rect.SetAnchoredPosition(c.anchored);
        rect.SetLocalScale(Vec3(c.scale));
        ExpectRect(rect.ScreenRect(), c.min, c.max);
    }
}

TEST(RectTransform, NestedRectsAnchorInTheirParentAndFollowItsResize) {
    World world;
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& panel = world.CreateObject("panel", &canvas);
    auto& panel_rect = panel.AddComponent<RectTransform>();
    panel_rect.SetSizeDelta({400, 200});  // centred on the screen
    auto& corner = world.CreateObject("badge", &panel).AddComponent<RectTransform>();
    // Anchors and pivot all at (1, 1) pin the badge's top-right corner to the panel's top-right
    // corner.
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({50, 50});
    // The panel spans x 340..740 and y 860..1060, so a 50 x 50 badge in its corner starts at (690,
    // 1010).
    ExpectRect(corner.ScreenRect(), {690, 1010}, {740, 1060});

    // Widening the panel by 200 about its centre moves its right edge by 100, from 740 to 840. The
    // badge itself isn't touched, so its rect has to come from the parent's present size.
    panel_rect.SetSizeDelta({600, 200});
    ExpectRect(corner.ScreenRect(), {790, 1010}, {840, 1060});  // still in the top-right corner

    // Both anchors are at the same point, so stretching adds nothing and the width is exactly what
    // is asked for.
    corner.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 80);
    EXPECT_EQ(corner.Size().x, 80);
}

// The transform's position and the anchored position describe the same placement, so writing
// either one must show in the other.
TEST(RectTransform, AMoveThroughTheTransformBecomesTheAnchoredPosition) {
    World world;
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& text = world.CreateObject("reward", &canvas);
    auto& rect = text.AddComponent<RectTransform>();
    rect.SetSizeDelta({100, 100});
    // Overlay world positions are screen pixels: flying texts are placed this way.
    text.GetTransform().SetPosition({300, 400, 0});
    // The default anchors are at the canvas centre (540, 960), so the world position (300, 400)
    // reads back as (-240, -560).
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(300 - 540, 400 - 960));
    ExpectRect(rect.ScreenRect(), {250, 350}, {350, 450});

    // Now the other way round: a zero offset puts the transform back at the canvas centre.
    rect.SetAnchoredPosition({0, 0});
    EXPECT_EQ(text.GetTransform().Position(), Vec3(540, 960, 0));
}

TEST(CanvasGroup, AlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
    World world;
    SceneObject& root = world.CreateObject("root");
    SceneObject& mid = world.CreateObject("mid", &root);
    SceneObject& leaf = world.CreateObject("leaf", &mid);
    root.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& mid_group = mid.AddComponent<CanvasGroup>();
    mid_group.SetAlpha(0.4f);
    auto& image = leaf.AddComponent<Image>();
    image.SetColor({1, 1, 1, 0.5f});
    // Root's 0.5 times mid's 0.4 gives 0.2. The image's own alpha of 0.5 is not part of that; it
    // comes in with EffectiveColor(), which gives 0.1.
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leaf), 0.2f, 1e-6f);
    EXPECT_NEAR(image.EffectiveColor().a, 0.1f, 1e-6f);

    // Ignoring the parents cuts off root's 0.5, but the group's own 0.4 still applies.
    mid_group.SetIgnoreParentGroups(true);
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leaf), 0.4f, 1e-6f);
    // Once disabled, the group drops out together with its ignore flag, so root's 0.5 reaches the
    // leaf again.
    mid_group.SetEnabled(false);
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leaf), 0.5f, 1e-6f) << "a disabled group counts not";
    // Alpha is limited to 1 when it is set, even while the group is disabled.
    mid_group.SetAlpha(7.0f);
    EXPECT_EQ(mid_group.Alpha(), 1.0f);
}

TEST(Image, FillAmountIsClampedAndContentOutOfRangeIsReported) {
    World world;
    auto& image = world.CreateObject("bar").AddComponent<Image>();
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.FillAmount(), 0.0f);

    // Two of the three fields are bad. The good one, FillMethod, must still be read, so a bad
    // field may not end the reading.
    const ContentJson fields = ContentJson::parse(
        R"({"FillAmount": 2, "FillMethod": "Radial360", "ImageType": "Sideways"})");
    ContentReport report;
    testsupport::LogCapture log;
    JsonFieldReader reader(fields, JsonLocation{"ui.json", "/components/Image"}, report);
    image.ReadFields(reader);
    EXPECT_EQ(log.Errors().size(), 2u) << "each problem is also logged";
    // The fill was 0 before reading, so 1 shows that the 2 was taken and clamped, not skipped,
    // although it is also reported.
    EXPECT_EQ(image.FillAmount(), 1.0f);
    EXPECT_EQ(image.Method(), FillMethod::Radial360);
    // An ASSERT, because the lines below index both errors. They come in a different order from
    // the JSON text, which names FillAmount first.
    ASSERT_EQ(report.Errors().size(), 2u);
    EXPECT_NE(report.Errors()[0].find("unknown value 'Sideways'"), std::string::npos);
    EXPECT_NE(report.Errors()[1].find("/components/Image/FillAmount"), std::string::npos);
}

// The estimate is 0.55 of the font size for each character and 1.2 of it for each line. "LV. 12"
// is the widest line with 6 characters, so the width is 0.55 * 40 * 6 = 132 and the height of the
// two lines is 96.
TEST(Text, PreferredSizeEstimatesUntilRealMetricsAreInstalled) {
    World world;
    auto& text = world.CreateObject("label").AddComponent<Text>();
    text.SetFontSize(40);
    text.SetText("LV. 12\nNice");
    EXPECT_NEAR(text.PreferredWidth(), 0.55f * 40 * 6, 1e-3f) << "the widest line";
    EXPECT_NEAR(text.PreferredHeight(), 2 * 1.2f * 40, 1e-3f);
    // Makes each character as wide as the font size, so the widest line measures 6 * 40 = 240,
    // well apart from the estimate of 132.
    Text::SetMeasure([](std::string_view line, int size) {
        return static_cast<float>(line.size() * static_cast<std::size_t>(size));
    });
    EXPECT_EQ(text.PreferredWidth(), 6 * 40);
    // The function is set for the class and not for this one text, so leaving it in place would
    // change the widths in later tests of the same process.
    Text::SetMeasure({});
}

}  // namespace

namespace {

// The UI looks at its tree again only for parent changes that touch it: a world full of
// suitcases changing hands must not make every canvas walk its tree each frame.
TEST(UiTree, OnlyParentChangesThatTouchAUiTreeMakeItLookAgain) {
    World world;
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    Canvas& root = canvas.AddComponent<Canvas>();
    SceneObject& panel = world.CreateObject("Panel", &canvas);
    panel.AddComponent<RectTransform>();
    SceneObject& other_panel = world.CreateObject("OtherPanel", &canvas);
    other_panel.AddComponent<RectTransform>();
    // Crate and trolley start outside the canvas, so moves between them are no business of the UI.
    SceneObject& crate = world.CreateObject("Crate");
    SceneObject& trolley = world.CreateObject("Trolley");
    world.Frame();
    root.Tree();  // walked: its objects are the UI's now

    struct Case {
        const char* name;
        std::function<void()> change;
        bool looks_again;
    };
    // The cases share one world and build on each other, so their order matters: by the time the
    // crate enters Panel, Panel itself already sits under OtherPanel.
    const Case cases[] = {
        {"a world object to another",
         [&] { crate.GetTransform().SetParent(&trolley.GetTransform()); }, false},
        {"a world object back to the top", [&] { crate.GetTransform().SetParent(nullptr); }, false},
        {"a UI object to another UI parent",
         [&] { panel.GetTransform().SetParent(&other_panel.GetTransform()); }, true},
        {"a world object into the UI",
         [&] { crate.GetTransform().SetParent(&panel.GetTransform()); }, true},
        {"a UI object reordered", [&] { other_panel.GetTransform().SetSiblingIndex(0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only whether the revision moved is compared, not by how much, so a change may raise it
        // more than once.
        const std::uint64_t before = UiTree::ShapeRevision();
        c.change();
        EXPECT_EQ(UiTree::ShapeRevision() != before, c.looks_again);
        // Walks the tree again, so the next case starts from a known tree; after the crate has
        // moved in, this is what makes it one of the UI's objects.
        root.Tree();
    }
    // Walked into the tree, the crate is the UI's: taking it out is seen too.
    const std::uint64_t before = UiTree::ShapeRevision();
    // The new parent is a world object, so it is the crate's own membership of the UI that must
    // make this move count.
    crate.GetTransform().SetParent(&trolley.GetTransform());
    EXPECT_NE(UiTree::ShapeRevision(), before);
}

}  // namespace
