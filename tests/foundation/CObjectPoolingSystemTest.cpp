/*
 * Checks a pool that clones template objects ahead of time, hands the inactive copies out and
 * takes them back, either into the list or for later destruction. The first fixture builds
 * templates and pools in code; the second loads them from JSON scenes, so that entries pass
 * through the scene loader. Ready copies sit in ObjectsPool, in one list per template keyed by the
 * template's instance id, and are taken from the front and returned to the back. Setting up a pool
 * switches the shared info log off, so tests that count lines mostly switch it on again first, and
 * both fixtures restore it at the end.
 */
#include "foundation/CObjectPoolingSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CPoolUtil.h"
#include "foundation/FoundationTestSupport.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/SceneLoader.h"
#include "support/NamedBlueprint.h"
#include "support/TempFolder.h"

namespace {

using foundationtest::LogCapture;
using platform::Log;
using platform::Quat;
using platform::Ref;
using platform::SceneObject;
using platform::Vec3;
using platform::World;
using Tag = CObjectPoolingSystem::CPooledObjectTag;

using testsupport::NamedBlueprint;

class ObjectPool : public testing::Test {
protected:
    // The log's switch and sink outlive the test's own objects, so both go back to their defaults
    // here or the next test would start with logging off.
    void TearDown() override {
        Log::SetEnabled(true);
        Log::SetSink({});
    }

    SceneObject& Template(const std::string& name) {
        SceneObject& object = world.CreateObject(name);
        object.SetBlueprint(std::make_shared<NamedBlueprint>(name));
        return object;
    }

    // A pool with these entries, created (and so set up) the way a scene creates it.
    CObjectPoolingSystem& Pool(std::vector<CSourceObjectInfo> entries, bool init_on_awake = true) {
        SceneObject& object = world.CreateObject("ObjectPool");
        // Without the suspension the component would wake inside AddComponent, before it has any
        // entries. It wakes when this guard goes out of scope at the return, so the caller gets a
        // pool already set up, unless init_on_awake is false.
        World::AwakeSuspension suspension(world);
        auto& pool = object.AddComponent<CObjectPoolingSystem>();
        pool.SourceObjectInfo = std::move(entries);
        pool.InitOnAwake = init_on_awake;
        return pool;
    }

    // Uses find because operator[] would add an empty list for an unknown template, and tests also
    // check how many lists exist.
    static std::size_t Ready(CObjectPoolingSystem& pool, const SceneObject& source) {
        auto it = pool.ObjectsPool.find(source.GetInstanceId());
        return it == pool.ObjectsPool.end() ? 0 : it->second.size();
    }

    World world{foundationtest::FixedFrames(0.25)};
};

TEST_F(ObjectPool, SetUpMakesInactiveTaggedCopiesOfEachTemplate) {
    SceneObject& coin = Template("Coin");
    SceneObject& text = Template("RewardText");
    // An entry reads: template, number of copies to make at set-up, whether to make more when the
    // list runs out, and how many to make then.
    CObjectPoolingSystem& pool = Pool({{&coin, 3, true, 10}, {&text, 2, false, 10}});
    EXPECT_EQ(CObjectPoolingSystem::Instance.Get(), &pool);
    ASSERT_EQ(Ready(pool, coin), 3u);
    ASSERT_EQ(Ready(pool, text), 2u);
    for (const Ref<SceneObject>& copy : pool.ObjectsPool[coin.GetInstanceId()]) {
        EXPECT_EQ(copy->Name(), "cloned Coin");
        EXPECT_FALSE(copy->ActiveSelf());
        ASSERT_NE(copy->GetComponent<Tag>(), nullptr);
        // The tag ties a copy to its template. It also tells pooled copies from plain clones,
        // which carry none.
        EXPECT_EQ(copy->GetComponent<Tag>()->SourceObject.Get(), &coin);
    }
    EXPECT_TRUE(pool.ObjectSource[text.GetInstanceId()].SourceObject == &text);
    EXPECT_FALSE(pool.ObjectSource[text.GetInstanceId()].IsRepool);
    EXPECT_TRUE(pool.DestroyedObjects.empty());
}

TEST_F(ObjectPool, CreationSwitchesInfoLinesOffButErrorsAndWarningsStillShow) {
    SceneObject& coin = Template("Coin");
    LogCapture log;
    // The duplicate entry's error line comes after the switch and is still written.
    Pool({{&coin, 1, false, 1}, {&coin, 1, false, 1}});
    EXPECT_FALSE(Log::IsEnabled());
    EXPECT_EQ(log.Count("Multiple Object Pool Entry, Only one entry is enough Coin"), 1);
    log.Clear();
    Log::Error("error after the pool");
    Log::Warning("warning after the pool");
    Log::Info("info after the pool");
    // Comparing the whole list, not just counts, also shows that the info line was held back.
    EXPECT_EQ(log.Lines,
              (std::vector<std::string>{"error after the pool", "warning after the pool"}));
}

TEST_F(ObjectPool, DuplicateEntryKeepsTheFirstCountAndIsReportedOnce) {
    SceneObject& coin = Template("Coin");
    // Set-up is put off so that Init runs under the capture with logging switched on. The third
    // entry has no template.
    CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 1}, {&coin, 5, true, 7}, {}}, false);
    LogCapture log;
    Log::SetEnabled(true);
    pool.Init();
    EXPECT_EQ(Ready(pool, coin), 2u);
    EXPECT_FALSE(pool.ObjectSource[coin.GetInstanceId()].IsRepool);
    EXPECT_EQ(log.Count("Multiple Object Pool Entry, Only one entry is enough Coin"), 1);
    // One line in total means the entry without a template is passed over silently.
    EXPECT_EQ(log.Lines.size(), 1u);
    // A refill keeps to the first entry's count too, not the duplicate's.
    pool.GetSceneNodeFromPool(&coin);
    pool.GetSceneNodeFromPool(&coin);
    // The list stands at 0 after two takes. Refilling brings it to 2, where the duplicate entry
    // would have brought it to 5.
    pool.RefillPool();
    EXPECT_EQ(Ready(pool, coin), 2u);
}

TEST_F(ObjectPool, EmptyListWithRepoolMakesMoreCopiesFirst) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 2, true, 10}});
    SceneObject* first = pool.GetSceneNodeFromPool(&coin);
    SceneObject* second = pool.GetSceneNodeFromPool(&coin);
    EXPECT_EQ(Ready(pool, coin), 0u);
    // The list is empty and repool is on, so ten copies are made before one is handed out: 0 + 10
    // - 1 = 9 stay ready.
    SceneObject* third = pool.GetSceneNodeFromPool(&coin);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_NE(third->GetComponent<Tag>(), nullptr);
    EXPECT_FALSE(third->ActiveSelf());  // taken copies come inactive
    EXPECT_EQ(Ready(pool, coin), 9u);
    // The first of the ten was taken: the rest were made after it.
    for (const Ref<SceneObject>& rest : pool.ObjectsPool[coin.GetInstanceId()]) {
        // Instance ids grow with each object created, so a larger id means a copy made later.
        EXPECT_GT(rest->GetInstanceId(), third->GetInstanceId());
    }
}

TEST_F(ObjectPool, EmptyListWithoutRepoolGivesAFreshCloneAndSaysSo) {
    SceneObject& coin = Template("Coin");
    // With repool off, the repool count of 10 is never used.
    CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 10}});
    pool.GetSceneNodeFromPool(&coin);
    pool.GetSceneNodeFromPool(&coin);
    LogCapture log;
    Log::SetEnabled(true);
    SceneObject* fresh = pool.GetSceneNodeFromPool(&coin);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Name(), "cloned Coin");
    // The fallback is a plain clone outside the pool's bookkeeping: it has no tag and, unlike a
    // pooled copy, was not switched off.
    EXPECT_EQ(fresh->GetComponent<Tag>(), nullptr);
    EXPECT_TRUE(fresh->ActiveSelf());  // as active as the template
    EXPECT_EQ(log.Count("No Cached object: Coin"), 1);
    EXPECT_EQ(Ready(pool, coin), 0u);
}

TEST_F(ObjectPool, TemplateWithoutAListIsClonedAndOnlyThePlacedFormSaysSo) {
    SceneObject& coin = Template("Coin");
    SceneObject& stranger = Template("Stranger");
    CObjectPoolingSystem& pool = Pool({{&coin, 1, false, 1}});
    LogCapture log;
    Log::SetEnabled(true);
    // A template the pool has never heard of is cloned without a word. The form that takes a
    // position, called below, writes a line.
    SceneObject* plain = pool.GetSceneNodeFromPool(&stranger);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Name(), "cloned Stranger");
    EXPECT_TRUE(log.Lines.empty());
    const Vec3 where{1.0f, 2.0f, 3.0f};
    const Quat turn = platform::QuatFromEulerDeg(0.0f, 90.0f, 0.0f);
    SceneObject* placed = pool.GetSceneNodeFromPool(&stranger, where, turn);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform().Position(), where);
    // Rotations are compared by the angle between them, because rounding makes an exact match of
    // the components unreliable.
    EXPECT_LT(platform::AngleDeg(placed->GetTransform().Rotation(), turn), 0.01f);
    // This text has no colon before the name, which sets it apart from the line for a list that
    // ran empty.
    EXPECT_EQ(log.Count("No Cached objectStranger"), 1);
    EXPECT_EQ(log.Lines.size(), 1u);
    // A pooled copy is placed too.
    SceneObject* pooled = pool.GetSceneNodeFromPool(&coin, where, turn);
    ASSERT_NE(pooled, nullptr);
    EXPECT_NE(pooled->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(pooled->GetTransform().Position(), where);
}

TEST_F(ObjectPool, MissingTemplateGivesNothing) {
    CObjectPoolingSystem& pool = Pool({});
    LogCapture log;
    Log::SetEnabled(true);
    EXPECT_EQ(pool.GetSceneNodeFromPool(nullptr), nullptr);
    EXPECT_EQ(pool.GetSceneNodeFromPool(nullptr, Vec3(0.0f), platform::IdentityQuat()), nullptr);
    // Both forms refuse a null template, and each writes its own line.
    EXPECT_EQ(log.Count("Null Object"), 2);
}

TEST_F(ObjectPool, ReturnedCopyQueuesBehindTheOlderOnes) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 3, false, 1}});
    SceneObject* a = pool.GetSceneNodeFromPool(&coin);
    a->SetActive(true);
    // Returning switches the copy off and appends it. If the list began as a, x, y, it was x, y
    // after the take and is x, y, a now, so a comes out third.
    pool.ReturnObject(a, true);
    EXPECT_FALSE(a->ActiveSelf());
    ASSERT_EQ(Ready(pool, coin), 3u);
    SceneObject* b = pool.GetSceneNodeFromPool(&coin);
    SceneObject* c = pool.GetSceneNodeFromPool(&coin);
    EXPECT_NE(b, a);
    EXPECT_NE(c, a);
    EXPECT_EQ(pool.GetSceneNodeFromPool(&coin), a);
}

TEST_F(ObjectPool, CopyReturnedTwiceIsListedOnce) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 1}});
    SceneObject* a = pool.GetSceneNodeFromPool(&coin);
    LogCapture log;
    Log::SetEnabled(true);
    pool.ReturnObject(a, true);
    // The second return must be refused: listing a twice would later hand one object to two users
    // at once.
    pool.ReturnObject(a, true);
    EXPECT_EQ(log.Count("'cloned Coin' is already back in the pool"), 1);
    ASSERT_EQ(Ready(pool, coin), 2u);
    // Two takes give two different objects, and then the list is empty.
    SceneObject* first = pool.GetSceneNodeFromPool(&coin);
    SceneObject* second = pool.GetSceneNodeFromPool(&coin);
    EXPECT_NE(first, second);
    // The list was the untouched copy followed by a, so the returned one comes out last.
    EXPECT_EQ(second, a);
    EXPECT_EQ(Ready(pool, coin), 0u);
}

TEST_F(ObjectPool, HandedBackWithoutReturnWaitsForDestruction) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 1}});
    // Held as Refs and not raw pointers, because the test asks after the destruction whether the
    // objects still exist.
    Ref<SceneObject> a = pool.GetSceneNodeFromPool(&coin);
    Ref<SceneObject> b = pool.GetSceneNodeFromPool(&coin);
    a->SetActive(true);
    pool.ReturnObject(a, false);
    pool.ReturnObject(b, false);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(Ready(pool, coin), 0u);
    ASSERT_EQ(pool.DestroyedObjects.size(), 2u);
    // Objects wait in the order they were handed back.
    EXPECT_TRUE(pool.DestroyedObjects[0] == a.Get());
    world.Frame();
    EXPECT_TRUE(a);  // nothing destroys them until asked
    // The waiting list empties at once, but the objects themselves are gone only after the next
    // frame.
    pool.DestroyAllReturnedObjects();
    EXPECT_TRUE(pool.DestroyedObjects.empty());
    world.Frame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(ObjectPool, ReturningWhatNoListTakesLeavesItInactive) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 1}});
    // Made directly in the world, so it has no tag leading to a list.
    SceneObject& stray = world.CreateObject("Stray");
    SceneObject* copy = pool.GetSceneNodeFromPool(&coin);
    LogCapture log;
    Log::SetEnabled(true);
    pool.ReturnObject(&stray, true);
    EXPECT_FALSE(stray.ActiveSelf());
    EXPECT_EQ(log.Count("'Stray' was not made by the object pool"), 1);
    // A copy whose template's list has gone (the pool was set up again without it).
    pool.SourceObjectInfo.clear();
    // Init starts from nothing, so with no entries it drops the coin list. The copy taken earlier
    // still has its tag, but the list it points to no longer exists.
    pool.Init();
    copy->SetActive(true);
    pool.ReturnObject(copy, true);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(pool.ObjectsPool.empty());
    // The copy lands in neither list. It stays in the world, inactive, and
    // DestroyAllReturnedObjects will not reach it.
    EXPECT_TRUE(pool.DestroyedObjects.empty());
}

TEST_F(ObjectPool, ContainsTellsWhetherACopyIsReady) {
    SceneObject& coin = Template("Coin");
    SceneObject& stranger = Template("Stranger");
    CObjectPoolingSystem& pool = Pool({{&coin, 1, false, 1}});
    LogCapture log;
    Log::SetEnabled(true);
    struct Case {
        const char* name;
        SceneObject* source;
        bool take_first;
        bool expected;
        const char* line;
    };
    // The cases share one pool holding a single coin copy. The last case takes it, so the case
    // that needs a ready copy has to come before.
    const Case cases[] = {
        {"a copy is ready", &coin, false, true, nullptr},
        {"missing argument", nullptr, false, false, nullptr},
        {"template without a list", &stranger, false, false, "Object isn't poolled"},
        {"list run empty", &coin, true, false, "All Poolled Object cloned: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        if (c.take_first) pool.GetSceneNodeFromPool(c.source);
        // Clears once more so that lines written by the take are not counted as coming from
        // Contains.
        log.Clear();
        EXPECT_EQ(pool.Contains(c.source), c.expected);
        if (c.line) {
            EXPECT_EQ(log.Count(c.line), 1);
        } else {
            EXPECT_TRUE(log.Lines.empty());
        }
    }
}

TEST_F(ObjectPool, OnlyRegisteredTemplatesAreRefilled) {
    SceneObject& coin = Template("Coin");
    SceneObject& extra = Template("Extra");
    CObjectPoolingSystem& pool = Pool({{&coin, 3, false, 1}});
    LogCapture log;
    // CreatePool succeeds only for a template without a list. The two refused calls change
    // nothing, so extra keeps 1 copy, not 4.
    EXPECT_TRUE(pool.CreatePool(&extra, 1, true, 5));
    EXPECT_FALSE(pool.CreatePool(&extra, 4, true, 5));
    EXPECT_FALSE(pool.CreatePool(&coin, 4, true, 5));
    EXPECT_EQ(Ready(pool, extra), 1u);
    // A list made by CreatePool is never refilled on its own, even with "repool" asked for.
    pool.GetSceneNodeFromPool(&extra);
    // The single copy was taken just before, so this is the untagged fallback clone, despite the
    // repool flag given to CreatePool.
    EXPECT_EQ(pool.GetSceneNodeFromPool(&extra)->GetComponent<Tag>(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No Cached object: Extra"));
    // Extra is not among the pool's entries, so topping it up by hand is refused as well.
    EXPECT_FALSE(pool.Repool(&extra, 3));
    EXPECT_EQ(Ready(pool, extra), 0u);
    // A registered template can be topped up by hand and back to its count.
    EXPECT_TRUE(pool.Repool(&coin, 2));
    // Repool adds to what is there: 3 + 2 = 5.
    EXPECT_EQ(Ready(pool, coin), 5u);
    for (int i = 0; i < 4; ++i) pool.GetSceneNodeFromPool(&coin);
    pool.RefillPool();
    // Four takes leave 5 - 4 = 1, and RefillPool makes up the difference to the entry's count of
    // 3. It does not add 3 more.
    EXPECT_EQ(Ready(pool, coin), 3u);
    EXPECT_FALSE(pool.Repool(nullptr, 1));
}

TEST_F(ObjectPool, CopiesDestroyedBehindThePoolsBackAreNotHandedOut) {
    struct Case {
        const char* name;
        bool frame_passes;  // false: the destruction is still pending when the copy is taken
    };
    const Case cases[] = {{"destroyed", true}, {"destruction pending", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes its own template, whose new instance id gives it a list separate from
        // the previous case's.
        SceneObject& coin = Template("Coin");
        CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 1}});
        // The front copy is the next one due, so destroying it forces the take to step over it.
        Ref<SceneObject> doomed = pool.ObjectsPool[coin.GetInstanceId()].front();
        world.Destroy(*doomed);
        if (c.frame_passes) world.Frame();
        SceneObject* taken = pool.GetSceneNodeFromPool(&coin);
        ASSERT_NE(taken, nullptr);
        EXPECT_NE(taken, doomed.Get());
        EXPECT_FALSE(taken->IsPendingDestroy());
        EXPECT_NE(taken->GetComponent<Tag>(), nullptr);
        // Of two copies one was discarded as dead and the other handed out, so nothing is left.
        // The tag checked above shows it was not a fallback clone.
        EXPECT_EQ(Ready(pool, coin), 0u);
        // Completes a destruction still pending before the next case starts.
        world.Frame();
    }
}

TEST_F(ObjectPool, UtilitySetsTheActiveStateTheCallerAsks) {
    SceneObject& coin = Template("Coin");
    Pool({{&coin, 3, false, 1}});
    const Ref<CObjectPoolingSystem> pool = CObjectPoolingSystem::Instance;
    SceneObject* shown = CPoolUtil::GetSceneNodeFromPool(pool, &coin, true);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveSelf());
    // A copy asked for as inactive stays off. It is never returned, which matters for the count at
    // the end.
    EXPECT_FALSE(CPoolUtil::GetSceneNodeFromPool(pool, &coin, false)->ActiveSelf());
    SceneObject* placed =
        CPoolUtil::GetSceneNodeFromPool(pool, &coin, true, {4, 5, 6}, platform::IdentityQuat());
    EXPECT_TRUE(placed->ActiveSelf());
    EXPECT_EQ(placed->GetTransform().Position(), Vec3(4, 5, 6));
    // The plain form hands back for destruction, the flagged one to the list.
    CPoolUtil::ReturnObject(pool, shown);
    CPoolUtil::ReturnObject(pool, placed, true);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_EQ(pool->DestroyedObjects.size(), 1u);
    // All three copies had been taken, so the list holds just the one returned with the flag.
    EXPECT_EQ(Ready(*pool, coin), 1u);
}

TEST_F(ObjectPool, UtilityWithoutAPoolClonesAndDestroysOutright) {
    SceneObject& coin = Template("Coin");
    LogCapture log;
    // An empty Ref stands for having no pool: the utility clones the template itself, writes a
    // line and still applies the active state asked for.
    Ref<SceneObject> copy = CPoolUtil::GetSceneNodeFromPool({}, &coin, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "cloned Coin");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(log.Count("No object pool"), 1);
    CPoolUtil::ReturnObject({}, copy);
    // Without a pool there is no waiting list, so the copy is destroyed directly and is gone once
    // a frame has passed.
    world.Frame();
    EXPECT_FALSE(copy);
}

// A scene file in a content folder of its own, loaded the way the game loads scenes.
class PoolScene : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "scenes");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before any test loads it. The entries cover a plain one, one relying on the default for
        // Repool, a duplicate and one without a template.
        std::ofstream(root / "scenes" / "PoolScene.json") << R"({ "name": "PoolScene",
  "objects": [
    { "name": "Coin", "active": false },
    { "name": "Burst" },
    { "name": "Pool", "components": { "CObjectPoolingSystem": {
        "SourceObjectInfo": [
          { "SourceObject": "/Coin", "PoolCount": 3, "Repool": false },
          { "SourceObject": "/Burst", "PoolCount": 2, "RepoolCount": 4 },
          { "SourceObject": "/Coin", "PoolCount": 5 },
          { "PoolCount": 7 } ] } } } ] })";
        // A pool listing what holds it (its own object, the object above it) and an object
        // that holds another pool.
        std::ofstream(root / "scenes" / "SelfPoolScene.json") << R"({ "name": "SelfPoolScene",
  "objects": [
    { "name": "Coin", "active": false },
    { "name": "Nest", "active": false, "children": [
      { "name": "Inner", "components": { "CObjectPoolingSystem": { "InitOnAwake": false } } } ] },
    { "name": "Holder", "children": [
      { "name": "Pool", "components": { "CObjectPoolingSystem": {
          "SourceObjectInfo": [
            { "SourceObject": ".", "PoolCount": 1 },
            { "SourceObject": "/Holder", "PoolCount": 1 },
            { "SourceObject": "/Nest", "PoolCount": 1 },
            { "SourceObject": "/Coin", "PoolCount": 2 } ] } } } ] } ] })";
        content.SetRoot(root.Path());
        // The loader finds component types by the name used in the JSON, so this must come before
        // any scene is loaded.
        registry.Register<CObjectPoolingSystem>("CObjectPoolingSystem");
    }
    void TearDown() override { Log::SetEnabled(true); }

    testsupport::TempFolder root{"pool"};
    platform::ComponentRegistry registry;
    platform::ContentLibrary content;
    // Takes the library and the registry in its initialiser, so it has to be declared after both.
    platform::SceneLoader loader{content, registry};
    World world{foundationtest::FixedFrames(0.25)};  // last: its objects go before what built them
};

TEST_F(PoolScene, SetsUpFromTheScenesEntries) {
    LogCapture log;
    const platform::SceneLoadResult result = loader.LoadScene(world, "PoolScene");
    ASSERT_TRUE(result.Ok()) << result.Errors.front();
    EXPECT_TRUE(result.Warnings.empty());
    CObjectPoolingSystem* pool = CObjectPoolingSystem::Instance.Get();
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->InitOnAwake);
    // Skipped entries stay in SourceObjectInfo. Set-up only leaves them out of the lists.
    ASSERT_EQ(pool->SourceObjectInfo.size(), 4u);
    EXPECT_FALSE(pool->SourceObjectInfo[3].SourceObject);
    EXPECT_EQ(pool->SourceObjectInfo[1].RepoolCount, 4);
    EXPECT_TRUE(pool->SourceObjectInfo[1].Repool);  // the default

    // Roots follow the order of the objects in the file: Coin, then Burst.
    const SceneObject& coin = *result.Roots[0];
    const SceneObject& burst = *result.Roots[1];
    // The first of the two Coin entries wins; the entry without a template is skipped.
    EXPECT_EQ(pool->ObjectsPool.size(), 2u);
    const auto& coins = pool->ObjectsPool[coin.GetInstanceId()];
    // 3 comes from the first Coin entry. The later one asks for 5.
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(coins[0]->Name(), "cloned Coin");
    EXPECT_EQ(pool->ObjectsPool[burst.GetInstanceId()].size(), 2u);
    // The first entry says false. The duplicate leaves Repool out, so it would have brought the
    // default, true.
    EXPECT_FALSE(pool->ObjectSource[coin.GetInstanceId()].IsRepool);
    EXPECT_FALSE(Log::IsEnabled());
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{"Multiple Object Pool Entry, Only one entry is enough Coin"}));
}

TEST_F(PoolScene, TemplateHoldingAPoolIsSkipped) {
    // Copying such a template would copy the pool, whose set-up would copy it again, without end.
    LogCapture log;
    const platform::SceneLoadResult result = loader.LoadScene(world, "SelfPoolScene");
    ASSERT_TRUE(result.Ok()) << result.Errors.front();
    const SceneObject& coin = *result.Roots[0];
    // The third root, after Coin and Nest.
    const SceneObject& holder = *result.Roots[2];
    // Reached through its parent and not through Instance, because Nest holds a second pool.
    CObjectPoolingSystem* pool = holder.GetChild(0).GetComponent<CObjectPoolingSystem>();
    ASSERT_NE(pool, nullptr);
    // Four entries give one list: three of the templates hold a pool, leaving only Coin with its 2
    // copies.
    EXPECT_EQ(pool->ObjectsPool.size(), 1u);
    EXPECT_EQ(pool->ObjectsPool[coin.GetInstanceId()].size(), 2u);
    EXPECT_EQ(pool->ObjectSource.size(), 1u);
    // The set-up says why, although the pool switches the info lines off; and again when run
    // again.
    for (const char* name : {"Pool", "Holder", "Nest"}) {
        SCOPED_TRACE(name);
        // The entry "." resolves to the object carrying the pool, which is why its line names
        // 'Pool'.
        EXPECT_EQ(log.Count(std::string("template '") + name + "' holds an object pool"), 1);
    }
    // Clearing first means the counts below come from the second run alone.
    log.Clear();
    pool->Init();
    for (const char* name : {"Pool", "Holder", "Nest"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(log.Count(std::string("template '") + name + "' holds an object pool"), 1);
    }
    // Running Init again rebuilds the same single list. The skipped templates gain none the second
    // time either.
    EXPECT_EQ(pool->ObjectsPool.size(), 1u);
}

}  // namespace
