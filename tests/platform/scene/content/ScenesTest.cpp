/*
 * Checks how Scenes turns an index or a name into a load. LoadSceneByIndex and LoadSceneByName act
 * at once, while RequestLoad answers whether the scene can be read and leaves the swap to the end
 * of world.Frame(). The catalog gives Level1 index 0 and Small index 1; a scene outside it still
 * loads by name but has index -1. A failed request reaches the listener either during the request
 * or, if the scene can be read but not built, at the end of the frame.
 */
#include "platform/scene/content/Scenes.h"

#include <memory>

#include "ContentTestSupport.h"
#include "platform/scene/content/ContentReport.h"

namespace platform::content_test {
namespace {

class ScenesTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        ContentReport report;
        // The catalog has to be filled before a test can load by index. A failure here stops the
        // test before its body runs.
        ASSERT_TRUE(scenes.Catalog().LoadIndex(library, report)) << Joined(report.Errors());
    }
    // Built with the fixture and so older than any manager a test makes. It is the one that
    // Current falls back to when those are gone.
    Scenes scenes{world, library, registry};
};

TEST_F(ScenesTest, CatalogGivesBuildIndices) {
    EXPECT_EQ(scenes.Catalog().Names(), (std::vector<std::string>{"Level1", "Small"}));
    EXPECT_EQ(Scenes::Current(), &scenes);
    EXPECT_EQ(scenes.ActiveSceneIndex(), -1);

    ASSERT_TRUE(scenes.LoadSceneByIndex(0).Ok());
    EXPECT_EQ(scenes.ActiveSceneName(), "Level1");
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    EXPECT_NE(world.Find("Level"), nullptr);
}

TEST_F(ScenesTest, CurrentIsTheNewestLiveManagerWhateverOrderTheyGoIn) {
    // Three managers are alive after the next line. The middle one is destroyed first, so a newest
    // manager that merely remembered its predecessor would hand back a dead one.
    auto first = std::make_unique<Scenes>(world, library, registry);
    auto second = std::make_unique<Scenes>(world, library, registry);
    EXPECT_EQ(Scenes::Current(), second.get());
    first.reset();  // not the newest: the newest stays current
    EXPECT_EQ(Scenes::Current(), second.get());
    second.reset();
    EXPECT_EQ(Scenes::Current(), &scenes) << "not the destroyed first one";
}

TEST_F(ScenesTest, RequestedLoadReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(scenes.LoadSceneByName("Level1").Ok());
    // Index 1 is Small.
    ASSERT_TRUE(scenes.RequestLoad(1));
    EXPECT_EQ(scenes.ActiveSceneName(), "Level1");  // nothing happens before the frame ends
    world.Frame();
    EXPECT_EQ(scenes.ActiveSceneName(), "Small");
    EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
    EXPECT_NE(world.Find("Small Root"), nullptr);
    EXPECT_EQ(world.Find("Level"), nullptr);
    EXPECT_NE(world.Find("Keeper"), nullptr);  // kept across loads

    // A scene outside the catalog loads by name and has no index.
    ASSERT_TRUE(scenes.RequestLoad("Typos"));
    world.Frame();
    EXPECT_EQ(scenes.ActiveSceneName(), "Typos");
    EXPECT_EQ(scenes.ActiveSceneIndex(), -1);
}

TEST_F(ScenesTest, UnreadableRequestIsRefusedAndNothingHappens) {
    ASSERT_TRUE(scenes.LoadSceneByName("Small").Ok());
    // Taken before the requests, to show afterwards that Small is still there in full.
    const std::size_t objects = world.ObjectCount();
    struct Case {
        const char* name;
        std::function<bool()> request;
    };
    // The catalog holds two scenes, so 2 is the first index past the end. The broken files are
    // refused at the request too, which means the request already reads and parses the scene.
    const Case cases[] = {
        {"index past the end", [&] { return scenes.RequestLoad(2); }},
        {"negative index", [&] { return scenes.RequestLoad(-1); }},
        {"name that climbs out", [&] { return scenes.RequestLoad("../templates/Suitcase"); }},
        {"missing file", [&] { return scenes.RequestLoad("NoSuchScene"); }},
        {"broken JSON", [&] { return scenes.RequestLoad("BadSyntax"); }},
        {"number overflow", [&] { return scenes.RequestLoad("OverflowNumber"); }},
        {"immediate load out of range", [&] { return scenes.LoadSceneByIndex(5).Ok(); }},
    };
    std::vector<std::string> told;
    scenes.SetLoadFailedListener(
        [&told](const SceneLoadResult& failed) { told.push_back(failed.Scene); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        told.clear();
        EXPECT_FALSE(c.request());
        EXPECT_FALSE(world.HasPendingSceneLoad());
        EXPECT_FALSE(log.Lines.empty());
        // A refused request is a failed load the game must hear of; a direct load answers itself.
        EXPECT_EQ(told.size(), std::string(c.name) == "immediate load out of range" ? 0u : 1u);
    }
    // A refused request must not come into effect with the next frame either.
    world.Frame();
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(scenes.ActiveSceneName(), "Small");
}

TEST_F(ScenesTest, ARequestedSceneThatCannotBeBuiltIsToldAtTheEndOfTheFrame) {
    ASSERT_TRUE(scenes.LoadSceneByName("Small").Ok());
    std::vector<SceneLoadResult> told;
    scenes.SetLoadFailedListener(
        [&told](const SceneLoadResult& failed) { told.push_back(failed); });
    // The scene file itself can be read, so the request is accepted. The missing template comes to
    // light only when the objects are built, at the end of the frame.
    ASSERT_TRUE(scenes.RequestLoad("MissingTemplate"));
    EXPECT_TRUE(told.empty());
    world.Frame();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Scene, "MissingTemplate");
    EXPECT_FALSE(told[0].Errors.empty());
    EXPECT_EQ(world.Find("Small Root"), nullptr) << "the old scene went with the load";
    // The active name changes only with a load that succeeds, so it still says Small although the
    // objects of Small are gone.
    EXPECT_EQ(scenes.ActiveSceneName(), "Small");

    // A good load tells nothing.
    ASSERT_TRUE(scenes.RequestLoad("Level1"));
    world.Frame();
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(ScenesTest, BrokenIndexIsAContentErrorAndKeepsTheList) {
    GeneratedContent content;
    // In the first row the second line is two spaces and then 1e999, so the number fills columns 3
    // to 7 and the error points at its last character.
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"number overflow", "{ \"scenes\": [\"Level1\",\n  1e999] }",
         "content/scenes/index.json: line 2, column 7: /scenes/1: number overflow parsing '1e999'"},
        {"a name twice", R"({ "scenes": ["Level1", "Level1"] })",
         "content/scenes/index.json: /scenes/1: 'Level1' is listed twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row writes over the same index file, and the catalog reads it again.
        content.Write("scenes", "index", c.text);
        ContentReport report;
        EXPECT_FALSE(scenes.Catalog().LoadIndex(content.library, report));
        const std::string errors = Joined(report.Errors());
        EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
        // Both files list a good Level1 before the bad entry. The old list must survive whole, so
        // entries may not be taken over until the entire index has been accepted.
        EXPECT_EQ(scenes.Catalog().Names(), (std::vector<std::string>{"Level1", "Small"}));
    }
}

}  // namespace
}  // namespace platform::content_test
