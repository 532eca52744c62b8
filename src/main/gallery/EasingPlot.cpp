/*
 * Draws a curve as a chain of short rounded strokes and moves a dot along it. Build makes the
 * cell, label, guides, curve and dot once; after that Update only repositions the dot. Guides,
 * curve and dot all go through PlotPoint, so they share one scale and stay aligned.
 */
#include "main/gallery/EasingPlot.h"

#include <cmath>

#include "main/gallery/GalleryLabel.h"
#include "platform/core/Clock.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using platform::RectTransform;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {

// The curve is sampled every 1/40 = 0.025 of t; more segments are smoother but add an object each
// per plot.
constexpr int Segments = 40;
constexpr float LineWidth = 7.0f;
const Vec4 CurveColor{1.0f, 0.84f, 0.3f, 1.0f};
const Vec4 GuideColor{1.0f, 1.0f, 1.0f, 0.35f};

// A rect of `size` centred on `centre` of its parent's bottom-left corner.
RectTransform& PlaceAt(SceneObject& object, const Vec2& centre, const Vec2& size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(Vec2(0.0f));
    rect.SetAnchorMax(Vec2(0.0f));
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return rect;
}

platform::Image& Paint(SceneObject& object, const Vec4& color, float corner_radius) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetColor(color);
    image.SetCornerRadius(corner_radius);
    image.SetRaycastTarget(false);
    return image;
}

// A straight stroke from `a` to `b`, with round ends.
void Stroke(platform::World& world, SceneObject& plot, const Vec2& a, const Vec2& b,
            const Vec4& color) {
    SceneObject& segment = world.CreateObject("Segment", &plot);
    const Vec2 d = b - a;
    // Half a line width is added beyond each end, so the round caps centre on `a` and `b` and
    // neighbouring strokes overlap at the joints without a gap.
    PlaceAt(segment, (a + b) * 0.5f, Vec2(glm::length(d) + LineWidth, LineWidth));
    segment.GetTransform().SetLocalEulerAngles(
        Vec3(0.0f, 0.0f, glm::degrees(std::atan2(d.y, d.x))));
    Paint(segment, color, LineWidth * 0.5f);
}

}  // namespace

Vec2 EasingPlot::PlotPoint(float t, float value) {
    // Shifts the lowest value to the bottom edge: f = 0 lands at 0.45 / 1.9 * 190 = 45 and f = 1
    // at 1.45 / 1.9 * 190 = 145, leaving 45 units on either side for overshoots.
    const float v = (value - LowestValue) / (HighestValue - LowestValue);
    return Vec2(t * PlotSize.x, v * PlotSize.y);
}

SceneObject& EasingPlot::Build(platform::World& world, SceneObject& parent, const std::string& name,
                               EasingFunction curve, const Vec2& anchor) {
    SceneObject& cell = world.CreateObject(name, &parent);
    auto& cell_rect = cell.AddComponent<RectTransform>();
    cell_rect.SetAnchorMin(anchor);
    cell_rect.SetAnchorMax(anchor);
    cell_rect.SetSizeDelta(CellSize);
    Paint(cell, Vec4(0.05f, 0.1f, 0.2f, 0.45f), 24.0f);
    GalleryLabel::Add(world, cell, name, Vec2(0.5f, 0.86f), 38, Vec2(CellSize.x, 56.0f));

    SceneObject& plot = world.CreateObject("Plot", &cell);
    // The plot spans heights 18 to 208 of the 290 high cell, which keeps it below the label, whose
    // box starts near 221.
    PlaceAt(plot, Vec2(CellSize.x * 0.5f, 18.0f + PlotSize.y * 0.5f), PlotSize);
    for (const float guide : {0.0f, 1.0f}) {
        Stroke(world, plot, PlotPoint(0.0f, guide), PlotPoint(1.0f, guide), GuideColor);
    }
    // `curve` is called while building, so it must not be null here, although Update tolerates a
    // null Curve.
    Vec2 from = PlotPoint(0.0f, curve(0.0f));
    for (int i = 1; i <= Segments; ++i) {
        const float t = static_cast<float>(i) / Segments;
        const Vec2 to = PlotPoint(t, curve(t));
        Stroke(world, plot, from, to, CurveColor);
        from = to;
    }
    SceneObject& dot = world.CreateObject("Dot", &plot);
    // A corner radius of half the side makes the square a disc.
    auto& dot_rect = PlaceAt(dot, PlotPoint(0.0f, curve(0.0f)), Vec2(30.0f));
    Paint(dot, Vec4(1.0f), 15.0f);

    auto& plotter = cell.AddComponent<EasingPlot>();
    plotter.Curve = curve;
    plotter.Dot = &dot_rect;
    return cell;
}

void EasingPlot::Update() {
    RectTransform* dot = Dot.Get();
    if (!dot || !Curve) return;
    // The clamp makes the rest at the end: 1.2 s into a period gives t = 0.8, while 1.75 s gives
    // 1.17, held at 1 until the period starts over.
    const float t = platform::Clamp01(std::fmod(Time().TimeSinceStart(), PeriodSec) / RunSec);
    dot->SetAnchoredPosition(PlotPoint(t, Curve(t)));
}
