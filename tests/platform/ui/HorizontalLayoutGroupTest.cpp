/*
 * Checks how a row places its child cells side by side: with their own sizes or with shared ones,
 * inside padding, and again after something changes. Row builds a canvas with one 600 x 100 row
 * and adds cells to it; InRow turns a cell's position into coordinates from the row's centre,
 * which the expected numbers use. Layout happens during World::Frame, so a test makes its changes,
 * runs a frame and only then measures.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

// A 600 x 100 row in the middle of a canvas on the reference screen.
struct Row {
    World world;
    SceneObject* row = nullptr;
    RectTransform* row_rect = nullptr;
    HorizontalLayoutGroup* layout = nullptr;

    Row() {
        SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        row = &world.CreateObject("Row", &canvas);
        row_rect = &row->AddComponent<RectTransform>();
        row_rect->SetSizeDelta({600, 100});
        layout = &row->AddComponent<HorizontalLayoutGroup>();
    }
    RectTransform& Add(Vec2 size) {
        auto& rect = world.CreateObject("Cell", row).AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
    // The cell's rect in the row's own units (origin at the row's centre; the cells are
    // anchored at its middle left).
    Rect InRow(RectTransform& cell) const {
        const Rect local = cell.LocalRect();
        const Vec2 at = cell.AnchoredPosition() - Vec2(0.5f * row_rect->Size().x, 0.0f);
        return {at + local.Min, at + local.Max};
    }
};

TEST(HorizontalLayoutGroup, PlacesTheActiveChildrenLeftToRight) {
    struct Case {
        const char* name;
        bool control_width;
        bool control_height;
        std::vector<float> lefts;
        float width;
        float height;
    };
    // Three 100 x 40 cells, 20 apart, inside padding of 30 left, 50 right, 20 top, 0 bottom:
    // 520 x 80 inside.
    const Case cases[] = {
        {"own sizes, centred", false, false, {-180, -60, 60}, 100, 40},
        {"shared width", true, false, {-270, -90, 90}, 160, 40},
        {"shared width and full height", true, true, {-270, -90, 90}, 160, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row r;
        r.layout->Spacing = 20;
        r.layout->Padding = {30, 50, 20, 0};
        r.layout->ChildControlWidth = c.control_width;
        r.layout->ChildControlHeight = c.control_height;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 3; ++i) cells.push_back(&r.Add({100, 40}));
        // Counted by mistake, this fourth cell would cut the shared width from 160 to (520 - 60) /
        // 4 = 115.
        r.Add({100, 40}).GetSceneObject().SetActive(false);  // takes no place
        r.world.Frame();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Rect at = r.InRow(*cells[i]);
            EXPECT_NEAR(at.Min.x, c.lefts[i], 1e-3f) << i;
            EXPECT_NEAR(at.Width(), c.width, 1e-3f);
            EXPECT_NEAR(at.Height(), c.height, 1e-3f);
            EXPECT_NEAR(at.Center().y, -10.0f, 1e-3f) << "centred between the paddings";
        }
    }
}

TEST(HorizontalLayoutGroup, LaysOutAgainWhenAChildComesGoesOrResizes) {
    Row r;
    r.layout->ChildControlWidth = true;
    RectTransform& first = r.Add({10, 10});
    r.world.Frame();
    EXPECT_NEAR(r.InRow(first).Width(), 600.0f, 1e-3f);
    // Nothing changed, nothing is laid out: a frame leaves a moved cell where it was put.
    first.SetAnchoredPosition({400, 0});
    r.world.Frame();
    EXPECT_EQ(first.AnchoredPosition(), Vec2(400, 0));

    RectTransform& second = r.Add({10, 10});
    // A new child sets off a new layout, which also overrides the cell moved by hand: two halves
    // of 300, meeting at the row's centre.
    r.world.Frame();
    EXPECT_NEAR(r.InRow(first).Width(), 300.0f, 1e-3f);
    EXPECT_NEAR(r.InRow(second).Min.x, 0.0f, 1e-3f);

    // Switching a cell off counts as a change too, and its half goes back to the first one.
    second.GetSceneObject().SetActive(false);
    r.world.Frame();
    EXPECT_NEAR(r.InRow(first).Width(), 600.0f, 1e-3f);

    r.layout->ChildControlWidth = false;
    second.GetSceneObject().SetActive(true);
    // This frame takes in the new mode and the returned cell first, so the next one has only the
    // resized cells to react to.
    r.world.Frame();
    first.SetSizeDelta({10, 10});  // the sizes the row gave them stay theirs
    second.SetSizeDelta({290, 10});
    r.world.Frame();
    // Together they are 300 wide, so in the middle of the row they start at -150.
    EXPECT_NEAR(r.InRow(first).Min.x, -150.0f, 1e-3f) << "10 + 290 wide, centred";

    r.layout->ChildControlWidth = true;
    r.row_rect->SetSizeDelta({1000, 100});
    // The cells are untouched here; the wider row and the width control bring the new layout, 1000
    // / 2 = 500 each.
    r.world.Frame();
    EXPECT_NEAR(r.InRow(second).Width(), 500.0f, 1e-3f) << "the row's new size";
}

TEST(HorizontalLayoutGroup, WithoutARectItSaysSo) {
    testsupport::LogCapture log;
    World world;
    // The object gets no rect of its own, so there is nothing to lay out in; the frame must get
    // through that and log the error with the object's name.
    world.CreateObject("Row").AddComponent<HorizontalLayoutGroup>();
    world.Frame();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "HorizontalLayoutGroup on 'Row': needs a RectTransform"));
}

}  // namespace
