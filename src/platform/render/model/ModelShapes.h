#pragma once
// The primitives models are built from, each centred on its own origin (a lathe and an
// extrusion: where their profile and path put them) and added to a MeshBuilder with its colour
// and transform. Round shapes take a segment count: 12 around looks round at phone size and
// keeps a model at a few hundred triangles.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/model/MeshBuilder.h"

namespace platform {

class ModelShapes {
public:
    static constexpr int DefaultSegments = 12;
    static constexpr int MinSegments = 3;
    static constexpr int MaxSegments = 64;

    // Its faces carry texture coordinates in metres (BoxFaceUv), so a texture scrolled along u
    // runs the length of a box laid along z: a conveyor belt.
    static void Box(MeshBuilder& out, const Vec3& size);
    // u along z (along x on the two faces across z), v along the face's other axis.
    static Vec2 BoxFaceUv(const Vec3& corner, int fixed_axis);
    // A box whose edges and corners are rounded with `radius` (at most half the smallest side),
    // `segments` steps per quarter circle.
    static void RoundedBox(MeshBuilder& out, const Vec3& size, float radius, int segments);
    // Along y; `top_radius` 0 makes a cone.
    static void Cylinder(MeshBuilder& out, float radius, float top_radius, float height,
                         int segments);
    static void Sphere(MeshBuilder& out, float radius, int segments);
    // Along y; `height` is the whole length, ends included (at least 2 * radius).
    static void Capsule(MeshBuilder& out, float radius, float height, int segments);
    // Around y in the x-z plane: `radius` to the middle of the tube.
    static void Torus(MeshBuilder& out, float radius, float tube_radius, int segments,
                      int tube_segments);
    // A ramp: the bottom and the back (+z) are full, the slope climbs from the front bottom edge
    // to the back top edge.
    static void Wedge(MeshBuilder& out, const Vec3& size);
    // The profile (x = distance from the y axis, y = height) turned about y. It runs
    // counter-clockwise around the solid's half section (from the bottom up on the outside);
    // points on the axis close the ends. `closed` joins its last point to the first (a ring).
    // A `sweep` (radians) short of a whole turn goes from +x towards +z, taking its share of the
    // `segments` of a whole turn; its cut sides are closed with the profile (convex then) when
    // the profile is a ring or starts and ends on the axis: a gore of a ball, a slice of a cake.
    static void Lathe(MeshBuilder& out, const std::vector<Vec2>& profile, bool closed, int segments,
                      float sweep = 2.0f * Pi);
    // The cross-section (x right, y up, counter-clockwise, convex when capped) swept along a
    // path of points; `capped` closes both ends.
    static void Extrusion(MeshBuilder& out, const std::vector<Vec2>& section,
                          const std::vector<Vec3>& path, bool capped);

private:
    // The quads (rows[i][j], rows[i][j + 1], rows[i + 1][j + 1], rows[i + 1][j]): rows follow
    // a lathe's profile (or an extrusion's section), columns go round (or along the path).
    static void Grid(MeshBuilder& out, const std::vector<std::vector<Vec3>>& rows, bool wrap_rows,
                     bool wrap_columns);
};

}  // namespace platform
