#include "platform/render/track/TrackRoadMesh.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/render/model/MeshBuilder.h"

namespace platform {

namespace {
enum class Paint { Road, Line, Curb, Side };

// One edge of the cross-section (x across to the right, y up), which runs counter-clockwise
// around the road seen along the track, so that each edge swept along gives outward quads.
struct Edge {
    Vec2 From;
    Vec2 To;
    Paint Kind;
};

// The sides are split at the surface's height, where the end caps' pieces meet, so that every
// edge of a cap is an edge of the sides too (no cracks).
std::array<Edge, 12> CrossSection(const TrackRoadStyle& s) {
    const float w = s.Width * 0.5f;
    const float o = w + s.CurbWidth;
    const float h = s.CurbHeight;
    const float t = -s.Thickness;
    const float l = s.LineWidth * 0.5f;
    return {{{{-o, t}, {o, t}, Paint::Side},
             {{o, t}, {o, 0.0f}, Paint::Side},
             {{o, 0.0f}, {o, h}, Paint::Side},
             {{o, h}, {w, h}, Paint::Curb},
             {{w, h}, {w, 0.0f}, Paint::Curb},
             {{w, 0.0f}, {l, 0.0f}, Paint::Road},
             {{l, 0.0f}, {-l, 0.0f}, Paint::Line},
             {{-l, 0.0f}, {-w, 0.0f}, Paint::Road},
             {{-w, 0.0f}, {-w, h}, Paint::Curb},
             {{-w, h}, {-o, h}, Paint::Curb},
             {{-o, h}, {-o, 0.0f}, Paint::Side},
             {{-o, 0.0f}, {-o, t}, Paint::Side}}};
}

// The section as convex pieces, counter-clockwise, for the end caps: the slab (with every
// point of the surface on its top edge) and the two curbs.
std::array<std::vector<Vec2>, 3> CapPieces(const TrackRoadStyle& s) {
    const float w = s.Width * 0.5f;
    const float o = w + s.CurbWidth;
    const float h = s.CurbHeight;
    const float t = -s.Thickness;
    const float l = s.LineWidth * 0.5f;
    return {{{{-o, t}, {o, t}, {o, 0.0f}, {w, 0.0f}, {l, 0.0f}, {-l, 0.0f}, {-w, 0.0f}, {-o, 0.0f}},
             {{w, 0.0f}, {o, 0.0f}, {o, h}, {w, h}},
             {{-o, 0.0f}, {-w, 0.0f}, {-w, h}, {-o, h}}}};
}

Vec3 At(const TrackFrame& f, const Vec2& p) { return f.Position + p.x * f.Right + p.y * f.Up; }

Vec4 ColorOf(Paint paint, float distance, const TrackRoadStyle& s) {
    const bool odd = static_cast<long>(std::floor(distance / s.StripeMeter)) % 2 != 0;
    switch (paint) {
        case Paint::Road:
            return s.RoadColor;
        case Paint::Line:
            return odd ? s.RoadColor : s.LineColor;
        case Paint::Curb:
            return odd ? s.CurbAltColor : s.CurbColor;
        case Paint::Side:
            return s.SideColor;
    }
    return s.RoadColor;
}

void AddCap(MeshBuilder& out, const TrackFrame& frame, const TrackRoadStyle& style, bool start) {
    out.SetColor(style.SideColor);
    for (const std::vector<Vec2>& piece : CapPieces(style)) {
        // Seen from behind the start the section is counter-clockwise; from beyond the end, not.
        for (std::size_t i = 1; i + 1 < piece.size(); ++i) {
            const Vec3 a = At(frame, piece[0]), b = At(frame, piece[i]),
                       c = At(frame, piece[i + 1]);
            if (start) {
                out.AddTriangle(a, b, c);
            } else {
                out.AddTriangle(a, c, b);
            }
        }
    }
}
}  // namespace

MeshData TrackRoadMesh::Build(const TrackSpline& spline, const TrackRoadStyle& style,
                              const Mat4& world_to_local) {
    MeshData mesh;
    if (!spline.IsInitialised() || spline.Length() <= 0.0f) return mesh;
    MeshBuilder out(mesh);
    out.SetTransform(world_to_local);
    const auto section = CrossSection(style);
    const int steps = std::max(1, static_cast<int>(std::ceil(spline.Length() / style.StepMeter)));
    const float half_width = style.Width * 0.5f;
    TrackFrame previous = spline.FrameAtDistance(0.0f);
    float previous_distance = 0.0f;
    for (int k = 1; k <= steps; ++k) {
        const float distance = spline.Length() * static_cast<float>(k) / static_cast<float>(steps);
        const TrackFrame frame = spline.FrameAtDistance(distance);
        const float v0 = previous_distance / style.Width;
        const float v1 = distance / style.Width;
        for (const Edge& edge : section) {
            out.SetColor(ColorOf(edge.Kind, previous_distance, style));
            const bool surface = edge.Kind == Paint::Road || edge.Kind == Paint::Line;
            const float u0 = surface ? (edge.From.x + half_width) / style.Width : 0.0f;
            const float u1 = surface ? (edge.To.x + half_width) / style.Width : 0.0f;
            out.AddQuad(At(previous, edge.From), At(frame, edge.From), At(frame, edge.To),
                        At(previous, edge.To), {u0, v0}, {u0, v1}, {u1, v1}, {u1, v0});
        }
        previous = frame;
        previous_distance = distance;
    }
    if (!spline.IsClosed()) {
        AddCap(out, spline.FrameAtDistance(0.0f), style, true);
        AddCap(out, spline.FrameAtDistance(spline.Length()), style, false);
    }
    return mesh;
}

}  // namespace platform
