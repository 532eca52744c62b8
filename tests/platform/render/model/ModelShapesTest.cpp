/*
 * Builds each primitive into a MeshData through a MeshBuilder and checks the resulting triangles
 * with the shared mesh helpers. The main test runs a table of shapes through the same checks: face
 * normals, closedness, volume and bounds. The other tests pin down what the table cannot show: a
 * mirroring transform, the texture coordinates of a box, the sign of a face normal and the step
 * count of a partial turn. The builder writes into the mesh it was given, so a transform has to be
 * set before the shape is added.
 */
#include "platform/render/model/ModelShapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "MeshCheck.h"

namespace platform {
namespace {

using namespace mesh_check;

// The volume of a regular n-gon prism (what a 12-segment cylinder really is).
float PrismVolume(float radius, float height, int n) {
    // The n-gon is n triangles with two sides of length radius and an angle of 2 Pi / n between
    // them. For radius 1, height 2 and n = 12 that is 0.5 * 12 * sin(30 degrees) * 2 = 6, where a
    // true cylinder would give 6.28; hence the tight tolerances on the prism cases.
    return 0.5f * static_cast<float>(n) * radius * radius *
           std::sin(2.0f * Pi / static_cast<float>(n)) * height;
}

struct ShapeCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    // Zero means that no exact volume is given, and the mesh then only has to come out with a
    // positive one.
    float volume;
    float volume_tolerance;  // relative
    // The corners lo and hi are limits the mesh may not pass. It need not reach them, so a shape
    // that is too small is caught by its volume alone.
    Vec3 lo;
    Vec3 hi;
};

TEST(ModelShapesTest, EveryPrimitiveIsClosedWoundOutwardAndOfItsSize) {
    const std::vector<Vec2> ring_profile{{0.0f, -0.5f}, {1.0f, -0.5f}, {1.0f, 0.5f}, {0.0f, 0.5f}};
    const std::vector<Vec2> square{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const ShapeCase cases[] = {
        {"box",
         [](MeshBuilder& b) {
             ModelShapes::Box(b, {1, 2, 3});
         },
         6.0f,
         1e-5f,
         {-0.5f, -1, -1.5f},
         {0.5f, 1, 1.5f}},
        // The box less what rounding its 12 edges and 8 corners takes off.
        {"roundedBox",
         [](MeshBuilder& b) {
             // Each edge loses 0.25 * (1 - Pi/4) over a straight length of 2 - 2 * 0.5 = 1, and
             // each corner 0.125 * (1 - Pi/6), which leaves about 6.88 of the 8. Three segments
             // only approximate the rounding, so 3% is allowed.
             ModelShapes::RoundedBox(b, {2, 2, 2}, 0.5f, 3);
         },
         8.0f - 12.0f * 0.25f * (1.0f - Pi / 4.0f) - 8.0f * 0.125f * (1.0f - Pi / 6.0f),
         0.03f,
         {-1, -1, -1},
         {1, 1, 1}},
        {"roundedBox of radius 0 is a box",
         [](MeshBuilder& b) {
             ModelShapes::RoundedBox(b, {1, 2, 3}, 0.0f, 2);
         },
         6.0f,
         1e-5f,
         {-0.5f, -1, -1.5f},
         {0.5f, 1, 1.5f}},
        {"cylinder",
         [](MeshBuilder& b) { ModelShapes::Cylinder(b, 1, 1, 2, 12); },
         PrismVolume(1, 2, 12),
         1e-4f,
         {-1, -1, -1},
         {1, 1, 1}},
        {"cone",
         [](MeshBuilder& b) { ModelShapes::Cylinder(b, 1, 0, 3, 12); },
         PrismVolume(1, 3, 12) / 3.0f,
         1e-4f,
         {-1, -1.5f, -1},
         {1, 1.5f, 1}},
        {"sphere",
         [](MeshBuilder& b) { ModelShapes::Sphere(b, 1, 12); },
         4.0f / 3.0f * Pi,
         0.12f,
         {-1, -1, -1},
         {1, 1, 1}},
        {"capsule",
         [](MeshBuilder& b) { ModelShapes::Capsule(b, 0.5f, 3, 12); },
         Pi * 0.25f * 2.0f + 4.0f / 3.0f * Pi * 0.125f,
         0.08f,
         {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f}},
        {"torus",
         [](MeshBuilder& b) { ModelShapes::Torus(b, 2, 0.5f, 16, 8); },
         2.0f * Pi * Pi * 2.0f * 0.25f,
         0.15f,
         {-2.5f, -0.5f, -2.5f},
         {2.5f, 0.5f, 2.5f}},
        {"wedge",
         [](MeshBuilder& b) {
             // Half of the 2 by 1 by 4 box: 8 / 2 = 4.
             ModelShapes::Wedge(b, {2, 1, 4});
         },
         4.0f,
         1e-5f,
         {-1, -0.5f, -2},
         {1, 0.5f, 2}},
        {"lathe",
         [&](MeshBuilder& b) { ModelShapes::Lathe(b, ring_profile, false, 12); },
         PrismVolume(1, 1, 12),
         1e-4f,
         {-1, -0.5f, -1},
         {1, 0.5f, 1}},
        // Half of the 12-step turn: six of its twelve triangular prisms, cut sides closed.
        {"lathe turned halfway",
         [&](MeshBuilder& b) { ModelShapes::Lathe(b, ring_profile, false, 12, Pi); },
         PrismVolume(1, 1, 12) * 0.5f,
         1e-4f,
         {-1, -0.5f, 0},
         {1, 0.5f, 1}},
        // A ring's section closes the cut sides too: a quarter of the torus.
        {"torus profile turned a quarter",
         [&](MeshBuilder& b) {
             // The section is a closed loop away from the axis, so the turned solid is the outer
             // prism less the inner one. With 16 steps the quarter takes 4 of them, and the volume
             // is 0.25 * 12.25, about 3.06.
             const std::vector<Vec2> section{
                 {1.5f, -0.5f}, {2.5f, -0.5f}, {2.5f, 0.5f}, {1.5f, 0.5f}};
             ModelShapes::Lathe(b, section, true, 16, Pi * 0.5f);
         },
         0.25f * (PrismVolume(2.5f, 1, 16) - PrismVolume(1.5f, 1, 16)),
         1e-4f,
         {0, -0.5f, 0},
         {2.5f, 0.5f, 2.5f}},
        {"extrusion along a bent path",
         [&](MeshBuilder& b) {
             // The bend makes the volume depend on how the corner is joined, so only its sign is
             // checked. The bounds leave one unit around the path in y and z, twice the half-width
             // of the square.
             ModelShapes::Extrusion(b, square, {{0, 0, 0}, {0, 0, 2}, {0, 2, 4}}, true);
         },
         0.0f,
         0.0f,
         {-0.5f, -1, -1},
         {0.5f, 3, 5}},
        {"extrusion up the y axis",
         [&](MeshBuilder& b) {
             // The unit square swept over a length of 3 gives the volume 3.
             ModelShapes::Extrusion(b, square, {{0, 0, 0}, {0, 3, 0}}, true);
         },
         3.0f,
         1e-5f,
         {-0.5f, 0, -0.5f},
         {0.5f, 3, 0.5f}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData mesh;
        MeshBuilder builder(mesh);
        c.build(builder);
        // A failed ASSERT leaves the whole test, so the shapes after this one are then not checked
        // at all.
        ASSERT_FALSE(mesh.Empty());
        ExpectFaceNormals(mesh);
        ExpectClosed(mesh);
        const float volume = Volume(mesh);
        if (c.volume > 0.0f) {
            // The tolerance is scaled by the volume: the sphere's 0.12 allows about 0.5 around
            // 4.19.
            EXPECT_NEAR(volume, c.volume, c.volume * c.volume_tolerance);
        } else {
            EXPECT_GT(volume, 0.0f);
        }
        Vec3 lo, hi;
        Bounds(mesh, lo, hi);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(lo[axis], c.lo[axis] - 1e-4f) << "axis " << axis;
            EXPECT_LE(hi[axis], c.hi[axis] + 1e-4f) << "axis " << axis;
        }
    }
}

TEST(ModelShapesTest, AMirroringTransformKeepsTheFacesOutward) {
    MeshData mesh;
    MeshBuilder builder(mesh);
    // The negative x scale gives the matrix a determinant of -2. A mirror reverses the winding of
    // every triangle, so the builder has to turn it back for the faces to look outward. The factor
    // 2 along z doubles the wedge's volume from 4 to 8.
    builder.SetTransform(glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 2.0f)));
    ModelShapes::Wedge(builder, {2, 1, 4});
    ExpectFaceNormals(mesh);
    EXPECT_NEAR(Volume(mesh), 8.0f, 1e-4f);
}

TEST(ModelShapesTest, BoxFacesCarryMetresAlongZAsU) {
    // A belt 4 m long: its top and sides run u along its length; its ends, along x.
    MeshData mesh;
    MeshBuilder builder(mesh);
    builder.SetTransform(glm::translate(Mat4(1.0f), Vec3(10, 0, 0)));
    ModelShapes::Box(builder, {1, 0.2f, 4});
    // Six faces of two triangles with three vertices each; corners are not shared, as the normal
    // and the texture coordinates differ from face to face.
    ASSERT_EQ(mesh.Vertices.size(), 36u);
    for (const MeshVertex& v : mesh.Vertices) {
        // The translation is taken off again because the texture coordinates are expected in the
        // box's own space: moving a box must not shift its texture.
        const Vec3 local = v.Position - Vec3(10, 0, 0);
        // The box's normals lie along the axes, so each component is 0 or 1 in size and 0.5
        // separates the two.
        const bool end = std::fabs(v.Normal.z) > 0.5f;
        const bool top_or_bottom = std::fabs(v.Normal.y) > 0.5f;
        // The corner (0.5, 0.1, 2) expects a different pair on each face it belongs to: (0.5, 0.1)
        // on the end, (2, 0.5) on the top and (2, 0.1) on the side.
        const Vec2 expected = end             ? Vec2(local.x, local.y)
                              : top_or_bottom ? Vec2(local.z, local.x)
                                              : Vec2(local.z, local.y);
        EXPECT_NEAR(v.Uv.x, expected.x, 1e-5f);
        EXPECT_NEAR(v.Uv.y, expected.y, 1e-5f);
    }
    ExpectFaceNormals(mesh);
}

// The plain cross product of the two edges, x by y, points along +z, so the expected normal is its
// opposite.
TEST(ModelShapesTest, OutwardNormalFollowsTheLeftHandedWinding) {
    // Seen from -z (a camera at the origin looks along +z), (0,0)-(1,0)-(0,1) runs
    // counter-clockwise: the triangle faces the camera.
    EXPECT_EQ(MeshBuilder::OutwardNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), Vec3(0, 0, -1));
}

TEST(ModelShapesTest, APartOfATurnTakesItsShareOfTheStepsAndLeavesAnOpenProfileOpen) {
    // A sixth of a 12-step turn is two steps: a ball's gore faceted as the whole ball is.
    const std::vector<Vec2> wall{{1.0f, 0.0f}, {1.0f, 1.0f}};
    // The share of the turn times 12 gives the steps: Pi/3 is a sixth, so 2. Pi * 0.01 comes to
    // 0.06 of a step and still gets one, since a sweep with no steps would have no surface.
    for (const auto& [sweep, quads] : {std::pair{Pi / 3.0f, 2}, {Pi * 0.01f, 1}, {2.0f * Pi, 12}}) {
        SCOPED_TRACE(sweep);
        MeshData mesh;
        MeshBuilder builder(mesh);
        ModelShapes::Lathe(builder, wall, false, 12, sweep);
        // The wall has a single segment, so each step adds one quad of two triangles. Caps on the
        // cut sides would raise the count, which is how the test sees that an open profile stays
        // open.
        EXPECT_EQ(mesh.TriangleCount(), static_cast<std::size_t>(2 * quads));
    }
}

}  // namespace
}  // namespace platform
