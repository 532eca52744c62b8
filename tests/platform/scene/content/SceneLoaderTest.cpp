/*
 * Loads scenes and templates through SceneLoader into a World and checks the objects, fields,
 * references and messages that come out. A good scene must have its template values, overrides and
 * references in place before Awake runs; a bad one must name the file and JSON path and leave the
 * world as it was. The Probe component carries the evidence: its fields hold what was read, and
 * its static Awakened counter tells how many Awake calls ran. The later tests clone live objects
 * and instantiate blueprints, which build again from content and so do not carry over component
 * state changed at run time.
 */
#include "platform/scene/content/SceneLoader.h"

#include <glm/gtc/epsilon.hpp>

#include "ContentTestSupport.h"
#include "platform/scene/content/ContentJsonParser.h"
#include "platform/scene/content/ObjectBuilder.h"

namespace platform::content_test {
namespace {

using SceneLoaderTest = ContentTest;

::testing::AssertionResult Near(const Vec3& a, const Vec3& b) {
    // Each component may differ by 1e-4, which absorbs the rounding of transforms. Angles are
    // compared as plain numbers too, so 0 and 360 would count as different.
    if (glm::all(glm::epsilonEqual(a, b, 1e-4f))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST_F(SceneLoaderTest, BuildsNestedObjectsTemplatesAndReferences) {
    const SceneLoadResult result = loader.LoadScene(world, "Level1");
    ASSERT_TRUE(result.Ok()) << Joined(result.Errors);
    EXPECT_TRUE(result.Warnings.empty()) << Joined(result.Warnings);
    // Stops the test on a wrong count, because the roots are indexed next, in the order game,
    // level, keeper.
    ASSERT_EQ(result.Roots.size(), 3u);

    SceneObject& game = *result.Roots[0];
    SceneObject& level = *result.Roots[1];
    SceneObject& keeper = *result.Roots[2];
    // In this text "(off)" marks an inactive object, "+" precedes a component and the brackets
    // hold the children. Both suitcases come out with the same Body, Handle and Lid, while A also
    // has a Marker and B is inactive.
    EXPECT_EQ(Shape(level),
              "Level[Track[Finish(off)] "
              "Suitcase A+Probe+Marker[Body[Handle Lid+Probe]] "
              "Suitcase B(off)+Probe[Body[Handle Lid+Probe]]]");
    EXPECT_EQ(game.Tag(), "GameController");

    // The template's values, with each entry's overrides on top.
    SceneObject& a = *level.FindChild("Suitcase A");
    SceneObject& b = *level.FindChild("Suitcase B");
    EXPECT_EQ(a.Tag(), "Luggage");
    EXPECT_TRUE(Near(a.GetTransform().Position(), {1, 0, 15}));
    EXPECT_TRUE(Near(b.GetTransform().EulerAngles(), {0, 90, 0}));
    EXPECT_TRUE(Near(a.FindChild("Body")->GetTransform().LocalPosition(), {0, 0.1f, 0}));
    const Probe& probe_a = *a.GetComponent<Probe>();
    const Probe& probe_b = *b.GetComponent<Probe>();
    EXPECT_EQ(probe_a.Count, 5);
    EXPECT_EQ(probe_a.Label, "case");
    EXPECT_EQ(probe_b.Count, 1);
    EXPECT_EQ(probe_b.Label, "second");

    // Relative references resolve inside their own instance; absolute ones from the roots,
    // inactive objects included.
    SceneObject& lid_a = *a.FindChild("Body/Lid");
    // Peer refers to a component and Target to an object. For Peer the loader must go one step
    // further and find the Probe on the object at the path.
    EXPECT_EQ(probe_a.Peer.Get(), lid_a.GetComponent<Probe>());
    EXPECT_EQ(lid_a.GetComponent<Probe>()->Target.Get(), a.FindChild("Body/Handle"));
    // The lid of B must lead to the handle of B. Both instances hold the same path text, so one
    // resolved from a shared place would end up in A.
    EXPECT_EQ(b.FindChild("Body/Lid")->GetComponent<Probe>()->Target.Get(),
              b.FindChild("Body/Handle"));
    EXPECT_EQ(probe_b.Target.Get(), level.FindChild("Track"));
    EXPECT_FALSE(probe_b.Peer);           // an empty path overrides the template's reference
    ASSERT_EQ(probe_a.Items.size(), 1u);  // the override's shorter list replaces the template's
    EXPECT_EQ(probe_a.Items[0].Get(), &lid_a);
    ASSERT_EQ(probe_b.Items.size(), 3u);
    EXPECT_EQ(probe_b.Items[1].Get(), b.FindChild("Body/Handle"));
    const Probe& game_probe = *game.GetComponent<Probe>();
    EXPECT_EQ(game_probe.Target.Get(), level.FindChild("Track/Finish"));

    // Awake ran after the references were set, and only on active objects.
    EXPECT_TRUE(game_probe.TargetSetAtAwake);
    EXPECT_TRUE(lid_a.GetComponent<Probe>()->TargetSetAtAwake);
    // The five are the probes on Game, Suitcase A, the lid of A and the two on Keeper. Suitcase B
    // is inactive, so its own probe and the one on its lid do not count.
    EXPECT_EQ(Probe::Awakened, 5);

    // Two of one type through the array form.
    const auto keeper_probes = keeper.GetComponents<Probe>();
    ASSERT_EQ(keeper_probes.size(), 2u);
    // The components keep the order of the array, so the two can be told apart by index.
    EXPECT_EQ(keeper_probes[0]->Count, 1);
    EXPECT_EQ(keeper_probes[1]->Count, 2);
    EXPECT_EQ(keeper_probes[1]->Peer.Get(), &game_probe);
    EXPECT_TRUE(keeper.IsDontDestroyOnLoad());
}

TEST_F(SceneLoaderTest, BadFileNamesFileJsonPathAndProblemAndLeavesNothingBuilt) {
    struct Case {
        const char* scene;
        std::vector<std::string> expected;  // each must appear in one error
    };
    // Where a position in the text is expected, the column number is left out and the message is
    // matched in parts around it. An error inside a template names the template's own file; the
    // BrokenTemplateUse row also expects the place in the scene that used it. A name that climbs
    // out of its folder is reported as a bad name and not as a missing file.
    const Case cases[] = {
        {"BadSyntax", {"content/scenes/BadSyntax.json: ", "line 3, column"}},
        {"UnknownType",
         {"content/scenes/UnknownType.json: /objects/1/components/Nope: "
          "unknown component type 'Nope'"}},
        {"WrongFieldType",
         {"content/scenes/WrongFieldType.json: /objects/0/children/0/components/Probe/Count: "
          "expected a number, got \"many\""}},
        {"FractionForInt",
         {"content/scenes/FractionForInt.json: /objects/0/components/Probe/Count: "
          "expected a whole number, got 2.5"}},
        {"BadObjectName",
         {"content/scenes/BadObjectName.json: /objects/0/children/0/name: "
          "an object name may be neither empty nor hold '/', got \"Lane/1\""}},
        {"HugeNumber",
         {"content/scenes/HugeNumber.json: /objects/0/position: "
          "expected an array of 3 numbers in the range of float, got [0,1e+39,0]"}},
        {"UnresolvedRef",
         {"content/scenes/UnresolvedRef.json: /objects/0/components/Probe/Target: "
          "reference \"/Level/Missing\": no object at this path"}},
        {"WrongRefType",
         {"content/scenes/WrongRefType.json: /objects/1/components/Probe/Peer: "
          "reference \"/Plain\": the object there has no component of the wanted type"}},
        {"MissingTemplate",
         {"content/scenes/MissingTemplate.json: /objects/1/template: template 'Ghost': "
          "content/templates/Ghost.json: no such file"}},
        {"DotDotTemplate",
         {"content/scenes/DotDotTemplate.json: /objects/0/template: "
          "template '../scenes/Level1': '../scenes/Level1' is not a content name"}},
        {"BrokenTemplateUse",
         {"content/templates/BrokenCase.json: /components/Probe/Speed: "
          "expected a number, got [1,2] (template used at "
          "content/scenes/BrokenTemplateUse.json: /objects/0/template)"}},
        {"TemplateLoop",
         {"content/templates/Loop.json: /children/0/template: template 'Loop' contains itself"}},
        {"../templates/Suitcase", {"scene '../templates/Suitcase': ", "is not a content name"}},
        {"NoSuchScene", {"content/scenes/NoSuchScene.json: no such file"}},
        {"OverflowNumber",
         {"content/scenes/OverflowNumber.json: line 4, column ",
          ": /objects/0/position/1: number overflow parsing '1e999'"}},
        {"OverflowTemplateUse",
         {"content/scenes/OverflowTemplateUse.json: /objects/1/template: template "
          "'OverflowCase': content/templates/OverflowCase.json: line 2, column ",
          ": /components/Probe/Speed: number overflow parsing '-1e999'"}},
    };
    // Makes the count 1 before each load. A count of 1 afterwards then shows both that the failed
    // load took its own objects away and that it left others alone.
    world.CreateObject("Bystander");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The counter is static and would carry over from one row to the next.
        Probe::Awakened = 0;
        log.Clear();
        const SceneLoadResult result = loader.LoadScene(world, c.scene);
        EXPECT_FALSE(result.Ok());
        const std::string errors = Joined(result.Errors);
        for (const std::string& text : c.expected) {
            EXPECT_NE(errors.find(text), std::string::npos) << "missing: " << text << "\n"
                                                            << errors;
        }
        // The first error has to reach the log as well as the result, for callers that do not look
        // at the result.
        EXPECT_EQ(Joined(log.Lines).find(result.Errors.front()) != std::string::npos, true);
        EXPECT_TRUE(result.Roots.empty());
        EXPECT_EQ(world.ObjectCount(), 1u);
        EXPECT_EQ(Probe::Awakened, 0);
    }
    // Runs a frame in case a failed load left work behind for later; the count must not move.
    world.Frame();
    EXPECT_EQ(world.ObjectCount(), 1u);
}

// Children within children, `depth` levels below the root object.
std::string NestedChildren(std::size_t depth) {
    // The first loop opens the levels and the second closes them, so the brackets balance at any
    // depth. With depth 1 the root holds "children": [ { "name": "C" } ]; with depth 0 it has no
    // children key at all.
    std::string text = R"({ "name": "Deep", "objects": [ { "name": "Root")";
    for (std::size_t i = 0; i < depth; ++i) text += R"(, "children": [ { "name": "C")";
    for (std::size_t i = 0; i < depth; ++i) text += " } ]";
    return text + " } ] }";
}

TEST_F(SceneLoaderTest, NestingPastTheLimitsIsAnErrorWithItsPathAndNothingStays) {
    GeneratedContent content;
    // Declared after content, so the loader goes before the library it was given.
    SceneLoader generated(content.library, registry);
    // A chain of templates, each shallow, that together nest one object too deep.
    const std::size_t chain = ObjectBuilder::MaxObjectDepth + 2;
    for (std::size_t i = 0; i < chain; ++i) {
        const std::string next =
            R"(, "children": [ { "template": "T)" + std::to_string(i + 1) + R"(" } ])";
        // The last template gets no children, so the chain does not end in a missing file and
        // depth stays its one fault.
        content.Write(
            "templates", "T" + std::to_string(i),
            R"({ "name": "T)" + std::to_string(i) + "\"" + (i + 1 < chain ? next : "") + " }");
    }
    content.Write("scenes", "Chain", R"({ "name": "Chain", "objects": [ { "template": "T0" } ] })");
    // Ten thousand levels in one file go past the parser's own limit, so this error carries a line
    // and column. The chain passes the parser because each of its files is shallow; its depth
    // shows only when the objects are put together.
    content.Write("scenes", "Deep", NestedChildren(10000));
    content.Write("scenes", "DeepestAllowed", NestedChildren(ObjectBuilder::MaxObjectDepth));
    struct Case {
        const char* scene;
        std::string expected;
    };
    // Deep appears three times to look for three parts of the same message: the position, the JSON
    // path and the limit.
    const Case cases[] = {
        {"Deep", "content/scenes/Deep.json: line 1, column "},
        {"Deep", "/objects/0/children/0/children/0/"},
        {"Deep", "nested deeper than " + std::to_string(ContentJsonParser::MaxNesting)},
        {"Chain", "content/templates/T" + std::to_string(ObjectBuilder::MaxObjectDepth) +
                      ".json: /children: objects nested deeper than " +
                      std::to_string(ObjectBuilder::MaxObjectDepth)},
    };
    world.CreateObject("Bystander");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const SceneLoadResult result = generated.LoadScene(world, c.scene);
        EXPECT_FALSE(result.Ok());
        const std::string errors = Joined(result.Errors);
        EXPECT_NE(errors.find(c.expected), std::string::npos) << "missing: " << c.expected;
        EXPECT_TRUE(result.Roots.empty());
        EXPECT_EQ(world.ObjectCount(), 1u);
    }
    const SceneLoadResult allowed = generated.LoadScene(world, "DeepestAllowed");
    ASSERT_TRUE(allowed.Ok()) << Joined(allowed.Errors);
    // One Bystander, one root and MaxObjectDepth children below it: the limit itself is still
    // allowed.
    EXPECT_EQ(world.ObjectCount(), 1u + 1u + ObjectBuilder::MaxObjectDepth);
    world.DestroyNow(*allowed.Roots.front());  // before the library that built it goes
}

TEST_F(SceneLoaderTest, UnknownKeysAreWarningsWithTheirPath) {
    const SceneLoadResult result = loader.LoadScene(world, "Typos");
    ASSERT_TRUE(result.Ok()) << Joined(result.Errors);
    const std::string warnings = Joined(result.Warnings);
    // One misspelt key at each level: on the object, in a component and in a record within the
    // component.
    for (const char* path : {"/objects/0/postion", "/objects/0/components/Probe/Cuont",
                             "/objects/0/components/Probe/Limits/Mx"}) {
        SCOPED_TRACE(path);
        EXPECT_NE(
            warnings.find(std::string("content/scenes/Typos.json: ") + path + ": unknown field"),
            std::string::npos)
            << warnings;
    }
    // The exact count also shows that correctly spelt keys are not warned about.
    EXPECT_EQ(result.Warnings.size(), 3u) << warnings;
    EXPECT_EQ(result.Roots[0]->GetComponent<Probe>()->Min, 1);
}

TEST_F(SceneLoaderTest, CloneRebuildsWithSourcePlacementAndInternalReferences) {
    ASSERT_TRUE(loader.LoadScene(world, "Level1").Ok());
    SceneObject& level = *world.Find("Level");
    SceneObject& a = *level.FindChild("Suitcase A");
    // Moves the source after the load, so the clone's placement has to come from the live object
    // and not from the position {1, 0, 15} in the content.
    a.GetTransform().SetPosition({3, 1, 2});
    a.GetTransform().SetEulerAngles({0, 45, 0});
    a.FindChild("Body/Lid")->GetComponent<Probe>()->Count = 99;  // state is not cloned

    SceneObject* copy = world.Clone(a);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Shape(*copy), Shape(a));
    EXPECT_EQ(copy->Tag(), "Luggage");
    EXPECT_TRUE(Near(copy->GetTransform().Position(), {3, 1, 2}));
    EXPECT_TRUE(Near(copy->GetTransform().EulerAngles(), {0, 45, 0}));
    const Probe& probe = *copy->GetComponent<Probe>();
    EXPECT_EQ(probe.Count, 5);
    SceneObject& copy_lid = *copy->FindChild("Body/Lid");
    EXPECT_EQ(copy_lid.GetComponent<Probe>()->Count, 0);
    // The reference has to lead to the lid of the copy. The lid of the source would be just as
    // valid an object, so the mistake would be easy to miss.
    EXPECT_EQ(probe.Peer.Get(), copy_lid.GetComponent<Probe>());
    EXPECT_EQ(copy_lid.GetComponent<Probe>()->Target.Get(), copy->FindChild("Body/Handle"));
    ASSERT_EQ(probe.Items.size(), 1u);
    EXPECT_EQ(probe.Items[0].Get(), &copy_lid);

    // A plain object with a template inside, the inactive one among its children.
    SceneObject& level_copy = *world.Clone(level);
    EXPECT_EQ(Shape(level_copy), Shape(level));
    SceneObject& b_copy = *level_copy.FindChild("Suitcase B");
    EXPECT_FALSE(b_copy.ActiveSelf());
    // Track lies outside Suitcase B but inside the cloned Level, so the reference leads to the
    // copied Track and not to the original.
    EXPECT_EQ(b_copy.GetComponent<Probe>()->Target.Get(), level_copy.FindChild("Track"));

    // Absolute references point at the scene as it is; the clone's Awake sees them.
    SceneObject& game_copy = *world.Clone(*world.Find("Game"));
    const Probe& game_probe = *game_copy.GetComponent<Probe>();
    // Level and its clone bear the same name by now, and the absolute path must still reach the
    // original.
    EXPECT_EQ(game_probe.Target.Get(), level.FindChild("Track/Finish"));
    EXPECT_TRUE(game_probe.TargetSetAtAwake);

    // An inactive source gives an inactive clone.
    SceneObject* b_clone = world.Clone(*level.FindChild("Suitcase B"));
    ASSERT_NE(b_clone, nullptr);
    EXPECT_FALSE(b_clone->ActiveSelf());
}

TEST_F(SceneLoaderTest, TemplateBlueprintInstantiatesIndependentCopies) {
    std::string error;
    auto suitcase = loader.TemplateBlueprint("Suitcase", error);
    ASSERT_NE(suitcase, nullptr) << error;
    // Two objects from one blueprint: the peer of each must be its own lid, so references are
    // resolved anew for each instance.
    SceneObject* first = world.Instantiate(*suitcase);
    SceneObject* second = world.Instantiate(*suitcase);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Name(), "Suitcase");
    EXPECT_EQ(first->GetComponent<Probe>()->Peer.Get(),
              first->FindChild("Body/Lid")->GetComponent<Probe>());
    EXPECT_EQ(second->GetComponent<Probe>()->Peer.Get(),
              second->FindChild("Body/Lid")->GetComponent<Probe>());

    // A missing file is found when the blueprint is asked for and gives null with an error. A
    // wrong field, as in BrokenCase, is found only when Instantiate builds the object, so there
    // the blueprint itself is not null.
    EXPECT_EQ(loader.TemplateBlueprint("Ghost", error), nullptr);
    EXPECT_NE(error.find("content/templates/Ghost.json: no such file"), std::string::npos) << error;
    auto broken = loader.TemplateBlueprint("BrokenCase", error);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(world.Instantiate(*broken), nullptr);  // a field error: nothing stays
    // Two suitcases of four objects each: the suitcase, Body, Handle and Lid. The broken template
    // adds none.
    EXPECT_EQ(world.ObjectCount(), 8u);
}

}  // namespace
}  // namespace platform::content_test
