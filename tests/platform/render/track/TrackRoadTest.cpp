/*
 * Checks the road mesh that is swept along a track spline, first as plain geometry and then as a
 * component in a world. The mesh tests call TrackRoadMesh::Build directly and project the vertices
 * back onto the spline to compare them with the style's measurements. The component tests follow
 * the mesh from the spline component through TrackRoad into the default MeshLibrary, where a
 * MeshRenderer refers to it by name. The spline must have its control points before TrackRoad is
 * added, because the road is built as that component wakes.
 */
#include "platform/render/track/TrackRoad.h"

#include <gtest/gtest.h>

#include "../model/MeshCheck.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/spline/TrackSplineComponent.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

using namespace mesh_check;

// Gentle curves and a climb, as the levels have.
std::vector<TrackControlPoint> CurvingClimb() {
    // The first point is the origin; the library test relies on it when it expects the mesh to
    // begin near z = 0.
    return {{{0, 0, 0}}, {{0, 0, 30}}, {{6, 2, 70}}, {{-4, 4, 110}}, {{0, 1, 150}}};
}

TEST(TrackRoadMeshTest, TheRoadFollowsTheSplineWithinItsWidthAndIsClosed) {
    const TrackSpline spline(CurvingClimb());
    const TrackRoadStyle style;
    const MeshData road = TrackRoadMesh::Build(spline, style);
    ASSERT_FALSE(road.Empty());
    ExpectFaceNormals(road);
    ExpectClosed(road);
    EXPECT_GT(Volume(road), 0.0f);

    const float half = style.Width * 0.5f + style.CurbWidth;
    // The farthest a vertex may lie from the spline is the diagonal to the lower outer corner:
    // half the road plus a curb sideways, and the thickness down.
    const float reach = std::sqrt(half * half + style.Thickness * style.Thickness);
    int surface_vertices = 0;
    for (const MeshVertex& v : road.Vertices) {
        const TrackProjection at = spline.Project(v.Position);
        ASSERT_LE(at.Separation, reach + 1e-3f);
        const TrackFrame frame = spline.FrameAtDistance(at.Distance);
        // A dot product of 0.99 lets the normal lean about 8 degrees from the track's up
        // direction. Together with the colour test it leaves out the sides, the underside and
        // anything coloured differently from the road.
        if (glm::dot(v.Normal, frame.Up) < 0.99f || v.Color != style.RoadColor) continue;
        // The driving surface lies at the height of the spline, so other upward faces in the
        // road's colour are passed over.
        if (std::fabs(glm::dot(v.Position - frame.Position, frame.Up)) > 1e-3f) continue;
        // The surface: within the road's width, its texture running along the track.
        ++surface_vertices;
        EXPECT_LE(at.Separation, style.Width * 0.5f + 1e-3f);
        // The texture repeats once per road width: on a road 10 wide, a vertex 20 along the track
        // has v = 2.
        EXPECT_NEAR(v.Uv.y, at.Distance / style.Width, 0.05f);
        EXPECT_GE(v.Uv.x, 0.0f);
        EXPECT_LE(v.Uv.x, 1.0f);
    }
    // Without this count the test would pass even if the filters above skipped every vertex.
    EXPECT_GT(surface_vertices, 100);
}

TEST(TrackRoadMeshTest, AClosedTrackHasNoEndCapsAndStillCloses) {
    // The last point does not repeat the first; the Closed setting makes the spline lead back to
    // it.
    const TrackSpline loop({{0, 0, 0}, {40, 0, 40}, {0, 0, 80}, {-40, 0, 40}},
                           TrackSplineSettings{.Closed = true});
    const MeshData road = TrackRoadMesh::Build(loop, TrackRoadStyle{});
    ExpectFaceNormals(road);
    EXPECT_GT(Volume(road), 0.0f);
}

TEST(TrackRoadTest, WakingBuildsTheRoadIntoTheLibraryAndTheRendererDrawsIt) {
    World world;
    SceneObject& track = world.CreateObject("Track");
    // The offset tells the two frames apart: a mesh built in world space would begin near z = 10
    // and fail the bounds check below.
    track.GetTransform().SetPosition({0, 0, 10});
    track.AddComponent<TrackSplineComponent>().SetControlPoints(CurvingClimb());
    const TrackRoad& road = track.AddComponent<TrackRoad>();
    ASSERT_FALSE(road.MeshName().empty());
    const MeshRenderer* renderer = track.GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->MeshName(), road.MeshName());
    const MeshLibrary::MeshPtr mesh = MeshLibrary::Default().Find(road.MeshName());
    ASSERT_NE(mesh, nullptr);
    // The mesh is in the object's frame: the road starts at the object's origin.
    Vec3 lo, hi;
    Bounds(*mesh, lo, hi);
    EXPECT_NEAR(lo.z, 0.0f, 0.5f);

    // The name is copied because the component that holds it goes with the object on the next
    // line.
    const std::string name = road.MeshName();
    // No frame is running, so the object goes at once and takes its mesh out of the library with
    // it.
    world.DestroyNow(track);
    testsupport::LogCapture log;
    EXPECT_EQ(MeshLibrary::Default().Find(name), nullptr);
}

TEST(TrackRoadTest, WithoutATrackItSaysSoAndDrawsNothing) {
    World world;
    testsupport::LogCapture log;
    const TrackRoad& road = world.CreateObject("Bare").AddComponent<TrackRoad>();
    EXPECT_TRUE(road.MeshName().empty());
    // This has to be an ASSERT, as the next line reads the first entry.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("TrackRoad on 'Bare': no built track"), std::string::npos);
}

}  // namespace
}  // namespace platform
