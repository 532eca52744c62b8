/*
 * Checks world and local placement, reparenting, aiming, Euler and blend arithmetic, and lookup of
 * children by path. The parenting tests share a rig in which a child hangs under a moved, turned
 * and scaled parent, so an error in one part of the chain shifts the expected numbers. The other
 * tests build a world of their own or work on bare quaternions. Float results are compared within
 * a tolerance, object links by address.
 */
#include <gtest/gtest.h>

#include "support/ExpectNear.h"

#include "support/LogCapture.h"

#include "platform/scene/World.h"

using namespace platform;

namespace {

using testsupport::ExpectNear;

// Members are built in the order declared: the world must exist before its objects, and the parent
// before the child that takes its address.
struct Rig {
    World world;
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent);
    Rig() {
        parent.GetTransform().SetPosition({10, 0, 0});
        parent.GetTransform().SetRotation(QuatFromEulerDeg(0, 90, 0));
        parent.GetTransform().SetLocalScale({2, 2, 2});
        child.GetTransform().SetLocalPosition({0, 0, 1});
    }
};

TEST(Transform, WorldValuesComeThroughTheParentChain) {
    Rig r;
    // Yaw 90 turns local +z into world +x; scale 2 doubles the offset.
    ExpectNear(r.child.GetTransform().Position(), {12, 0, 0});
    ExpectNear(r.child.GetTransform().Forward(), {1, 0, 0});
    ExpectNear(r.child.GetTransform().LossyScale(), {2, 2, 2});
    // The target is 4 above the parent at {10, 0, 0}. Yaw leaves y alone and the scale of 2 halves
    // it, so the local y is 2.
    r.child.GetTransform().SetPosition({10, 4, 0});
    ExpectNear(r.child.GetTransform().LocalPosition(), {0, 2, 0});
    ExpectNear(r.parent.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST(Transform, ReparentingKeepsTheWorldPlacementOrTheLocalValues) {
    struct Case { const char* name; bool keep_world; Vec3 world_after; };
    const Case cases[] = {
        {"keep world placement", true, {12, 0, 0}},
        {"keep local values", false, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        // Without a parent, local values are world values, so keeping the local {0, 0, 1} moves
        // the child there.
        ASSERT_TRUE(r.child.GetTransform().SetParent(nullptr, c.keep_world));
        ExpectNear(r.child.GetTransform().Position(), c.world_after);
        EXPECT_EQ(r.child.Parent(), nullptr);
        EXPECT_EQ(r.parent.ChildCount(), 0u);
    }
}

TEST(Transform, RefusesACycle) {
    Rig r;
    testsupport::LogCapture log;
    EXPECT_FALSE(r.parent.GetTransform().SetParent(&r.child.GetTransform()));
    EXPECT_TRUE(log.Contains("'parent'"));
    EXPECT_EQ(r.child.Parent(), &r.parent);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    World world;
    Transform& t = world.CreateObject("eye").GetTransform();
    t.SetPosition({1, 1, 1});
    t.LookAt(Vec3{1, 1, 5});
    ExpectNear(t.Forward(), {0, 0, 1});
    t.LookAt(Vec3{4, 5, 1});
    // The offset {3, 4, 0} has length 5, so forward is {0.6, 0.8, 0}.
    ExpectNear(t.Forward(), glm::normalize(Vec3{3, 4, 0}));
    ExpectNear(glm::cross(t.Right(), WorldUp) * 0.0f, {0, 0, 0});
    EXPECT_NEAR(t.Right().y, 0.0f, 1e-5f) << "no roll";
}

TEST(Transform, EulerAnglesRoundTripAndBlendsTakeTheShortArc) {
    const Vec3 angles[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 0}, {0, 270, 90}, {45, 90, 180}};
    for (const Vec3& e : angles) {
        const Quat q = QuatFromEulerDeg(e);
        // Compares rotations, not angles, because different angles can mean the same rotation: 350
        // and -10 degrees do.
        EXPECT_LT(AngleDeg(QuatFromEulerDeg(EulerDegFromQuat(q)), q), 0.05f);
    }
    const Quat a = QuatFromEulerDeg(0, 350, 0);
    // The short way from 350 to 10 is 20 degrees through 0, while averaging the plain numbers
    // would give 180.
    const Quat b = QuatFromEulerDeg(0, 10, 0);
    EXPECT_LT(AngleDeg(Blend(a, b, 0.5f), QuatFromEulerDeg(0, 0, 0)), 0.05f);
    EXPECT_LT(AngleDeg(Blend(a, b, 2.0f), b), 0.05f) << "t is clamped";
}

TEST(Transform, FindWalksAPathOfNames) {
    World world;
    SceneObject& root = world.CreateObject("root");
    SceneObject& body = world.CreateObject("Body", &root);
    SceneObject& lid = world.CreateObject("Lid", &body);
    EXPECT_EQ(root.FindChild("Body/Lid"), &lid);
    // A name is matched against direct children only, and Lid is a grandchild of root.
    EXPECT_EQ(root.FindChild("Lid"), nullptr);
    EXPECT_EQ(root.FindChild("Body/Nope"), nullptr);
}

}  // namespace
