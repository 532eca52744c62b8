/*
 * Checks that an upgradable object buys levels with coins, keeps its level in the prefs and tells
 * its listeners of itself, and that a ranged float parameter follows a level. The fixture sets up
 * the coins and the price, then makes each object with its waking held back until its fields are
 * filled in. Waking reads the stored level and goes through the listeners, so a test writes its
 * prefs entry before it makes the object. One test takes the same path through a scene file
 * instead of code.
 */
#include "progression/upgrade/CUpgradableObjectBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/World.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/Scenes.h"
#include "progression/CUserPersistentData.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/upgrade/CGenericUpgradeCostCalculator.h"
#include "progression/upgrade/CRangedFloatParam.h"
#include "progression/upgrade/IUpgradeListener.h"

namespace {

using progressiontest::FoldersScope;
using progressiontest::LogCapture;
using progressiontest::PrefsScope;

// Records what an upgradable object tells it. SeenLevel starts at -1, which no test expects as a
// level, so "never told" can't be mistaken for level 0. The increment of 0.5 likewise differs from
// the 0 an object gives when it has no listener.
class SpeedListener : public platform::Component, public IUpgradeListener {
public:
    // Takes the level at the moment of the call, so a test that sees the stored level here also
    // knows it was loaded before the listeners were told.
    void SetUpgradable(IUpgradable& val) override { SeenLevel = val.GetLevel(); }
    void Upgraded(int level, IUpgradable&) override { UpgradedTo.push_back(level); }
    float GetUpgradeIncrement() override { return 0.5f; }
    int SeenLevel = -1;
    std::vector<int> UpgradedTo;
};

// Fits a component reference in the listener list but lacks the interface, which is what the
// object has to detect and report.
class NotAListener : public platform::Component {};

// A shop scene: the player's coins, a cost calculator and upgradable objects.
class Upgradables : public testing::Test {
protected:
    Upgradables() {
        platform::World::AwakeSuspension configure_first(world);
        coins = &world.CreateObject("App").AddComponent<CUserPersistentData>();
        calculator = &world.CreateObject("Prices").AddComponent<CGenericUpgradeCostCalculator>();
    }

    // The scene object is named "Engine" whatever the key: the stored level hangs on PublicKey and
    // PrivateKeyInd, here "pub:<key>:priv2:currlevel", and not on the object's name.
    CUpgradableObjectBase& NewUpgradable(
        const std::string& key, int max_level,
        std::vector<platform::Ref<platform::Component>> listeners = {}) {
        // Lasts until the return, so the object wakes with all the fields below set, and callers
        // can check its level and listeners at once.
        platform::World::AwakeSuspension configure_first(world);
        auto& upgradable = world.CreateObject("Engine").AddComponent<CUpgradableObjectBase>();
        upgradable.UpgradeCostCalculator = calculator;
        upgradable.PublicKey = key;
        upgradable.PrivateKeyInd = 2;
        upgradable.MaxLevel = max_level;
        upgradable.UpgradeListners = std::move(listeners);
        return upgradable;
    }

    // Case loops that wipe the store must call this after the wipe, not before it.
    void SetCoins(int val) {
        coins->TotalCoins = val;
        coins->Save();
    }

    // Declared before the world, so it is set up before any component wakes and torn down after
    // the world has gone.
    PrefsScope prefs;
    platform::World world;
    // Both pointers only borrow components that the world owns; once the scene object is
    // destroyed, the pointer must not be used again.
    CUserPersistentData* coins = nullptr;
    CGenericUpgradeCostCalculator* calculator = nullptr;
};

TEST_F(Upgradables, UpgradeIsBoughtWithCoinsAndStored) {
    struct Case {
        const char* name;
        int coins;
        int stored_level;  // -1: none
        int max_level;
        bool bought;
        int coins_after;
        int level_after;
    };
    // The fixture leaves the calculator's price at its default, 250. From stored level 2 with 600
    // coins, one purchase leaves 600 - 250 = 350 and reaches level 3, the maximum, so the object
    // is full.
    const Case cases[] = {
        {"one coin short", 249, -1, 3, false, 249, 0},
        {"exactly the cost", 250, -1, 3, true, 0, 1},
        {"from a stored level", 600, 2, 3, true, 350, 3},
        {"already at the top", 10000, 3, 3, false, 10000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.Store().DeleteAll();
        // For -1 the key stays absent, which is the state of a first creation. The entry has to be
        // there before the object is made, as the level is read on waking.
        if (c.stored_level >= 0) prefs.Store().SetInt("pub:Engine:priv2:currlevel", c.stored_level);
        SetCoins(c.coins);
        CUpgradableObjectBase& engine = NewUpgradable("Engine", c.max_level);
        // The price is still 250 at the top level, so it is the level and not the cost that
        // refuses the last case.
        EXPECT_EQ(engine.GetCost(), 250);
        EXPECT_EQ(engine.Upgrade(), c.bought);
        EXPECT_EQ(coins->GetTotalCoins(), c.coins_after);
        EXPECT_EQ(engine.GetLevel(), c.level_after);
        EXPECT_EQ(prefs.Int("pub:Engine:priv2:currlevel"), c.level_after);
        EXPECT_EQ(engine.IsFull(), c.level_after >= c.max_level);
    }
}

TEST_F(Upgradables, FirstCreationStoresTheInitialLevelAndSameKeysShareIt) {
    CUpgradableObjectBase& first = NewUpgradable("Engine", 5);
    EXPECT_TRUE(prefs.Has("pub:Engine:priv2:currlevel"));
    EXPECT_EQ(prefs.Int("pub:Engine:priv2:currlevel"), 0);
    SetCoins(1000);
    ASSERT_TRUE(first.Upgrade());
    ASSERT_TRUE(first.Upgrade());

    // Two purchases brought the stored level to 2. A second object with the same key starts from
    // it, while another public key starts at 0.
    CUpgradableObjectBase& twin = NewUpgradable("Engine", 5);
    EXPECT_EQ(twin.GetLevel(), 2);
    CUpgradableObjectBase& other = NewUpgradable("Wheels", 5);
    EXPECT_EQ(other.GetLevel(), 0);
}

TEST_F(Upgradables, ListenersAreToldOfTheObjectAndOthersAreSkipped) {
    platform::SceneObject& parts = world.CreateObject("Parts");
    auto& speed = parts.AddComponent<SpeedListener>();
    auto& plain = world.CreateObject("Plain").AddComponent<NotAListener>();
    prefs.Store().SetInt("pub:Engine:priv2:currlevel", 1);
    LogCapture log;
    // Entry 0 lacks the interface and entry 1 is empty. Each logs one error and is left out, so of
    // three entries only the last becomes a listener.
    CUpgradableObjectBase& engine = NewUpgradable(
        "Engine", 3,
        {platform::Ref<platform::Component>(&plain), platform::Ref<platform::Component>(),
         platform::Ref<platform::Component>(&speed)});
    EXPECT_EQ(speed.SeenLevel, 1);
    ASSERT_EQ(engine.Listeners.size(), 1u);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "does not implement IUpgradeListener"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "UpgradeListners[1] is not assigned"));
    EXPECT_EQ(engine.GetUpgradeIncrement(), 0.5f);

    SetCoins(250);
    ASSERT_TRUE(engine.Upgrade());
    EXPECT_TRUE(speed.UpgradedTo.empty()) << "an upgrade does not call the listeners";

    CUpgradableObjectBase& lonely = NewUpgradable("Lonely", 3);
    // Forgets the two errors of the first object, so the count below covers only asking for an
    // increment without listeners.
    log.Clear();
    EXPECT_EQ(lonely.GetUpgradeIncrement(), 0.0f);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Upgradables, LevelListenerIsKeptAndCalledWithTheCurrentLevel) {
    prefs.Store().SetInt("pub:Engine:priv2:currlevel", 2);
    CUpgradableObjectBase& engine = NewUpgradable("Engine", 3);
    std::vector<int> heard;
    // Setting the function calls it straight away with the stored level, 2; no upgrade is needed.
    engine.SetUpgradeListner([&heard](int level) { heard.push_back(level); });
    EXPECT_EQ(heard, std::vector<int>{2});
    // An empty function is accepted and nothing more is heard.
    engine.SetUpgradeListner({});
    EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(Upgradables, MissingCalculatorOrCoinsRefuseTheUpgrade) {
    SetCoins(1000);
    CUpgradableObjectBase& engine = NewUpgradable("Engine", 3);
    engine.UpgradeCostCalculator = nullptr;
    LogCapture log;
    EXPECT_FALSE(engine.Upgrade());
    // Without a calculator the cost is 0, yet the upgrade above was refused: a cost of 0 for this
    // reason must not pass as a free level.
    EXPECT_EQ(engine.GetCost(), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "UpgradeCostCalculator is not assigned!"));
    EXPECT_EQ(coins->GetTotalCoins(), 1000);

    // With the price back, only the missing coins can refuse the next upgrade.
    engine.UpgradeCostCalculator = calculator;
    world.DestroyNow(coins->GetSceneObject());
    log.Clear();
    EXPECT_FALSE(engine.Upgrade());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no CUserPersistentData"));
    EXPECT_EQ(engine.GetLevel(), 0);
}

// The fields as a scene names them; a listener entry without the interface does not spoil the
// scene, it is reported and skipped.
TEST(UpgradableContent, SceneFieldsAndListenerReferences) {
    PrefsScope prefs;
    FoldersScope folders;
    // The price of 100 differs from the default 250, so the cost checked below can only come from
    // the scene.
    progressiontest::WriteFile(folders.Content() / "scenes" / "Shop.json", R"({"name": "Shop",
        "objects": [
            {"name": "Prices", "components": {"CGenericUpgradeCostCalculator": {"UpgradeCost": 100}}},
            {"name": "Speed", "components": {"SpeedListener": {}}},
            {"name": "Plain", "components": {"NotAListener": {}}},
            {"name": "Engine", "components": {"CUpgradableObjectBase": {
                "UpgradeCostCalculator": "/Prices", "PublicKey": "Engine", "PrivateKeyInd": 4,
                "MaxLevel": 2, "UpgradeListners": ["/Plain", "/Speed"]}}}]})");
    platform::World world;
    platform::ContentLibrary library(folders.Content());
    platform::ComponentRegistry registry;
    // The names must match the component names in the scene's JSON, and be registered before it is
    // loaded.
    registry.Register<CGenericUpgradeCostCalculator>("CGenericUpgradeCostCalculator");
    registry.Register<CUpgradableObjectBase>("CUpgradableObjectBase");
    registry.Register<SpeedListener>("SpeedListener");
    registry.Register<NotAListener>("NotAListener");
    platform::Scenes scenes(world, library, registry);
    LogCapture log;
    ASSERT_TRUE(scenes.LoadSceneByName("Shop").Ok());

    auto* engine = world.Find("Engine")->GetComponent<CUpgradableObjectBase>();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->GetCost(), 100);
    EXPECT_EQ(engine->GetMaxLevel(), 2);
    EXPECT_EQ(engine->StorageKey(), "pub:Engine:priv4:currlevel");
    EXPECT_TRUE(prefs.Has("pub:Engine:priv4:currlevel"));
    ASSERT_EQ(engine->Listeners.size(), 1u);
    EXPECT_EQ(engine->Listeners[0].Get(), world.Find("Speed")->GetComponent<SpeedListener>());
    // Nothing was stored under this key, so the listener hears of level 0 rather than keeping its
    // initial -1.
    EXPECT_EQ(world.Find("Speed")->GetComponent<SpeedListener>()->SeenLevel, 0);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("UpgradeListners[0] (on \"Plain\") does not implement"),
              std::string::npos)
        << log.Errors()[0];
}

TEST(RangedFloatParam, LerpsBetweenTheLevelsAndClamps) {
    CRangedFloatParam param;
    param.MinVal = 2.0f;
    param.MaxVal = 6.0f;
    struct Case {
        int level, min_level, max_level;
        float expected;
    };
    // Level 1 of 0..4 is a quarter of the way: 2 + (6 - 2) * 0.25 = 3; level 3 of 2..6 gives the
    // same. Levels outside the range take the nearer end. When both ends are 2 there is nothing to
    // divide by: level 2 gives the maximum, level 1 the minimum.
    const Case cases[] = {
        {0, 0, 4, 2.0f},  {1, 0, 4, 3.0f}, {4, 0, 4, 6.0f}, {9, 0, 4, 6.0f},
        {-3, 0, 4, 2.0f}, {3, 2, 6, 3.0f}, {2, 2, 2, 6.0f}, {1, 2, 2, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " in " + std::to_string(c.min_level) + ".." +
                     std::to_string(c.max_level));
        EXPECT_FLOAT_EQ(param.LerpValue(c.level, c.min_level, c.max_level), c.expected);
    }
}

}  // namespace
