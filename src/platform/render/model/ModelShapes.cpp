/*
 * Builds the primitives as faces in a MeshBuilder, the round ones about the y axis. Cylinder,
 * Sphere, Capsule and Torus only draw a profile of (distance from the axis, height) points, which
 * Lathe turns into rings; Lathe, Extrusion and RoundedBox lay their points out in rows for Grid to
 * join with quads. The order of points and rows decides which way those quads face, so profiles
 * run from the bottom up along the outside. Many flat faces are instead given a point inside the
 * solid to face away from.
 */
#include "platform/render/model/ModelShapes.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
Vec3 Half(const Vec3& size) { return size * 0.5f; }

// The eight corners of a box, bit 0 = +x, bit 1 = +y, bit 2 = +z.
Vec3 Corner(const Vec3& half, int bits) {
    return Vec3((bits & 1) ? half.x : -half.x, (bits & 2) ? half.y : -half.y,
                (bits & 4) ? half.z : -half.z);
}

// sin(pi) is not quite 0 in floats: the poles of round shapes would not meet, leaving pinholes.
float SnapToAxis(float distance, float scale) {
    // The limit grows with the shape, so that the real radii of a very small shape are not taken
    // for 0.
    return std::fabs(distance) <= 1e-6f * scale ? 0.0f : distance;
}

float Angle(int step, int steps, float span) {
    return span * static_cast<float>(step) / static_cast<float>(steps);
}

// A part of a turn takes its share of the steps a whole turn of `segments` would take, so that
// the pieces of a ball are faceted as a whole ball is.
int PartialTurnSteps(int segments, float sweep) {
    // With 16 segments a quarter turn takes 4 steps. A very thin slice would round to 0, and Angle
    // divides by the steps, hence at least 1.
    return std::max(
        1, static_cast<int>(std::lround(static_cast<float>(segments) * sweep / (2.0f * Pi))));
}

// Frames along a polyline, carried from point to point without twisting: right, up.
struct PathFrame {
    Vec3 Right;
    Vec3 Up;
};

std::vector<PathFrame> PathFrames(const std::vector<Vec3>& path) {
    std::vector<PathFrame> frames;
    const std::size_t n = path.size();
    Vec3 up = WorldUp;
    for (std::size_t k = 0; k < n; ++k) {
        // A middle point looks from its previous to its next neighbour, so the section is tilted
        // halfway into the bend; the two ends have only one neighbour to go by.
        const Vec3 ahead = path[std::min(k + 1, n - 1)] - path[k > 0 ? k - 1 : 0];
        const Vec3 tangent = glm::length(ahead) > 0.0f ? glm::normalize(ahead) : WorldForward;
        // A path that starts within about 8 degrees of vertical leaves too little of WorldUp
        // across it to give a direction, so another one is taken to start with.
        if (k == 0 && std::fabs(glm::dot(tangent, up)) > 0.99f) up = -WorldForward;
        // Takes the part along the path out of the previous point's `up`, instead of starting from
        // WorldUp again. This is what keeps the section from twisting.
        up = glm::normalize(up - glm::dot(up, tangent) * tangent);
        frames.push_back({glm::cross(up, tangent), up});
    }
    return frames;
}
}  // namespace

// Joins neighbouring rows with quads. There must be at least one row, and the rows must be equally
// long. Wrapping also joins the last row or column to the first: 3 rows of 8 points with only the
// columns wrapped give 2 * 8 = 16 quads.
void ModelShapes::Grid(MeshBuilder& out, const std::vector<std::vector<Vec3>>& rows, bool wrap_rows,
                       bool wrap_columns) {
    const std::size_t row_count = rows.size();
    const std::size_t row_steps = wrap_rows ? row_count : row_count - 1;
    for (std::size_t i = 0; i < row_steps; ++i) {
        const std::vector<Vec3>& row = rows[i];
        const std::vector<Vec3>& next = rows[(i + 1) % row_count];
        const std::size_t columns = row.size();
        const std::size_t column_steps = wrap_columns ? columns : columns - 1;
        for (std::size_t j = 0; j < column_steps; ++j) {
            const std::size_t j1 = (j + 1) % columns;
            out.AddQuad(row[j], row[j1], next[j1], next[j]);
        }
    }
}

void ModelShapes::Box(MeshBuilder& out, const Vec3& size) {
    const Vec3 half = Half(size);
    // Each face: the axis bit it holds fixed and its value.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            // `a` and `b` are the bits of the two axes that vary over the face. Going 0, a, a|b, b
            // changes one bit at a time, so the corners follow the edge: the +x face takes the
            // corners 1, 3, 7, 5.
            const int a = 1 << ((axis + 1) % 3);
            const int b = 1 << ((axis + 2) % 3);
            const int fixed = side ? (1 << axis) : 0;
            Vec3 p[4];
            Vec2 uv[4];
            int k = 0;
            for (int bits : {0, a, a | b, b}) {
                p[k] = Corner(half, bits | fixed);
                uv[k] = BoxFaceUv(p[k], axis);
                ++k;
            }
            Vec3 outward(0.0f);
            outward[axis] = side ? 1.0f : -1.0f;
            // The same walk turns opposite ways on the two sides of an axis, so the normal is
            // tested and the order reversed where it points inward, the texture coordinates along
            // with it.
            if (glm::dot(MeshBuilder::OutwardNormal(p[0], p[1], p[2]), outward) > 0.0f) {
                out.AddQuad(p[0], p[1], p[2], p[3], uv[0], uv[1], uv[2], uv[3]);
            } else {
                out.AddQuad(p[0], p[3], p[2], p[1], uv[0], uv[3], uv[2], uv[1]);
            }
        }
    }
}

Vec2 ModelShapes::BoxFaceUv(const Vec3& corner, int fixed_axis) {
    // Texture coordinates are lengths in the model's own units, not 0 to 1, so a larger box
    // repeats a pattern instead of stretching it.
    if (fixed_axis == 2) return {corner.x, corner.y};
    return {corner.z, fixed_axis == 0 ? corner.y : corner.x};
}

void ModelShapes::RoundedBox(MeshBuilder& out, const Vec3& size, float radius, int segments) {
    // A sphere cut into octants and pushed out to the box's corners: the seams between octants
    // stretch into the flat faces.
    const Vec3 inner = Half(size) - Vec3(radius);
    // `inner` is where the corner balls have their centres: a size of [2, 1, 1] with a radius of
    // 0.25 gives [0.75, 0.25, 0.25]. Both hemispheres have their own equator row and neighbouring
    // quadrants their own edge points, at the same angle but with different offsets; the quads
    // between these are the flat sides. With 3 segments that makes 8 rows of 16 points.
    std::vector<std::vector<Vec3>> rows;
    for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
        const float y_offset = hemisphere ? inner.y : -inner.y;
        for (int k = 0; k <= segments; ++k) {
            const float phi =
                Pi * 0.5f * static_cast<float>(hemisphere) + Angle(k, segments, Pi * 0.5f);
            const float ring = SnapToAxis(radius * std::sin(phi), radius);
            std::vector<Vec3> row;
            for (int quadrant = 0; quadrant < 4; ++quadrant) {
                // The signs are taken at the quadrant's middle, 45 degrees for the first, because
                // at its edges a sine or cosine is about 0 and its sign says nothing.
                const float middle = Pi * 0.5f * static_cast<float>(quadrant) + Pi * 0.25f;
                const float x_offset = std::cos(middle) > 0.0f ? inner.x : -inner.x;
                const float z_offset = std::sin(middle) > 0.0f ? inner.z : -inner.z;
                for (int s = 0; s <= segments; ++s) {
                    const float theta =
                        Pi * 0.5f * static_cast<float>(quadrant) + Angle(s, segments, Pi * 0.5f);
                    row.emplace_back(x_offset + ring * std::cos(theta),
                                     y_offset - radius * std::cos(phi),
                                     z_offset + ring * std::sin(theta));
                }
            }
            rows.push_back(std::move(row));
        }
    }
    Grid(out, rows, false, true);
    // At the poles the ring is 0, so the first and last rows shrink to the four corners of a
    // rectangle, which Grid leaves open. These two faces fill them.
    const Vec3 half = Half(size);
    for (float y : {-half.y, half.y}) {
        out.AddConvexFace({Vec3(inner.x, y, inner.z), Vec3(-inner.x, y, inner.z),
                           Vec3(-inner.x, y, -inner.z), Vec3(inner.x, y, -inner.z)},
                          Vec3(0.0f));
    }
}

void ModelShapes::Cylinder(MeshBuilder& out, float radius, float top_radius, float height,
                           int segments) {
    const float h = height * 0.5f;
    // Starting on the axis makes the first strip the bottom disc. The top needs its disc only when
    // it has a radius, as a cone's last ring is already its tip.
    std::vector<Vec2> profile{{0.0f, -h}, {radius, -h}, {top_radius, h}};
    if (top_radius > 0.0f) profile.emplace_back(0.0f, h);
    Lathe(out, profile, false, segments);
}

void ModelShapes::Sphere(MeshBuilder& out, float radius, int segments) {
    // Pole to pole is half a turn and takes half the segments: 16 give 8 rings. With fewer than 2
    // there would be no ring between the poles.
    const int rings = std::max(2, segments / 2);
    std::vector<Vec2> profile;
    for (int k = 0; k <= rings; ++k) {
        const float phi = Angle(k, rings, Pi);
        profile.emplace_back(radius * std::sin(phi), -radius * std::cos(phi));
    }
    Lathe(out, profile, false, segments);
}

void ModelShapes::Capsule(MeshBuilder& out, float radius, float height, int segments) {
    const int rings = std::max(1, segments / 4);
    // Half the length between the cap centres: a height of 2 with a radius of 0.5 puts them at y
    // -0.5 and 0.5. The straight side is the strip between the last point of the lower cap and the
    // first of the upper one.
    const float straight = std::max(0.0f, height * 0.5f - radius);
    std::vector<Vec2> profile;
    for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
        const float centre = hemisphere ? straight : -straight;
        for (int k = 0; k <= rings; ++k) {
            const float phi =
                Pi * 0.5f * static_cast<float>(hemisphere) + Angle(k, rings, Pi * 0.5f);
            profile.emplace_back(radius * std::sin(phi), centre - radius * std::cos(phi));
        }
    }
    Lathe(out, profile, false, segments);
}

void ModelShapes::Torus(MeshBuilder& out, float radius, float tube_radius, int segments,
                        int tube_segments) {
    std::vector<Vec2> profile;
    // Stops before the full circle, since the closed profile has Grid join the last point to the
    // first.
    for (int k = 0; k < tube_segments; ++k) {
        const float alpha = Angle(k, tube_segments, 2.0f * Pi);
        profile.emplace_back(radius + tube_radius * std::cos(alpha), tube_radius * std::sin(alpha));
    }
    Lathe(out, profile, true, segments);
}

void ModelShapes::Wedge(MeshBuilder& out, const Vec3& size) {
    const Vec3 h = Half(size);
    const Vec3 front_left(-h.x, -h.y, -h.z), front_right(h.x, -h.y, -h.z);
    const Vec3 back_left(-h.x, -h.y, h.z), back_right(h.x, -h.y, h.z);
    const Vec3 top_left(-h.x, h.y, h.z), top_right(h.x, h.y, h.z);
    // The origin would not do here, as it lies on the slope itself and so cannot tell which side
    // of it is inside.
    const Vec3 inside(0.0f, -h.y / 3.0f, h.z / 3.0f);  // the centroid of the triangular section
    out.AddConvexFace({front_left, front_right, back_right, back_left}, inside);
    out.AddConvexFace({back_left, back_right, top_right, top_left}, inside);
    out.AddConvexFace({front_left, front_right, top_right, top_left}, inside);
    out.AddConvexFace({front_left, back_left, top_left}, inside);
    out.AddConvexFace({front_right, back_right, top_right}, inside);
}

void ModelShapes::Lathe(MeshBuilder& out, const std::vector<Vec2>& profile, bool closed,
                        int segments, float sweep) {
    const bool whole_turn = sweep >= 2.0f * Pi;
    // A whole turn has as many columns as steps and wraps round; a part of one needs a column more
    // for its far edge. Half a turn of 16 segments takes 8 steps and 9 columns.
    const int steps = whole_turn ? segments : PartialTurnSteps(segments, sweep);
    float scale = 0.0f;
    for (const Vec2& point : profile) scale = std::max(scale, std::fabs(point.x));
    std::vector<std::vector<Vec3>> rows;
    for (const Vec2& point : profile) {
        const float r = SnapToAxis(point.x, scale);
        std::vector<Vec3> row;
        for (int s = 0; s < (whole_turn ? steps : steps + 1); ++s) {
            const float theta = whole_turn ? Angle(s, steps, 2.0f * Pi) : Angle(s, steps, sweep);
            row.emplace_back(r * std::cos(theta), point.y, r * std::sin(theta));
        }
        rows.push_back(std::move(row));
    }
    Grid(out, rows, closed, whole_turn);
    // Only a closed profile, or one with both ends on the axis, encloses an area to fill at the
    // cuts. Another one makes an open sheet.
    const bool ends_on_axis = profile.front().x == 0.0f && profile.back().x == 0.0f;
    if (whole_turn || !(closed || ends_on_axis)) return;
    // The cut sides: the profile's polygon where the turn starts and where it stops, told
    // outward by a point halfway round.
    Vec2 centroid(0.0f);
    for (const Vec2& point : profile) centroid += point;
    centroid /= static_cast<float>(profile.size());
    // Less than a whole turn halves to less than 180 degrees, which keeps this point on the
    // solid's side of both cuts.
    const float half = sweep * 0.5f;
    const Vec3 inside(centroid.x * std::cos(half), centroid.y, centroid.x * std::sin(half));
    for (int side : {0, steps}) {
        std::vector<Vec3> face;
        for (const std::vector<Vec3>& row : rows)
            face.push_back(row[static_cast<std::size_t>(side)]);
        out.AddConvexFace(face, inside);
    }
}

void ModelShapes::Extrusion(MeshBuilder& out, const std::vector<Vec2>& section,
                            const std::vector<Vec3>& path, bool capped) {
    const std::vector<PathFrame> frames = PathFrames(path);
    std::vector<std::vector<Vec3>> rows;
    // A row follows one section point along the whole path, so it is the rows that wrap, to close
    // the section, while the columns end with the path.
    for (const Vec2& s : section) {
        std::vector<Vec3> row;
        for (std::size_t k = 0; k < path.size(); ++k) {
            row.push_back(path[k] + s.x * frames[k].Right + s.y * frames[k].Up);
        }
        rows.push_back(std::move(row));
    }
    Grid(out, rows, true, false);
    if (!capped) return;
    const std::size_t last = path.size() - 1;
    // Both caps are fans from the section's first point, two triangles each for four points. The
    // far one swaps its last two corners, so that it faces the other way.
    for (std::size_t i = 1; i + 1 < section.size(); ++i) {
        out.AddTriangle(rows[0][0], rows[i][0], rows[i + 1][0]);
        out.AddTriangle(rows[0][last], rows[i + 1][last], rows[i][last]);
    }
}

}  // namespace platform
