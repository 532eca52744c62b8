#include "platform/scene/content/EngineComponents.h"

#include "ContentTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace platform::content_test {
namespace {

class EngineComponentsTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        RegisterEngineComponents(registry);
    }
};

TEST_F(EngineComponentsTest, EachNameBuildsTheComponentOfThatName) {
    for (const std::string& name : registry.Names()) {
        SCOPED_TRACE(name);
        const auto component = registry.Create(name);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(registry.NameOf(*component), name);
    }
}

TEST_F(EngineComponentsTest, PhysicsFieldsComeFromATemplate) {
    std::string error;
    auto blueprint = loader.TemplateBlueprint("PhysicsCase", error);
    ASSERT_NE(blueprint, nullptr) << error;
    SceneObject* suitcase = world.Instantiate(*blueprint);
    ASSERT_NE(suitcase, nullptr) << Joined(logged);
    EXPECT_TRUE(suitcase->GetComponent<RigidBody>()->IsKinematic());
    const BoxCollider& box = *suitcase->GetComponent<BoxCollider>();
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_EQ(box.Size(), Vec3(0.5f, 0.22f, 0.85f));
    EXPECT_TRUE(logged.empty()) << Joined(logged);
}

}  // namespace
}  // namespace platform::content_test
