#include "platform/physics/BoxMath.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

OrientedBox Cube(const Vec3& center, const Vec3& euler_deg = Vec3(0.0f), float half = 0.5f) {
    return OrientedBox::Make(center, QuatFromEulerDeg(euler_deg), Vec3(half));
}

TEST(BoxesOverlap, SeparatingAxisCases) {
    struct Case {
        const char* name;
        OrientedBox a;
        OrientedBox b;
        bool overlap;
    };
    // Unit cubes unless said otherwise. A cube turned 45° about y set off along the diagonal
    // leaves A's corner at 0.707 and its own face at d·√2 − 0.5: apart beyond d = 0.854,
    // while the bounding boxes still overlap up to d = 1.207.
    // Two ridges: A turned 45° about z (top edge along z at y = 0.707), B turned 45° about x
    // (bottom edge along x at h − 0.707). Every face axis overlaps at h = 1.6; only the edge
    // cross product (world y) separates them.
    const Case cases[] = {
        {"same place", Cube({0, 0, 0}), Cube({0, 0, 0}), true},
        {"apart along x", Cube({0, 0, 0}), Cube({1.2f, 0, 0}), false},
        {"faces touching do not overlap", Cube({0, 0, 0}), Cube({1.0f, 0, 0}), false},
        {"just inside touching", Cube({0, 0, 0}), Cube({0.999f, 0, 0}), true},
        {"turned, corners near, bounds overlap", Cube({0, 0, 0}), Cube({1, 0, 1}, {0, 45, 0}),
         false},
        {"turned, face reaches corner", Cube({0, 0, 0}), Cube({0.8f, 0, 0.8f}, {0, 45, 0}), true},
        {"crossed ridges apart (edge axis)", Cube({0, 0, 0}, {0, 0, 45}),
         Cube({0, 1.6f, 0}, {45, 0, 0}), false},
        {"crossed ridges touching", Cube({0, 0, 0}, {0, 0, 45}), Cube({0, 1.3f, 0}, {45, 0, 0}),
         true},
        {"thin plate inside a box", Cube({0, 0, 0}),
         OrientedBox::Make({0.2f, 0, 0}, QuatFromEulerDeg(30, 60, 10), {0.1f, 0, 0.1f}), true},
        {"parallel turned boxes apart", Cube({0, 0, 0}, {0, 30, 0}),
         Cube(QuatFromEulerDeg(0, 30, 0) * Vec3(1.01f, 0, 0), {0, 30, 0}), false},
        {"parallel turned boxes overlapping", Cube({0, 0, 0}, {0, 30, 0}),
         Cube(QuatFromEulerDeg(0, 30, 0) * Vec3(0.99f, 0, 0), {0, 30, 0}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoxesOverlap(c.a, c.b), c.overlap);
        EXPECT_EQ(BoxesOverlap(c.b, c.a), c.overlap) << "the test is symmetric";
        EXPECT_EQ(SweepsOverlap(BoxSweep::At(c.a), BoxSweep::At(c.b)), c.overlap)
            << "boxes standing still sweep nothing more";
    }
}

TEST(SweepsOverlap, StraightWaysMeetWhatLiesOnThemWhenBothAreThere) {
    struct Case {
        const char* name;
        BoxSweep a;
        BoxSweep b;
        bool overlap;
    };
    // Unit cubes; b stands at the origin unless it moves too.
    const BoxSweep still = BoxSweep::At(Cube({0, 0, 0}));
    auto moving = [](const Vec3& from, const Vec3& motion) { return BoxSweep{Cube(from), motion}; };
    const Case cases[] = {
        {"straight through", moving({0, 0, -3}, {0, 0, 6}), still, true},
        {"stops with faces touching", moving({0, 0, -3}, {0, 0, 2}), still, false},
        {"beside the way", moving({1.2f, 0, -3}, {0, 0, 6}), still, false},
        // The way from the origin to (4, 0, 4) passes 1.7 m from b's centre, but b lies inside
        // the bounds of the whole move.
        {"off a diagonal way", BoxSweep{Cube({0, 0, 0}), {4, 0, 4}},
         BoxSweep::At(Cube({3.2f, 0, 0.8f})), false},
        {"diagonally through a turned box", BoxSweep{Cube({0, 0, 0}), {4, 0, 4}},
         BoxSweep::At(Cube({2, 0, 2}, {0, 30, 0})), true},
        // Their bounds do meet on the way; only the motion crossed with y separates the boxes.
        {"a turned box beside a diagonal way", BoxSweep{Cube({0, 0, 0}), {4, 0, 4}},
         BoxSweep::At(Cube({3, 0, 1}, {0, 20, 0})), false},
        {"moved together", moving({0, 0, 0}, {0, 0, 10}), moving({0, 0, 1.5f}, {0, 0, 10}), false},
        {"head on", moving({-3, 0, 0}, {6, 0, 0}), moving({3, 0, 0}, {-6, 0, 0}), true},
        // a passes the crossing halfway through the move, b only at its end.
        {"ways crossing at different times", moving({-3, 0, 0}, {6, 0, 0}),
         moving({0, 0, -6}, {0, 0, 6}), false},
        {"ways crossing at the same time", moving({-3, 0, 0}, {6, 0, 0}),
         moving({0, 0, -3}, {0, 0, 6}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SweepsOverlap(c.a, c.b), c.overlap);
        EXPECT_EQ(SweepsOverlap(c.b, c.a), c.overlap) << "the test is symmetric";
    }
}

TEST(BoxSweep, ATurnGrowsTheBoxToHoldBothPosesAndTheBoundsCoverTheWay) {
    const Vec3 bar_half(1.0f, 0.05f, 0.05f);
    const OrientedBox along_x = OrientedBox::Make({0, 0, 0}, IdentityQuat(), bar_half);
    const OrientedBox along_z = OrientedBox::Make({0, 0, 2}, QuatFromEulerDeg(0, 90, 0), bar_half);

    const BoxSweep straight =
        BoxSweep::Between(along_x, OrientedBox::Make({3, 0, 0}, IdentityQuat(), bar_half));
    EXPECT_EQ(straight.From, along_x) << "no turn, no growth";
    EXPECT_EQ(straight.Motion, Vec3(3, 0, 0));

    const BoxSweep turned = BoxSweep::Between(along_x, along_z);
    EXPECT_EQ(turned.From.Center, along_x.Center);
    EXPECT_EQ(turned.From.Axes, along_z.Axes);
    EXPECT_NEAR(turned.From.HalfExtents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.From.HalfExtents.y, 0.05f, 1e-5f);
    EXPECT_NEAR(turned.From.HalfExtents.z, 1.0f, 1e-5f);

    const Aabb way = turned.Bounds();
    EXPECT_NEAR(way.Min.z, -1.0f, 1e-5f);
    EXPECT_NEAR(way.Max.z, 3.0f, 1e-5f);
    EXPECT_NEAR(way.Max.x, 1.0f, 1e-5f);
}

TEST(OrientedBox, BoundsCornersAndAlignment) {
    const OrientedBox turned =
        OrientedBox::Make({1, 2, 3}, QuatFromEulerDeg(0, 90, 0), {1.0f, 0.5f, 2.0f});
    const Aabb b = turned.Bounds();
    EXPECT_NEAR(b.Min.x, -1.0f, 1e-5f);  // the 2 m half length now lies along x
    EXPECT_NEAR(b.Max.x, 3.0f, 1e-5f);
    EXPECT_NEAR(b.Min.y, 1.5f, 1e-5f);
    EXPECT_NEAR(b.Max.z, 4.0f, 1e-5f);
    EXPECT_TRUE(turned.IsAxisAligned()) << "a quarter turn keeps the faces on world axes";
    EXPECT_FALSE(OrientedBox::Make({}, QuatFromEulerDeg(0, 30, 0), Vec3(1)).IsAxisAligned());

    const OrientedBox mirrored = OrientedBox::Make({}, IdentityQuat(), {-1.0f, 2.0f, -3.0f});
    EXPECT_EQ(mirrored.HalfExtents, Vec3(1.0f, 2.0f, 3.0f));
    for (const Vec3& corner : mirrored.Corners()) {
        EXPECT_EQ(glm::abs(corner), Vec3(1.0f, 2.0f, 3.0f));
    }
}

}  // namespace
