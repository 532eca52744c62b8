/*
 * Turns small UI trees into draw lists and checks the shapes, colours, order and revision that
 * come out. The fixture pairs a world with a painter; tests add widgets, call Draw() and rebuild
 * triangles from the index list, so most geometry is judged by bounds and area and not by a fixed
 * vertex layout. Draw() returns a reference, so values to be compared across two draws are copied
 * out first. A living painter also makes texts measure with the baked font, and that must end with
 * the painter.
 */
#include "platform/ui/draw/UiPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/draw/FontAtlas.h"
#include "support/AllocationCounter.h"

using namespace platform;

namespace {

constexpr Vec2 Centre{540, 960};

// A canvas on the reference screen (1 canvas unit = 1 pixel) and a painter.
struct Ui {
    World world;
    // Declared after the world, so it is destroyed before it. Texts in the fixture are measured
    // with the real font as long as it exists.
    UiPainter painter;
    SceneObject* canvas = nullptr;

    Ui() {
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // A rectangle centred at `centre_px`.
    SceneObject& Panel(const char* name, SceneObject& parent, Vec2 centre_px, Vec2 size) {
        SceneObject& o = world.CreateObject(name, &parent);
        auto& rect = o.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        // Callers give nested panels in screen pixels too, so the parent's position is taken off
        // to get the offset from the parent's centre.
        rect.SetAnchoredPosition(centre_px - Vec2(parent.GetTransform().Position()));
        return o;
    }
    Image& AddImage(const char* name, SceneObject& parent, Vec2 centre_px, Vec2 size,
                    Vec4 color = Vec4(1.0f)) {
        auto& image = Panel(name, parent, centre_px, size).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    // Builds from the world as it stands and runs no frame, so a test can change a component and
    // draw again at once.
    const UiDrawList& Draw() { return painter.BuildUiDrawList(world); }
};

struct Triangle {
    UiVertex a, b, c;
    float Area() const {
        const Vec2 u = b.Position - a.Position, v = c.Position - a.Position;
        // Half the cross product of two edges; the absolute value makes the winding irrelevant.
        return 0.5f * std::abs(u.x * v.y - u.y * v.x);
    }
};

// Copies the vertices, so the result doesn't depend on the list afterwards. An index beyond the
// vertices makes at() throw, and writing the condition as `i + 2 <` keeps it from wrapping around
// on an empty list.
std::vector<Triangle> Triangles(const UiDrawList& list) {
    std::vector<Triangle> out;
    for (std::size_t i = 0; i + 2 < list.Indices.size(); i += 3) {
        out.push_back({list.Vertices.at(list.Indices[i]), list.Vertices.at(list.Indices[i + 1]),
                       list.Vertices.at(list.Indices[i + 2])});
    }
    return out;
}

Rect Bounds(const std::vector<Triangle>& triangles) {
    // Starts inside out, so the first vertex sets both corners. Without triangles it stays that
    // way, which is why callers check that something was drawn first.
    Rect r{Vec2(1e9f), Vec2(-1e9f)};
    for (const Triangle& t : triangles) {
        for (const UiVertex* v : {&t.a, &t.b, &t.c}) {
            r.Min = glm::min(r.Min, v->Position);
            r.Max = glm::max(r.Max, v->Position);
        }
    }
    return r;
}

// Overlapping triangles count twice, so the sum equals the visible area only if the shape is cut
// without overlap.
float TotalArea(const std::vector<Triangle>& triangles) {
    float area = 0.0f;
    for (const Triangle& t : triangles) area += t.Area();
    return area;
}

void ExpectRect(const Rect& r, Vec2 min, Vec2 max, float tolerance = 1e-2f) {
    EXPECT_NEAR(r.Min.x, min.x, tolerance);
    EXPECT_NEAR(r.Min.y, min.y, tolerance);
    EXPECT_NEAR(r.Max.x, max.x, tolerance);
    EXPECT_NEAR(r.Max.y, max.y, tolerance);
}

// Bounds and area are checked together: the bounds alone would miss a gap inside the shape, the
// area alone a shape in the wrong place.
TEST(UiPainter, ImagesDrawTheirShapeAndFill) {
    // A 400 x 200 image centred on the screen: x 340..740, y 860..1060.
    struct Case {
        const char* name;
        std::function<void(Image&)> set;
        UiShading shading;
        Rect bounds;
        float area;
    };
    const Case cases[] = {
        {"plain", [](Image&) {}, UiShading::Plain, {{340, 860}, {740, 1060}}, 400 * 200},
        {"rounded",
         [](Image& i) { i.SetCornerRadius(30); },
         UiShading::RoundedRect,
         {{340, 860}, {740, 1060}},
         400 * 200},
        {"a bar filled a quarter from the left",
         [](Image& i) {
             i.SetType(ImageType::Filled);
             // A quarter of the 400 width is left, measured from the left edge: x 340..440.
             i.SetFillAmount(0.25f);
         },
         UiShading::Plain,
         {{340, 860}, {440, 1060}},
         100 * 200},
        {"a rounded bar filled half from the top",
         [](Image& i) {
             i.SetType(ImageType::Filled);
             i.SetFillMethod(FillMethod::Vertical);
             // Origin 1 starts the vertical fill at the top, so half of it keeps y 960..1060.
             i.SetFillOrigin(1);
             i.SetFillAmount(0.5f);
             i.SetCornerRadius(20);
         },
         UiShading::RoundedRect,
         {{340, 960}, {740, 1060}},
         400 * 100},
        {"a radial quarter clockwise from the top",
         [](Image& i) {
             i.SetType(ImageType::Filled);
             i.SetFillMethod(FillMethod::Radial360);
             // A quarter turn clockwise from the top sweeps the top-right quarter, x 540..740 and
             // y 960..1060, which is 20000 of the 80000 square pixels.
             i.SetFillAmount(0.25f);
         },
         UiShading::Plain,
         {{540, 960}, {740, 1060}},
         400 * 200 / 4},
        {"a radial three quarters anticlockwise from the top",
         [](Image& i) {
             i.SetType(ImageType::Filled);
             i.SetFillMethod(FillMethod::Radial360);
             i.SetFillClockwise(false);
             // Going the other way, three quarters leave just the top-right quarter empty. The
             // bounds are still those of the whole image, so only the area of 60000 shows the gap.
             i.SetFillAmount(0.75f);
         },
         UiShading::Plain,
         {{340, 860}, {740, 1060}},
         400 * 200 * 3 / 4},
        // Points 110.56 out, notches 0.382 of that: as tall as the rect, 210.29 wide.
        {"a star, as large as fits, whatever the fill",
         [](Image& i) {
             // With five points at radius R the star is R * (1 + cos 36°) high, so a height of 200
             // gives R = 110.56. The widest points are R * sin 72°, about 105.15, to each side of
             // x 540. The area is 5 * 110.56 * 42.23 * sin 36°, about 13721: all of the star,
             // although the fill is set to a half.
             i.SetSprite("Star");
             i.SetType(ImageType::Filled);
             i.SetFillAmount(0.5f);
         },
         UiShading::Plain,
         {{434.854f, 860}, {645.146f, 1060}},
         13721.07f},
        {"a sprite that names no shape",
         [](Image& i) { i.SetSprite("Moon"); },
         UiShading::Plain,
         {{340, 860}, {740, 1060}},
         400 * 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ui ui;
        Image& image = ui.AddImage("image", *ui.canvas, Centre, {400, 200}, {1, 0, 0, 1});
        c.set(image);
        const auto triangles = Triangles(ui.Draw());
        ASSERT_FALSE(triangles.empty());
        ExpectRect(Bounds(triangles), c.bounds.Min, c.bounds.Max);
        EXPECT_NEAR(TotalArea(triangles), c.area, 1.0f);
        for (const Triangle& t : triangles) {
            EXPECT_EQ(t.a.Shading, static_cast<float>(c.shading));
            EXPECT_EQ(t.a.Color, Vec4(1, 0, 0, 1));
            if (c.shading != UiShading::RoundedRect) continue;
            // The shader's rounded rect is the whole image, whatever part of it is drawn.
            EXPECT_EQ(Vec2(t.a.Shape), Vec2(200, 100));
            // For a rounded rect, Shape carries half the image's size in x and y and the corner
            // radius in z.
            EXPECT_EQ(t.a.Shape.z, image.CornerRadius());
            // Local counts from the centre of the whole image even when only a part is drawn: the
            // lower edge of the half-filled bar, at y 960, has a Local.y of 0.
            EXPECT_NEAR(t.a.Local.x, t.a.Position.x - Centre.x, 1e-3f);
            EXPECT_NEAR(t.a.Local.y, t.a.Position.y - Centre.y, 1e-3f);
        }
    }
    Ui empty;
    Image& image = empty.AddImage("image", *empty.canvas, Centre, {400, 200});
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(empty.Draw().Indices.empty()) << "an empty fill draws nothing";
}

// The same image is drawn again after each change to its groups, with no frame in between, so each
// draw must pick up the new alpha by itself.
TEST(UiPainter, ColoursCarryTheCanvasGroupsAlpha) {
    Ui ui;
    SceneObject& outer = ui.Panel("outer", *ui.canvas, Centre, {500, 500});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& inner = ui.Panel("inner", outer, Centre, {400, 400});
    auto& inner_group = inner.AddComponent<CanvasGroup>();
    inner_group.SetAlpha(0.5f);
    ui.AddImage("image", inner, Centre, {100, 100}, {1, 1, 1, 0.8f});

    // Both groups count here: 0.5 * 0.5 = 0.25 of the image's 0.8, so 0.2.
    EXPECT_FLOAT_EQ(ui.Draw().Vertices.at(0).Color.a, 0.8f * 0.25f);
    inner_group.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(ui.Draw().Vertices.at(0).Color.a, 0.8f * 0.5f) << "ignores the outer group";
    // The result is 0.4 as before, but for another reason: the disabled inner group no longer
    // shields the image, so the outer group's 0.5 applies in its place.
    inner_group.SetEnabled(false);
    EXPECT_FLOAT_EQ(ui.Draw().Vertices.at(0).Color.a, 0.8f * 0.5f) << "only the outer group";
    outer.SetActive(false);
    EXPECT_TRUE(ui.Draw().Vertices.empty()) << "nothing under an inactive object";
}

// Painting goes from back to front and a raycast returns the frontmost image, so the last colour
// drawn must belong to the image that is hit.
TEST(UiPainter, WhatIsHitFirstIsDrawnLast) {
    Ui ui;
    ui.world.CreateObject("EventSystem").AddComponent<UiEventSystem>();
    SceneObject& popup = ui.world.CreateObject("Popup");
    popup.AddComponent<Canvas>().SetSortingOrder(5);
    // Created in an order unlike the drawing order on purpose: the popup canvas first.
    ui.AddImage("popup", popup, Centre, {50, 50}, {0, 0, 0, 1});
    Image& back = ui.AddImage("back", *ui.canvas, Centre, {400, 400}, {1, 0, 0, 1});
    ui.AddImage("child", back.GetSceneObject(), Centre, {300, 300}, {0, 1, 0, 1});
    ui.AddImage("front", *ui.canvas, Centre, {200, 200}, {0, 0, 1, 1});

    std::vector<Vec4> drawn;
    // Keeps one entry for each run of triangles with the same colour, which leaves the order of
    // the images whatever number of triangles each one needs.
    for (const Triangle& t : Triangles(ui.Draw())) {
        if (drawn.empty() || drawn.back() != t.a.Color) drawn.push_back(t.a.Color);
    }
    // Red parent, its green child, the parent's later sibling in blue, then the black popup, whose
    // canvas has the higher sorting order.
    const std::vector<Vec4> expected = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}};
    EXPECT_EQ(drawn, expected);
    // All four images cover the centre, so only the order can decide which one is hit.
    const UiHit hit = ui.world.FindComponent<UiEventSystem>()->Raycast(Centre);
    ASSERT_NE(hit.Target, nullptr);
    EXPECT_EQ(hit.Target->Color(), drawn.back());
}

TEST(UiPainter, OutlinesRingImagesAndTexts) {
    Ui ui;
    Image& image = ui.AddImage("image", *ui.canvas, Centre, {100, 100}, {1, 1, 1, 1});
    auto& outline = image.GetSceneObject().AddComponent<Outline>();
    outline.SetEffectColor({0, 0, 0, 0.5f});
    outline.SetEffectDistance({4, -4});
    // Set after the outline on purpose of the check below: the image's alpha also scales the
    // outline, so 0.5 * 0.5 gives 0.25.
    image.SetColor({1, 1, 1, 0.5f});

    const auto triangles = Triangles(ui.Draw());
    ASSERT_EQ(triangles.size(), 10u) << "four shifted copies, then the image";
    // The last two triangles are the image itself. The copies have to come earlier in the list, or
    // they would cover it.
    std::vector<Triangle> copies(triangles.begin(), triangles.end() - 2);
    for (const Triangle& t : copies) EXPECT_EQ(t.a.Color, Vec4(0, 0, 0, 0.25f));
    // The image spans x 490..590 and y 910..1010; copies shifted by 4 to both sides widen that to
    // 486..594 and 906..1014.
    ExpectRect(Bounds(copies), {486, 906}, {594, 1014});
    ExpectRect(Bounds({triangles.end() - 2, triangles.end()}), {490, 910}, {590, 1010});

    Ui texts;
    auto& text = texts.Panel("text", *texts.canvas, Centre, {600, 200}).AddComponent<Text>();
    text.SetText("Ab");
    // Copied out as a number before the outline is added. For a text the outline adds no quads of
    // its own here but shows in the glyph vertices, in Shape.y and OutlineColor.
    const float plain_outline = texts.Draw().Vertices.at(0).Shape.y;
    auto& ring = text.GetSceneObject().AddComponent<Outline>();
    ring.SetEffectColor({0, 0, 1, 1});
    ring.SetEffectDistance({3, 3});
    const UiVertex& v = texts.Draw().Vertices.at(0);
    EXPECT_EQ(plain_outline, 0.0f);
    EXPECT_GT(v.Shape.y, 0.0f);
    EXPECT_LT(v.Shape.y, 0.5f) << "stays within the distance field's reach";
    EXPECT_EQ(v.OutlineColor, Vec4(0, 0, 1, 1));
    EXPECT_EQ(v.Shading, static_cast<float>(UiShading::Text));
}

// The glyphs' ink, give or take an atlas pixel: each quad less the distance field's margin.
Rect InkBounds(const UiDrawList& list, const Text& text) {
    const FontAtlas& font = FontAtlas::Baked();
    // The margin is counted in atlas pixels, and UnitsPerPixel() turns it into canvas units at the
    // text's font size. On this screen those are also screen pixels.
    const float margin = (font.Data().Padding + 1.0f) * font.UnitsPerPixel(text.FontSize());
    Rect r = Bounds(Triangles(list));
    return {r.Min + margin, r.Max - margin};
}

TEST(UiPainter, TextGlyphsLieInsideTheirRectAsAligned) {
    // A 700 x 400 rect centred on the screen: x 190..890, y 760..1160.
    const Rect rect{{190, 760}, {890, 1160}};
    const TextAlignment alignments[] = {TextAlignment::UpperLeft, TextAlignment::MiddleCenter,
                                        TextAlignment::LowerRight};
    // Each alignment is tried with one row and with two, since the height of the block of text
    // changes where its rows must start.
    for (const TextAlignment alignment : alignments) {
        for (const char* string : {"WIN", "LEVEL 12\nTAP TO PLAY"}) {
            SCOPED_TRACE(string);
            SCOPED_TRACE(static_cast<int>(alignment));
            Ui ui;
            auto& text = ui.Panel("text", *ui.canvas, Centre, rect.Size()).AddComponent<Text>();
            text.SetText(string);
            text.SetFontSize(60);
            text.SetAlignment(alignment);
            const UiDrawList& list = ui.Draw();
            ASSERT_FALSE(list.Vertices.empty());
            const Rect ink = InkBounds(list, text);
            // Half an atlas pixel, in screen pixels: the ink's edge is known to no better.
            const float slack = 0.5f * FontAtlas::Baked().UnitsPerPixel(text.FontSize());
            EXPECT_GE(ink.Min.x, rect.Min.x - slack);
            EXPECT_GE(ink.Min.y, rect.Min.y - slack);
            EXPECT_LE(ink.Max.x, rect.Max.x + slack);
            EXPECT_LE(ink.Max.y, rect.Max.y + slack);
            // The four gaps between the ink and the rect. An aligned side must have a small gap,
            // and centred text nearly equal gaps on opposite sides.
            const float left = ink.Min.x - rect.Min.x, right = rect.Max.x - ink.Max.x;
            const float below = ink.Min.y - rect.Min.y, above = rect.Max.y - ink.Max.y;
            if (alignment == TextAlignment::UpperLeft) {
                EXPECT_LT(left, 10.0f);
                // The vertical limits grow with the font size, 30 pixels here at size 60, because
                // the ink doesn't fill the whole height of a line.
                EXPECT_LT(above, text.FontSize() * 0.5f);
            } else if (alignment == TextAlignment::LowerRight) {
                EXPECT_LT(right, 10.0f);
                EXPECT_LT(below, text.FontSize() * 0.5f);
            } else {
                EXPECT_NEAR(left, right, 10.0f);
                EXPECT_NEAR(below, above, text.FontSize() * 0.3f);
            }
            const float height = ink.Max.y - ink.Min.y;
            if (std::string_view(string).find('\n') != std::string_view::npos) {
                // Ink taller than one line height proves that the newline started a second row; a
                // single row must stay below it.
                EXPECT_GT(height, text.LineHeight()) << "two rows";
            } else {
                EXPECT_LT(height, text.LineHeight());
            }
            for (const UiVertex& v : list.Vertices) {
                EXPECT_GE(v.Uv.x, 0.0f);
                EXPECT_LE(v.Uv.y, 1.0f);
            }
        }
    }
}

TEST(UiPainter, TextLayoutMeasuresWithTheFontWhileAPainterLives) {
    World world;
    auto& text = world.CreateObject("t").AddComponent<Text>();
    text.SetText("iii\nWWW");
    // Taken before a painter exists, so this is the rough estimate, for which both three-character
    // lines are equally wide.
    const float estimate = text.PreferredWidth();
    {
        UiPainter painter;
        // The text keeps its default font size, which the 40 has to match. In the real font "WWW"
        // is the wider line and so sets the width.
        EXPECT_FLOAT_EQ(text.PreferredWidth(), FontAtlas::Baked().Measure("WWW", 40));
        EXPECT_GT(FontAtlas::Baked().Measure("WWW", 40), FontAtlas::Baked().Measure("iii", 40));
    }
    // The painter was destroyed at the end of the block, and the estimate must be back in use.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), estimate);
}

TEST(UiPainter, AnUnchangedUiGivesTheSameListWithoutAllocating) {
    Ui ui;
    Image& image = ui.AddImage("image", *ui.canvas, Centre, {400, 200});
    image.SetCornerRadius(10);
    auto& text = ui.Panel("text", *ui.canvas, Centre, {400, 200}).AddComponent<Text>();
    text.SetText("0");
    // This frame and the first draw come before the counting, so buffers that are sized once don't
    // show up as allocations.
    ui.world.Frame();
    std::uint64_t revision = ui.Draw().Revision;
    {
        testsupport::AllocationCounter allocations;
        ui.world.Frame();
        EXPECT_EQ(ui.Draw().Revision, revision);
        EXPECT_EQ(allocations.Count(), 0);
    }
    // Setters given the value they already hold must not count as a change, or the list would get
    // a new revision for nothing.
    text.SetText("0");
    image.SetColor(image.Color());
    EXPECT_EQ(ui.Draw().Revision, revision) << "setting the same values changes nothing";

    // Covers text, fill, transform, rect size, screen size and activity, because each of them must
    // be noticed without any call to the painter.
    const std::function<void()> changes[] = {
        [&] { text.SetText("10"); },
        [&] { image.SetFillAmount(0.5f); },
        [&] { image.GetTransform().SetLocalScale(Vec3(2.0f)); },
        [&] {
            image.GetRectTransform()->SetSizeDelta({300, 300});
        },
        [&] { ui.world.GetScreen().Width = 720; },
        [&] { image.GetSceneObject().SetActive(false); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        ui.world.Frame();
        const std::uint64_t now = ui.Draw().Revision;
        // The revision must rise, not merely differ, and it is compared with the one left by the
        // previous change, since the changes add up.
        EXPECT_GT(now, revision);
        revision = now;
    }
}

TEST(UiPainter, TheListPointsAtTheBakedAtlas) {
    Ui ui;
    const FontAtlasImage* atlas = ui.Draw().Atlas;
    ASSERT_NE(atlas, nullptr);
    EXPECT_GT(atlas->Width, 0);
    EXPECT_GT(atlas->Height, 0);
    // The limit is on the number of pixels, 262144, and not on either side: 1024 x 256 would pass
    // as well.
    EXPECT_LE(atlas->Width * atlas->Height, 512 * 512) << "small enough for the web build";
    ASSERT_NE(atlas->Pixels, nullptr);
}

}  // namespace
