// World-space canvases: labels that stand in the 3D world and are drawn facing the screen.
#include <gtest/gtest.h>

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/draw/UiPainter.h"

using namespace platform;

namespace {

// A 1000 x 1000 screen seen by a 90-degree camera at the origin looking along +z: 10 m ahead,
// one metre spans 50 pixels.
struct WorldLabel {
    World world;
    UiPainter painter;
    SceneObject* camera = nullptr;
    SceneObject* label = nullptr;

    WorldLabel() {
        world.GetScreen().Width = 1000;
        world.GetScreen().Height = 1000;
        camera = &world.CreateObject("Camera");
        // The painter finds its viewpoint through the main camera, so without this tag nothing in
        // these tests would be drawn.
        camera->SetTag(Camera::MainCameraTag);
        camera->AddComponent<Camera>().SetFieldOfViewDeg(90.0f);
    }

    // A 200 x 100 unit label of 1 cm units (2 m x 1 m), filled by an image.
    SceneObject& AddLabel(const Vec3& position, const Vec3& euler_deg = Vec3(0.0f)) {
        label = &world.CreateObject("Label");
        label->AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
        // No RectTransform is added by hand: the canvas has to bring one, as the pointer is used
        // unchecked.
        label->GetComponent<RectTransform>()->SetSizeDelta({200, 100});
        label->GetTransform().SetPosition(position);
        label->GetTransform().SetEulerAngles(euler_deg);
        label->GetTransform().SetLocalScale(Vec3(0.01f));
        SceneObject& fill = world.CreateObject("Fill", label);
        auto& rect = fill.AddComponent<RectTransform>();
        // Anchors at opposite corners with no extra size make the image cover the label exactly,
        // so the drawn bounds are the label's own.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        fill.AddComponent<Image>();
        return *label;
    }

    // The screen box of what the painter draws; empty (min above max) when nothing is drawn.
    Rect DrawnBounds() {
        const UiDrawList& list = painter.BuildUiDrawList(world);
        Rect r{Vec2(1e9f), Vec2(-1e9f)};
        // Going through the indices counts only vertices that a triangle uses, and at() throws if
        // an index points past the end.
        for (std::uint32_t index : list.Indices) {
            r.Min = glm::min(r.Min, list.Vertices.at(index).Position);
            r.Max = glm::max(r.Max, list.Vertices.at(index).Position);
        }
        return r;
    }
};

void ExpectRect(const Rect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.Min.x, min.x, 0.05f);
    EXPECT_NEAR(r.Min.y, min.y, 0.05f);
    EXPECT_NEAR(r.Max.x, max.x, 0.05f);
    EXPECT_NEAR(r.Max.y, max.y, 0.05f);
}

TEST(WorldCanvas, IsDrawnFacingTheScreenWhereAndAsLargeAsTheCameraSeesIt) {
    struct Case {
        const char* name;
        Vec3 position;
        Vec3 euler_deg;
        Rect expected;
    };
    // Half the screen, 500 pixels, spans as many metres as the label is deep, so a metre is 500 /
    // z pixels: 50 at 10 m and 25 at 20 m. The label at (5, 2, 10) is centred at 500 + 250 = 750
    // and 500 + 100 = 600, with 50 and 25 pixels on either side. The turned label must give the
    // same box as the unturned one.
    const Case cases[] = {
        {"10 m ahead: 2 m are 100 px", {0, 0, 10}, {0, 0, 0}, {{450, 475}, {550, 525}}},
        {"twice as far is half as large", {0, 0, 20}, {0, 0, 0}, {{475, 487.5f}, {525, 512.5f}}},
        {"off the axis lands where the camera sees it",
         {5, 2, 10},
         {0, 0, 0},
         {{700, 575}, {800, 625}}},
        {"a turned label still faces the screen",
         {0, 0, 10},
         {20, 60, 0},
         {{450, 475}, {550, 525}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldLabel ui;
        ui.AddLabel(c.position, c.euler_deg);
        ExpectRect(ui.DrawnBounds(), c.expected.Min, c.expected.Max);
    }
}

TEST(WorldCanvas, FollowsItsObjectAndIsNotDrawnWithoutACameraToSeeIt) {
    WorldLabel ui;
    SceneObject& label = ui.AddLabel({0, 0, 10});
    ui.world.Frame();
    // No frame runs between the move and the drawing, so the painter must read the current
    // position. Two metres left is 100 pixels, which puts the centre at 400.
    label.GetTransform().SetPosition({-2, 0, 10});
    ExpectRect(ui.DrawnBounds(), {350, 475}, {450, 525});

    // Dividing by a negative depth would give a mirrored box on the screen, so a label behind the
    // camera has to be skipped before projection.
    label.GetTransform().SetPosition({0, 0, -10});
    const Rect behind = ui.DrawnBounds();
    EXPECT_GT(behind.Min.x, behind.Max.x) << "behind the camera nothing is drawn";

    // The label goes back to where it was visible, so that only the inactive camera can explain an
    // empty result.
    label.GetTransform().SetPosition({0, 0, 10});
    ui.camera->SetActive(false);
    const Rect unseen = ui.DrawnBounds();
    EXPECT_GT(unseen.Min.x, unseen.Max.x) << "with no main camera nothing is drawn";
}

TEST(WorldCanvas, StaysBehindEveryOverlayAndOutOfThePointersWay) {
    WorldLabel ui;
    ui.AddLabel({0, 0, 10});
    ui.label->GetComponent<Canvas>()->SetSortingOrder(10);
    SceneObject& overlay_object = ui.world.CreateObject("Overlay");
    Canvas& overlay = overlay_object.AddComponent<Canvas>();
    // By sorting order alone the label, at 10, would come in front of this canvas at -5; the
    // render mode must be compared first.
    overlay.SetSortingOrder(-5);
    ui.world.CreateObject("EventSystem").AddComponent<UiEventSystem>();

    std::vector<Canvas*> order;
    Canvas::RootCanvasesFrontToBack(ui.world, order);
    const std::vector<Canvas*> expected{&overlay, ui.label->GetComponent<Canvas>()};
    EXPECT_EQ(order, expected) << "a higher sorting order does not lift it over an overlay";

    UiEventSystem& events = *ui.world.FindComponent<UiEventSystem>();
    // The point is the middle of the label's drawn box, 450 to 550 across, so a null target shows
    // that the image there was passed over.
    EXPECT_EQ(events.Raycast({500, 500}).Target, nullptr) << "the label's image is no target";
}

}  // namespace
