/*
 * Pins down how a camera maps world points to viewport and screen points and back, how its
 * matrices and pointer rays agree with those mappings, and which camera counts as the main one.
 * Each test builds its own World and puts cameras into it through AddCamera. A table of
 * hand-computed screen points fixes the absolute values; the later tests then check that the
 * conversions, matrices and rays agree with one another. In a screen point x and y are pixels from
 * the bottom-left and z is the distance along the view direction.
 */
#include "platform/camera/Camera.h"

#include <gtest/gtest.h>

#include "support/ExpectNear.h"

#include "platform/scene/World.h"

using namespace platform;

namespace {

using testsupport::ExpectNear;

// Every call makes a new object called "cam", so tests tell cameras apart by the returned
// reference. The camera belongs to an object in `world`, so the reference must not be used after
// that world is gone.
Camera& AddCamera(World& world, const Vec3& position, const Vec3& euler_deg) {
    SceneObject& o = world.CreateObject("cam");
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetEulerAngles(euler_deg);
    return o.AddComponent<Camera>();
}

TEST(Camera, ProjectsKnownPointsToTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        float fov_deg;
        bool orthographic;
        float ortho_size;
        Vec3 world;
        Vec3 screen;
    };
    // With a 60 degree vertical field of view the half height at depth 10 is 10 * tan(30), about
    // 5.77, so a point that high lands exactly on the top edge.
    const float tan30 = std::tan(30.0f * Deg2Rad);
    // The field of view is vertical and the width follows the aspect ratio. On the 2000x1000
    // screen at 90 degrees, depth 10 shows 10 units up and 20 sideways, so x = 10 lies halfway to
    // the right edge: 1000 + 500 = 1500. Orthographic size is a half height too: 5 on a 2:1 screen
    // makes the half width 10.
    const Case cases[] = {
        {"centre of a square screen", 1000, 1000, 90, false, 0, {0, 0, 10}, {500, 500, 10}},
        {"top-right corner at 45 deg", 1000, 1000, 90, false, 0, {10, 10, 10}, {1000, 1000, 10}},
        {"left edge, nearer", 1000, 1000, 90, false, 0, {-5, 0, 5}, {0, 500, 5}},
        {"top of a portrait screen", 1080, 1920, 60, false, 0, {0, 10 * tan30, 10},
         {540, 1920, 10}},
        {"wide screen widens x", 2000, 1000, 90, false, 0, {10, 0, 10}, {1500, 500, 10}},
        {"orthographic ignores depth", 1000, 500, 60, true, 5, {10, 5, 3}, {1000, 500, 3}},
        {"behind the camera is negative z", 1000, 1000, 90, false, 0, {0, 0, -4}, {500, 500, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.GetScreen().Width = c.width;
        world.GetScreen().Height = c.height;
        Camera& cam = AddCamera(world, Vec3(0), Vec3(0));
        // Both modes' settings are applied in every row, so a row also shows that the setting of
        // the other mode has no effect, such as size 0 in perspective.
        cam.SetFieldOfViewDeg(c.fov_deg);
        cam.SetOrthographic(c.orthographic);
        cam.SetOrthographicSize(c.ortho_size);
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, 1e-2f);
    }
}

TEST(Camera, ConversionsRoundTripForAPlacedCamera) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        World world;
        Camera& cam = AddCamera(world, {3, 7, -12}, {25, 45, 10});
        cam.SetOrthographic(orthographic);
        // All four points lie in front of this camera, at depths of roughly 7 to 20. The depth
        // kept in z is what makes the way back unique.
        const Vec3 points[] = {{0, 0, 0}, {5, -2, 8}, {-20, 3, 40}, {3.5f, 7, -2}};
        for (const Vec3& p : points) {
            ExpectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p)), p, 2e-3f);
            ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(p)), p, 2e-3f);
        }
        // The opposite order starts from pixels at depth 6; its error is measured in pixels, hence
        // the wider tolerance.
        const Vec3 screen{200, 1500, 6};
        ExpectNear(cam.WorldToScreenPoint(cam.ScreenToWorldPoint(screen)), screen, 2e-2f);
    }
}

TEST(Camera, MatricesAgreeWithThePointConversions) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        World world;
        Camera& cam = AddCamera(world, {1, 2, -5}, {10, -30, 0});
        cam.SetOrthographic(orthographic);
        cam.SetNearClip(0.5f);
        cam.SetFarClip(100.0f);
        // Vectors are columns, so the view matrix on the right is applied first. The product is a
        // copy, so the clip distances have to be set before it is taken.
        const Mat4 view_projection = cam.ProjectionMatrix() * cam.ViewMatrix();
        for (const Vec3& p : {Vec3(0, 0, 0), Vec3(4, 1, 10), Vec3(-3, 5, 20)}) {
            const Vec4 clip = view_projection * Vec4(p, 1.0f);
            // Dividing by w gives coordinates from -1 to 1; halving and adding 0.5 turns them into
            // the viewport's 0 to 1.
            const Vec3 ndc = Vec3(clip) / clip.w;
            const Vec3 viewport = cam.WorldToViewportPoint(p);
            EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4f);
            EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4f);
        }
        // Depth runs from -1 at the near plane to +1 at the far plane (GL clip space).
        const Transform& t = cam.GetTransform();
        // These distances must match the near and far clip set above.
        for (auto [distance, ndc_z] : {std::pair{0.5f, -1.0f}, std::pair{100.0f, 1.0f}}) {
            const Vec4 clip = view_projection * Vec4(t.Position() + t.Forward() * distance, 1.0f);
            EXPECT_NEAR(clip.z / clip.w, ndc_z, 1e-4f);
        }
    }
}

TEST(Camera, ScreenPointRayRunsThroughTheScreenPoint) {
    World world;
    Camera& cam = AddCamera(world, {0, 5, -10}, {20, 15, 0});
    const Vec2 screen{300, 1400};
    const Ray ray = cam.ScreenPointToRay(screen);
    EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
    EXPECT_NEAR(cam.WorldToScreenPoint(ray.Origin).z, cam.NearClip(), 1e-4f);
    // The direction has unit length, so these are world distances. Every point along the ray has
    // to project to the same pixel.
    for (float distance : {1.0f, 25.0f}) {
        const Vec3 back = cam.WorldToScreenPoint(ray.GetPoint(distance));
        EXPECT_NEAR(back.x, screen.x, 0.05f);
        EXPECT_NEAR(back.y, screen.y, 0.05f);
    }
    // The world keeps its default screen here, and (540, 960) is its middle, where the ray must
    // run straight along the view.
    const Ray centre = cam.ScreenPointToRay({540, 960});
    ExpectNear(centre.Direction, cam.GetTransform().Forward(), 1e-5f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::Main(world), nullptr);
    // Created before the tagged ones, so picking simply the first camera would give the wrong
    // answer.
    Camera& untagged = AddCamera(world, Vec3(0), Vec3(0));
    Camera& first = AddCamera(world, Vec3(0), Vec3(0));
    Camera& second = AddCamera(world, Vec3(0), Vec3(0));
    first.GetSceneObject().SetTag(Camera::MainCameraTag);
    second.GetSceneObject().SetTag(Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(world), &first);
    EXPECT_EQ(Camera::Main(), &first) << "the current world by default";

    // A camera drops out in two ways: its own component is disabled, or, as for `second` below,
    // its whole object is made inactive.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &second);
    second.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr) << "an untagged camera is never the main one";
    (void)untagged;

    World other;
    EXPECT_EQ(Camera::Main(other), nullptr) << "cameras of another world do not count";
}

}  // namespace
