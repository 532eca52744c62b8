// The suitcase's look (templates/SuitcaseBody.json and models/Suitcase.json) as the suitcase's
// code relies on it: the lid is child 1 of the body, and the two lid rotations the code uses
// shut it on the body and swing it open about its hinge.
#include <gtest/gtest.h>

#include "gameplay/ShippedTemplates.h"
#include "gameplay/luggage/CLuggage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/model/ModelLibrary.h"
#include "platform/scene/Transform.h"

using platform::Quat;
using platform::Vec3;

namespace {

const Quat ClosedLid = platform::QuatFromEulerDeg(-90.0f, 90.0f, -90.0f);
const Quat OpenLid = platform::QuatFromEulerDeg(45.0f, 90.0f, -90.0f);

struct Box {
    Vec3 Min{1e30f};
    Vec3 Max{-1e30f};
    Vec3 Centre() const { return (Min + Max) * 0.5f; }
};

// A part's mesh as it lies in the body's frame when its object is placed at `position`, turned
// by `rotation`.
Box PlacedBounds(platform::ModelLibrary& models, const char* mesh, const Vec3& position,
                 const Quat& rotation) {
    std::string error;
    const auto built = models.BuildMesh(mesh, error);
    EXPECT_NE(built, nullptr) << error;
    Box box;
    if (!built) return box;
    for (const platform::MeshVertex& v : built->Vertices) {
        const Vec3 p = position + rotation * v.Position;
        box.Min = glm::min(box.Min, p);
        box.Max = glm::max(box.Max, p);
    }
    return box;
}

class SuitcaseBodyTest : public ::testing::Test {
protected:
    testsupport::ShippedTemplates templates;
    platform::World world;
    platform::ModelLibrary models{templates.Library()};
};

TEST_F(SuitcaseBodyTest, TheHandleIsChildZeroAndTheShutLidChildOne) {
    platform::SceneObject& body = templates.Build(world, "SuitcaseBody");
    EXPECT_EQ(body.Name(), "Body");
    ASSERT_GE(body.ChildCount(), 2u);
    EXPECT_EQ(body.GetChild(0).Name(), "Handle");
    EXPECT_EQ(body.GetChild(1).Name(), "Lid");
    EXPECT_LT(platform::AngleDeg(body.GetChild(1).GetTransform().LocalRotation(), ClosedLid),
              0.01f);
}

TEST_F(SuitcaseBodyTest, TheLidShutsOnTheBodyAndSwingsOpenAboutItsHinge) {
    platform::SceneObject& body = templates.Build(world, "SuitcaseBody");
    const Vec3 hinge = body.GetChild(1).GetTransform().LocalPosition();
    const Vec3 lining = body.GetChild(1).GetChild(0).GetTransform().LocalPosition();
    const Box shell = PlacedBounds(models, "Suitcase/Body", Vec3(0.0f), platform::IdentityQuat());

    // Shut: the lid is the top of the collider's box (0.5 x 0.22 x 0.85 about the origin; its
    // ribs stand out a little), on the body, its lining facing down into it, over the inside.
    const Box shut = PlacedBounds(models, "Suitcase/Lid", hinge, ClosedLid);
    EXPECT_NEAR(shut.Min.x, -0.25f, 0.02f);
    EXPECT_NEAR(shut.Max.x, 0.25f, 0.02f);
    EXPECT_NEAR(shut.Min.z, -0.425f, 0.02f);
    EXPECT_NEAR(shut.Max.z, 0.425f, 0.02f);
    EXPECT_NEAR(shut.Max.y, 0.11f, 0.012f);
    EXPECT_NEAR(shut.Min.y, shell.Max.y, 0.03f) << "the lid lies on the body";
    EXPECT_NEAR(shell.Min.y, -0.11f, 0.01f);
    const Box shut_lining =
        PlacedBounds(models, "Suitcase/Lining", hinge + ClosedLid * lining, ClosedLid);
    EXPECT_LT(shut_lining.Centre().y, shut.Centre().y);
    const Box inside = PlacedBounds(models, "Suitcase/Inside",
                                    body.FindChild("Inside")->GetTransform().LocalPosition(),
                                    platform::IdentityQuat());
    EXPECT_GT(inside.Min.y, shut.Min.y);
    EXPECT_LT(inside.Max.y, shut.Max.y);

    // Open: it stands up beside the body on the hinge's side, not through it, its lining facing
    // up and towards a camera behind (-z) and above the suitcase.
    const Box open = PlacedBounds(models, "Suitcase/Lid", hinge, OpenLid);
    EXPECT_GT(open.Min.x, hinge.x - 0.02f);
    EXPECT_GT(open.Max.y, 0.35f);
    const Box open_lining =
        PlacedBounds(models, "Suitcase/Lining", hinge + OpenLid * lining, OpenLid);
    const Vec3 lining_faces = open_lining.Centre() - open.Centre();
    const float down = 25.0f * platform::Deg2Rad;
    const Vec3 towards_camera(0.0f, std::sin(down), -std::cos(down));
    EXPECT_GT(lining_faces.y, 0.0f);
    EXPECT_GT(glm::dot(lining_faces, towards_camera), 0.0f);
}

// The tower hangs each new suitcase 0.351 m under the last and lifts the runner by a suitcase's
// height: only when the two agree does the tower stand on its lowest suitcase, and the slide
// leave each dropped suitcase on the deck rather than in the air.
TEST(SuitcaseTemplate, ItsHeightIsTheTowersSpacingAndItsBodyFitsInIt) {
    constexpr float TowerSpacingMeter = 0.351f;
    platform::World world;
    testsupport::ShippedTemplates templates;
    platform::SceneObject& suitcase = templates.Build(world, "Suitcase");
    const CLuggage* luggage = suitcase.GetComponent<CLuggage>();
    ASSERT_NE(luggage, nullptr);
    EXPECT_FLOAT_EQ(luggage->GetHeightMeter(), TowerSpacingMeter);
    ASSERT_NE(luggage->GetCollider(), nullptr);
    EXPECT_LE(luggage->GetCollider()->Size().y, TowerSpacingMeter) << "suitcases would overlap";
}

}  // namespace
