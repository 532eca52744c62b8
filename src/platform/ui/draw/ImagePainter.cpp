/*
 * Picks one way to draw an image: a named sprite shape first, then a fan for a partial radial
 * fill, else a quad cut to the filled part. BarPart and RadialFan work out geometry in the rect's
 * own units and leave placement on the screen to the writer. Both pass the whole rect along with
 * each rounded piece, so the corners belong to the image and not to the piece.
 */
#include "platform/ui/draw/ImagePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/draw/SpriteShapes.h"
#include "platform/ui/draw/UiDrawWriter.h"

namespace platform {

namespace {

constexpr float Tau = 6.28318530718f;

// Where the ray from the rect's centre at `angle` (radians, 0 = right, counter-clockwise)
// leaves the rect.
Vec2 RimPoint(const Rect& rect, float angle) {
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 dir(std::cos(angle), std::sin(angle));
    // A ray nearly parallel to an axis does not reach that axis's side; infinity lets the other
    // side win the min and avoids a division by zero.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : INFINITY;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : INFINITY;
    return rect.Center() + dir * std::min(tx, ty);
}

}  // namespace

void ImagePainter::Paint(UiDrawWriter& writer, const Image& image, const Rect& rect,
                         const Vec4& color) {
    if (rect.Width() <= 0.0f || rect.Height() <= 0.0f) return;
    const bool filled = image.Type() == ImageType::Filled;
    if (filled && image.FillAmount() <= 0.0f) return;
    if (!image.Sprite().empty() && SpriteShapes::Paint(writer, image.Sprite(), rect, color)) return;
    if (filled && image.Method() == FillMethod::Radial360 && image.FillAmount() < 1.0f) {
        RadialFan(writer, image, rect, color);
        return;
    }
    const Rect area = filled ? BarPart(image, rect) : rect;
    if (image.CornerRadius() > 0.0f) {
        // Rounding follows the whole rect, so a half-filled bar keeps its round end and is cut
        // straight where the fill stops.
        writer.RoundedQuad(area, rect, image.CornerRadius(), color);
    } else {
        writer.PlainQuad(area, color);
    }
}

Rect ImagePainter::BarPart(const Image& image, const Rect& rect) {
    const int axis = image.Method() == FillMethod::Vertical ? 1 : 0;
    // Paint sends partial radial fills to RadialFan, so a radial image here is full and keeps its
    // whole rect.
    if (image.Method() == FillMethod::Radial360) return rect;
    Rect part = rect;
    // A rect 200 wide at 0.25 gives 50: origin 1 keeps the 50 at the maximum end, other origins
    // the 50 at the minimum end.
    const float length = rect.Size()[axis] * image.FillAmount();
    if (image.FillOrigin() == 1) {
        part.Min[axis] = rect.Max[axis] - length;
    } else {
        part.Max[axis] = rect.Min[axis] + length;
    }
    return part;
}

// Origin 0 starts at the top, 1 at the bottom; the rim is split at the rect's corners, so each
// triangle's outer edge lies on one side of the rect.
void ImagePainter::RadialFan(UiDrawWriter& writer, const Image& image, const Rect& rect,
                             const Vec4& color) {
    const float start = image.FillOrigin() == 1 ? -0.25f * Tau : 0.25f * Tau;
    const float direction = image.FillClockwise() ? -1.0f : 1.0f;
    const float sweep = image.FillAmount() * Tau;
    const Vec2 half = rect.Size() * 0.5f;
    const float corner = std::atan2(half.y, half.x);
    const float corners[4] = {corner, 0.5f * Tau - corner, 0.5f * Tau + corner, Tau - corner};
    // Angles swept so far, measured from `start` in the sweep's direction.
    float cuts[5];
    int count = 0;
    for (float c : corners) {
        // fmod keeps the sign of its input, and the difference can fall below -Tau, so two turns
        // are added first. For a square filled clockwise from the top to 0.5, the corners lie at
        // 1/8, 3/8, 5/8 and 7/8 of a turn; the first two are inside the sweep, so the cuts are
        // 1/8, 3/8 and 1/2 and the fan has three triangles.
        const float along = std::fmod((c - start) * direction + 2.0f * Tau, Tau);
        if (!(along > 0.0f && along < sweep)) continue;
        int at = count++;  // kept in order as they come
        for (; at > 0 && cuts[at - 1] > along; --at) cuts[at] = cuts[at - 1];
        cuts[at] = along;
    }
    // The sweep's end closes the last triangle; with at most four corners before it, the five
    // slots suffice.
    cuts[count++] = sweep;
    const Vec2 centre = rect.Center();
    const bool rounded = image.CornerRadius() > 0.0f;
    float from = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vec2 a = RimPoint(rect, start + direction * from);
        const Vec2 b = RimPoint(rect, start + direction * cuts[i]);
        if (rounded) {
            writer.RoundedTriangle(centre, a, b, rect, image.CornerRadius(), color);
        } else {
            writer.PlainTriangle(centre, a, b, color);
        }
        from = cuts[i];
    }
}

}  // namespace platform
