/*
 * Checks the engine's own components as content creates them: registered by name, filled from
 * templates or scenes, then working in a world. The fixture adds them to the registry of the
 * shared content fixture, whose loader uses that same registry. Physics and track tests read
 * fixture templates, while the ground test writes its scenes itself, so that each differs only in
 * the components under test. Log output or load errors are attached to failures to show the
 * reason.
 */
#include "platform/scene/content/EngineComponents.h"

#include "ContentTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/track/TrackGround.h"
#include "platform/spline/TrackSplineComponent.h"

namespace platform::content_test {
namespace {

class EngineComponentsTest : public ContentTest {
protected:
    // The base step registers the test components and resets their counter; the engine's are added
    // to the same registry before a test loads content.
    void SetUp() override {
        ContentTest::SetUp();
        RegisterEngineComponents(registry);
    }
};

TEST_F(EngineComponentsTest, EachNameBuildsTheComponentOfThatName) {
    // Going through the registered names means a component added later is covered without a change
    // here. It includes the test-only ones from the base fixture.
    for (const std::string& name : registry.Names()) {
        SCOPED_TRACE(name);
        const auto component = registry.Create(name);
        ASSERT_NE(component, nullptr);
        // Asks the built object for its name, which catches a name that builds another component's
        // type.
        EXPECT_EQ(registry.NameOf(*component), name);
    }
}

TEST_F(EngineComponentsTest, PhysicsFieldsComeFromATemplate) {
    std::string error;
    auto blueprint = loader.TemplateBlueprint("PhysicsCase", error);
    ASSERT_NE(blueprint, nullptr) << error;
    SceneObject* suitcase = world.Instantiate(*blueprint);
    ASSERT_NE(suitcase, nullptr) << Joined(log.Lines);
    EXPECT_TRUE(suitcase->GetComponent<RigidBody>()->IsKinematic());
    const BoxCollider& box = *suitcase->GetComponent<BoxCollider>();
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_EQ(box.Size(), Vec3(0.5f, 0.22f, 0.85f));
    // Loading and instantiating must not log anything, so a field that is reported but does not
    // stop the load still fails the test.
    EXPECT_TRUE(log.Lines.empty()) << Joined(log.Lines);
}

TEST_F(EngineComponentsTest, ATrackIsBuiltInWorldSpaceAndAnOverrideListsItsPointsAgain) {
    struct Case {
        const char* name;
        const char* template_name;
        float length;
    };
    const Case cases[] = {{"the template's track", "TrackCase", 40.0f},
                          {"an override's own points, not patched ones", "TrackOverride", 5.0f}};
    // All instances stay in one world, and the log is checked once after the loop for all of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto blueprint = loader.TemplateBlueprint(c.template_name, error);
        ASSERT_NE(blueprint, nullptr) << error;
        SceneObject* track = world.Instantiate(*blueprint);
        ASSERT_NE(track, nullptr) << Joined(log.Lines);
        const TrackSplineComponent& component = *track->GetComponent<TrackSplineComponent>();
        ASSERT_TRUE(component.IsInitialised());
        EXPECT_NEAR(component.Spline().Length(), c.length, 1e-3f);
        // The points are local to the object, which stands 10 m along z.
        EXPECT_NEAR(component.Spline().PositionAtTf(0.0f).z, 10.0f, 1e-4f);
    }
    EXPECT_TRUE(log.Lines.empty()) << Joined(log.Lines);
}

TEST_F(EngineComponentsTest, ATrackGroundTakesItsFieldsOrTheRoadsWidthAndBecomesTheGround) {
    GeneratedContent content;
    // Reads from the generated folder but shares the fixture's registry, so the engine components
    // are known to it. The content is declared first because the loader is built from its library.
    SceneLoader generated(content.library, registry);
    // Writes a scene with one object, a straight 40 m track along z, and splices the given
    // components in after the spline. The argument must therefore be the inside of a JSON object,
    // without outer braces.
    const auto write_track = [&content](const std::string& name, const std::string& components) {
        content.Write("scenes", name,
                      R"({ "name": ")" + name +
                          R"(", "objects": [ { "name": "Track", "components": {
                             "TrackSplineComponent": { "Points": [ { "Position": [0, 0, 0] },
                                                                   { "Position": [0, 0, 40] } ] },
                             )" +
                          components + " } } ] }");
    };
    write_track("RoadWidth",
                R"("TrackRoad": { "Width": 8 }, "TrackGround": { "BaseHeight": -0.5 })");
    write_track("OwnWidth", R"("TrackRoad": { "Width": 8 }, "TrackGround": { "Width": 5 })");
    write_track("NoRoad", R"("TrackGround": {})");
    write_track("BadWidth", R"("TrackGround": { "Width": 0 })");
    struct Case {
        const char* scene;
        float width;
        float base_height;
    };
    // The ground's own width of 5 wins over the road's 8, the road's is used when the ground gives
    // none, and the default applies without a road. A base height that is not given is 0.
    const Case cases[] = {
        {"RoadWidth", 8.0f, -0.5f},
        {"OwnWidth", 5.0f, 0.0f},
        {"NoRoad", TrackGround::DefaultWidth, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const SceneLoadResult result = generated.LoadScene(world, c.scene);
        ASSERT_TRUE(result.Ok()) << Joined(result.Errors);
        // The scene holds a single object, so the first root is the track.
        const TrackGround& ground = *result.Roots.front()->GetComponent<TrackGround>();
        ASSERT_NE(ground.Surface(), nullptr);
        EXPECT_EQ(ground.Surface()->Settings().Width, c.width);
        EXPECT_EQ(ground.Surface()->Settings().BaseHeight, c.base_height);
        // Compares addresses: the physics world must use this very surface, not an equal one.
        EXPECT_EQ(&world.Physics().Ground(), ground.Surface());
        // Destroying the track must also take its ground out of the physics world, so the next
        // case starts without one. The ground reference is dead from here on.
        world.DestroyNow(*result.Roots.front());
        EXPECT_FALSE(world.Physics().HasInstalledGround());
    }

    // A width of 0 is an error rather than a request for the default, which applies only when the
    // field is left out. The message must name the file and the path to the field.
    const SceneLoadResult bad = generated.LoadScene(world, "BadWidth");
    EXPECT_FALSE(bad.Ok());
    EXPECT_NE(Joined(bad.Errors)
                  .find("content/scenes/BadWidth.json: "
                        "/objects/0/components/TrackGround/Width: must be greater "
                        "than 0"),
              std::string::npos)
        << Joined(bad.Errors);
}

}  // namespace
}  // namespace platform::content_test
