#include "foundation/CObjectPoolingSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/CPoolUtil.h"
#include "foundation/FoundationTestSupport.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

namespace {

using foundationtest::LogCapture;
using platform::Log;
using platform::Quat;
using platform::Ref;
using platform::SceneObject;
using platform::Vec3;
using platform::World;
using Tag = CObjectPoolingSystem::CPooledObjectTag;

// Builds a bare object of a fixed name: enough for the world to clone a template.
class NamedBlueprint : public platform::Blueprint {
public:
    explicit NamedBlueprint(std::string name) : name_(std::move(name)) {}
    const std::string& BlueprintName() const override { return name_; }
    SceneObject* Build(World& world, SceneObject* parent) const override {
        return &world.CreateObject(name_, parent);
    }

private:
    std::string name_;
};

class ObjectPool : public testing::Test {
protected:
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
        World::AwakeSuspension suspension(world);
        auto& pool = object.AddComponent<CObjectPoolingSystem>();
        pool.SourceObjectInfo = std::move(entries);
        pool.InitOnAwake = init_on_awake;
        return pool;
    }

    static std::size_t Ready(CObjectPoolingSystem& pool, const SceneObject& source) {
        auto it = pool.ObjectsPool.find(source.GetInstanceId());
        return it == pool.ObjectsPool.end() ? 0 : it->second.size();
    }

    World world{foundationtest::FixedFrames(0.25)};
};

TEST_F(ObjectPool, SetUpMakesInactiveTaggedCopiesOfEachTemplate) {
    SceneObject& coin = Template("Coin");
    SceneObject& text = Template("RewardText");
    CObjectPoolingSystem& pool = Pool({{&coin, 3, true, 10}, {&text, 2, false, 10}});
    EXPECT_EQ(CObjectPoolingSystem::Instance.Get(), &pool);
    ASSERT_EQ(Ready(pool, coin), 3u);
    ASSERT_EQ(Ready(pool, text), 2u);
    for (const Ref<SceneObject>& copy : pool.ObjectsPool[coin.GetInstanceId()]) {
        EXPECT_EQ(copy->Name(), "cloned Coin");
        EXPECT_FALSE(copy->ActiveSelf());
        ASSERT_NE(copy->GetComponent<Tag>(), nullptr);
        EXPECT_EQ(copy->GetComponent<Tag>()->SourceObject.Get(), &coin);
    }
    EXPECT_TRUE(pool.ObjectSource[text.GetInstanceId()].SourceObject == &text);
    EXPECT_FALSE(pool.ObjectSource[text.GetInstanceId()].IsRepool);
    EXPECT_TRUE(pool.DestroyedObjects.empty());
}

TEST_F(ObjectPool, CreationSwitchesTheWholeLogOff) {
    SceneObject& coin = Template("Coin");
    LogCapture log;
    // The duplicate entry's error line comes after the switch, so it is not written either.
    CObjectPoolingSystem& pool = Pool({{&coin, 1, false, 1}, {&coin, 1, false, 1}});
    EXPECT_FALSE(Log::IsEnabled());
    pool.GetSceneNodeFromPool(nullptr);
    Log::Error("after the pool");
    Log::Info("after the pool");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ObjectPool, DuplicateEntryKeepsTheFirstCountAndIsReportedOnce) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 1}, {&coin, 5, true, 7}, {}}, false);
    LogCapture log;
    Log::SetEnabled(true);
    pool.Init();
    EXPECT_EQ(Ready(pool, coin), 2u);
    EXPECT_FALSE(pool.ObjectSource[coin.GetInstanceId()].IsRepool);
    EXPECT_EQ(log.Count("Multiple Object Pool Entry, Only one entry is enough Coin"), 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ObjectPool, EmptyListWithRepoolMakesMoreCopiesFirst) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 2, true, 10}});
    SceneObject* first = pool.GetSceneNodeFromPool(&coin);
    SceneObject* second = pool.GetSceneNodeFromPool(&coin);
    EXPECT_EQ(Ready(pool, coin), 0u);
    SceneObject* third = pool.GetSceneNodeFromPool(&coin);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_NE(third->GetComponent<Tag>(), nullptr);
    EXPECT_FALSE(third->ActiveSelf());  // taken copies come inactive
    EXPECT_EQ(Ready(pool, coin), 9u);
    // The first of the ten was taken: the rest were made after it.
    for (const Ref<SceneObject>& rest : pool.ObjectsPool[coin.GetInstanceId()]) {
        EXPECT_GT(rest->GetInstanceId(), third->GetInstanceId());
    }
}

TEST_F(ObjectPool, EmptyListWithoutRepoolGivesAFreshCloneAndSaysSo) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 10}});
    pool.GetSceneNodeFromPool(&coin);
    pool.GetSceneNodeFromPool(&coin);
    LogCapture log;
    Log::SetEnabled(true);
    SceneObject* fresh = pool.GetSceneNodeFromPool(&coin);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Name(), "cloned Coin");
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
    SceneObject* plain = pool.GetSceneNodeFromPool(&stranger);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Name(), "cloned Stranger");
    EXPECT_TRUE(log.lines.empty());
    const Vec3 where{1.0f, 2.0f, 3.0f};
    const Quat turn = platform::QuatFromEulerDeg(0.0f, 90.0f, 0.0f);
    SceneObject* placed = pool.GetSceneNodeFromPool(&stranger, where, turn);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform().Position(), where);
    EXPECT_LT(platform::AngleDeg(placed->GetTransform().Rotation(), turn), 0.01f);
    EXPECT_EQ(log.Count("No Cached objectStranger"), 1);
    EXPECT_EQ(log.lines.size(), 1u);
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
    EXPECT_EQ(log.Count("Null Object"), 2);
}

TEST_F(ObjectPool, ReturnedCopyQueuesBehindTheOlderOnes) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 3, false, 1}});
    SceneObject* a = pool.GetSceneNodeFromPool(&coin);
    a->SetActive(true);
    pool.ReturnObject(a, true);
    EXPECT_FALSE(a->ActiveSelf());
    ASSERT_EQ(Ready(pool, coin), 3u);
    SceneObject* b = pool.GetSceneNodeFromPool(&coin);
    SceneObject* c = pool.GetSceneNodeFromPool(&coin);
    EXPECT_NE(b, a);
    EXPECT_NE(c, a);
    EXPECT_EQ(pool.GetSceneNodeFromPool(&coin), a);
}

TEST_F(ObjectPool, HandedBackWithoutReturnWaitsForDestruction) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 1}});
    Ref<SceneObject> a = pool.GetSceneNodeFromPool(&coin);
    Ref<SceneObject> b = pool.GetSceneNodeFromPool(&coin);
    a->SetActive(true);
    pool.ReturnObject(a, false);
    pool.ReturnObject(b, false);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(Ready(pool, coin), 0u);
    ASSERT_EQ(pool.DestroyedObjects.size(), 2u);
    EXPECT_TRUE(pool.DestroyedObjects[0] == a.Get());
    world.Frame();
    EXPECT_TRUE(a);  // nothing destroys them until asked
    pool.DestroyAllReturnedObjects();
    EXPECT_TRUE(pool.DestroyedObjects.empty());
    world.Frame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(ObjectPool, ReturningWhatNoListTakesLeavesItInactive) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 1}});
    SceneObject& stray = world.CreateObject("Stray");
    SceneObject* copy = pool.GetSceneNodeFromPool(&coin);
    LogCapture log;
    Log::SetEnabled(true);
    pool.ReturnObject(&stray, true);
    EXPECT_FALSE(stray.ActiveSelf());
    EXPECT_EQ(log.Count("'Stray' was not made by the object pool"), 1);
    // A copy whose template's list has gone (the pool was set up again without it).
    pool.SourceObjectInfo.clear();
    pool.Init();
    copy->SetActive(true);
    pool.ReturnObject(copy, true);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(pool.ObjectsPool.empty());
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
    const Case cases[] = {
        {"a copy is ready", &coin, false, true, nullptr},
        {"missing argument", nullptr, false, false, nullptr},
        {"template without a list", &stranger, false, false, "Object isn't poolled"},
        {"list run empty", &coin, true, false, "All Poolled Object cloned: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.lines.clear();
        if (c.take_first) pool.GetSceneNodeFromPool(c.source);
        log.lines.clear();
        EXPECT_EQ(pool.Contains(c.source), c.expected);
        if (c.line) {
            EXPECT_EQ(log.Count(c.line), 1);
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

TEST_F(ObjectPool, OnlyRegisteredTemplatesAreRefilled) {
    SceneObject& coin = Template("Coin");
    SceneObject& extra = Template("Extra");
    CObjectPoolingSystem& pool = Pool({{&coin, 3, false, 1}});
    EXPECT_TRUE(pool.CreatePool(&extra, 1, true, 5));
    EXPECT_FALSE(pool.CreatePool(&extra, 4, true, 5));
    EXPECT_FALSE(pool.CreatePool(&coin, 4, true, 5));
    EXPECT_EQ(Ready(pool, extra), 1u);
    // A list made by CreatePool is never refilled on its own, even with "repool" asked for.
    pool.GetSceneNodeFromPool(&extra);
    EXPECT_EQ(pool.GetSceneNodeFromPool(&extra)->GetComponent<Tag>(), nullptr);
    EXPECT_FALSE(pool.Repool(&extra, 3));
    EXPECT_EQ(Ready(pool, extra), 0u);
    // A registered template can be topped up by hand and back to its count.
    EXPECT_TRUE(pool.Repool(&coin, 2));
    EXPECT_EQ(Ready(pool, coin), 5u);
    for (int i = 0; i < 4; ++i) pool.GetSceneNodeFromPool(&coin);
    pool.RefillPool();
    EXPECT_EQ(Ready(pool, coin), 3u);
    EXPECT_FALSE(pool.Repool(nullptr, 1));
}

TEST_F(ObjectPool, CopiesDestroyedBehindThePoolsBackAreNotHandedOut) {
    SceneObject& coin = Template("Coin");
    CObjectPoolingSystem& pool = Pool({{&coin, 2, false, 1}});
    Ref<SceneObject> doomed = pool.ObjectsPool[coin.GetInstanceId()].front();
    world.Destroy(*doomed);
    world.Frame();
    SceneObject* taken = pool.GetSceneNodeFromPool(&coin);
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(Ready(pool, coin), 0u);
}

TEST_F(ObjectPool, UtilitySetsTheActiveStateTheCallerAsks) {
    SceneObject& coin = Template("Coin");
    Pool({{&coin, 3, false, 1}});
    const Ref<CObjectPoolingSystem> pool = CObjectPoolingSystem::Instance;
    SceneObject* shown = CPoolUtil::GetSceneNodeFromPool(pool, &coin, true);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveSelf());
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
    EXPECT_EQ(Ready(*pool, coin), 1u);
}

TEST_F(ObjectPool, UtilityWithoutAPoolClonesAndDestroysOutright) {
    SceneObject& coin = Template("Coin");
    LogCapture log;
    Ref<SceneObject> copy = CPoolUtil::GetSceneNodeFromPool({}, &coin, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "cloned Coin");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(log.Count("No object pool"), 1);
    CPoolUtil::ReturnObject({}, copy);
    world.Frame();
    EXPECT_FALSE(copy);
}

// Per-scene fields as content gives them; references arrive only after the whole scene is read.
class FakeFields : public platform::FieldReader {
public:
    std::map<std::string, int> Ints;
    std::map<std::string, bool> Bools;
    std::map<std::string, SceneObject*> References;
    std::map<std::string, std::vector<FakeFields>> Arrays;
    std::vector<std::function<void()>>* Deferred = nullptr;

    bool Has(std::string_view name) const override {
        const std::string key(name);
        return Ints.count(key) || Bools.count(key) || References.count(key) || Arrays.count(key);
    }
    void Read(std::string_view name, bool& value) override { Take(Bools, name, value); }
    void Read(std::string_view name, int& value) override { Take(Ints, name, value); }
    void Read(std::string_view, float&) override {}
    void Read(std::string_view, std::string&) override {}
    void Read(std::string_view, platform::Vec2&) override {}
    void Read(std::string_view, platform::Vec3&) override {}
    void Read(std::string_view, platform::Vec4&) override {}
    void Read(std::string_view, platform::Quat&) override {}
    void Read(std::string_view, std::vector<float>&) override {}
    void Read(std::string_view, std::vector<std::string>&) override {}
    void ReadRecord(std::string_view, const std::function<void(FieldReader&)>&) override {}
    void ReadArray(std::string_view name,
                   const std::function<void(FieldReader&, std::size_t)>& read) override {
        auto it = Arrays.find(std::string(name));
        if (it == Arrays.end()) return;
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            it->second[i].Deferred = Deferred;
            read(it->second[i], i);
        }
    }
    void ReportError(std::string_view, std::string_view) override {}
    void ReadReference(std::string_view name, ReferenceSetter assign) override {
        auto it = References.find(std::string(name));
        if (it == References.end()) return;
        SceneObject* target = it->second;
        Deferred->push_back([assign, target] { assign(*target); });
    }
    void ReadReferenceList(std::string_view, const std::function<void(std::size_t)>&,
                           const std::function<ReferenceSetter(std::size_t)>&) override {}

private:
    template <class Map, class T>
    static void Take(const Map& map, std::string_view name, T& value) {
        auto it = map.find(std::string(name));
        if (it != map.end()) value = it->second;
    }
};

TEST_F(ObjectPool, ReadsItsEntriesFromTheScene) {
    SceneObject& coin = Template("Coin");
    SceneObject& text = Template("RewardText");
    std::vector<std::function<void()>> deferred;
    FakeFields fields;
    fields.Deferred = &deferred;
    fields.Bools["InitOnAwake"] = false;
    FakeFields first;
    first.References["SourceObject"] = &coin;
    first.Ints["PoolCount"] = 4;
    FakeFields second;
    second.References["SourceObject"] = &text;
    second.Bools["Repool"] = false;
    second.Ints["RepoolCount"] = 2;
    fields.Arrays["SourceObjectInfo"] = {first, second, FakeFields{}};

    // As a scene builds it: fields first, references once everything is read, then Awake.
    SceneObject& object = world.CreateObject("ObjectPool");
    std::optional<World::AwakeSuspension> building(std::in_place, world);
    auto& pool = object.AddComponent<CObjectPoolingSystem>();
    pool.ReadFields(fields);
    for (const auto& resolve : deferred) resolve();
    building.reset();
    EXPECT_TRUE(pool.ObjectsPool.empty());
    EXPECT_FALSE(pool.InitOnAwake);
    ASSERT_EQ(pool.SourceObjectInfo.size(), 3u);
    EXPECT_TRUE(pool.SourceObjectInfo[0].SourceObject == &coin);
    EXPECT_EQ(pool.SourceObjectInfo[0].PoolCount, 4);
    EXPECT_TRUE(pool.SourceObjectInfo[0].Repool);
    EXPECT_EQ(pool.SourceObjectInfo[0].RepoolCount, 10);
    EXPECT_TRUE(pool.SourceObjectInfo[1].SourceObject == &text);
    EXPECT_EQ(pool.SourceObjectInfo[1].PoolCount, 10);
    EXPECT_FALSE(pool.SourceObjectInfo[1].Repool);
    EXPECT_EQ(pool.SourceObjectInfo[1].RepoolCount, 2);
    EXPECT_FALSE(pool.SourceObjectInfo[2].SourceObject);
    pool.Init();  // the entry without a template is skipped
    EXPECT_EQ(Ready(pool, coin), 4u);
    EXPECT_EQ(Ready(pool, text), 10u);
}

}  // namespace
