#pragma once
// Test helpers for the progression: an in-memory preference store, temporary data and content
// folders, a scene manager that records the scenes it is asked to load, and launches of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/World.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/MemoryPrefBackend.h"
#include "platform/storage/PrefStore.h"
#include "progression/CSceneManagerBase.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace progressiontest {

using testsupport::LogCapture;

// The current preference store for the life of the scope, in memory. Outlives any world made
// after it, so a "relaunch" (a new world, the same store) sees what the last run stored.
class PrefsScope {
public:
    PrefsScope() : store_(std::make_unique<platform::MemoryPrefBackend>()) {
        platform::PrefStore::SetCurrent(&store_);
    }
    ~PrefsScope() { platform::PrefStore::SetCurrent(nullptr); }
    PrefsScope(const PrefsScope&) = delete;
    PrefsScope& operator=(const PrefsScope&) = delete;

    platform::PrefStore& Store() { return store_; }
    int Int(const std::string& key) const { return store_.GetInt(key); }
    bool Has(const std::string& key) const { return store_.HasKey(key); }

private:
    platform::PrefStore store_;
};

// A fresh data folder and content folder under the system's temporary folder, made current for
// the life of the scope and removed afterwards.
class FoldersScope {
public:
    FoldersScope() : root_("progression") {
        std::filesystem::create_directories(Data());
        std::filesystem::create_directories(Content());
        folders_.SetDataFolder(Data());
        folders_.SetContentFolder(Content());
        platform::DataFolders::SetCurrent(&folders_);
    }
    ~FoldersScope() { platform::DataFolders::SetCurrent(nullptr); }
    FoldersScope(const FoldersScope&) = delete;
    FoldersScope& operator=(const FoldersScope&) = delete;

    std::filesystem::path Data() const { return root_ / "data"; }
    std::filesystem::path Content() const { return root_ / "content"; }

private:
    testsupport::TempFolder root_;
    platform::DataFolders folders_;
};

using testsupport::ReadFile;
using testsupport::WriteFile;

inline CSceneConfigEntry Entry(std::string name, ESceneType type = ESceneType::Regular,
                               int max_showups = INT_MAX, std::string human_name = {}) {
    CSceneConfigEntry entry;
    entry.SceneName = std::move(name);
    entry.SceneType = type;
    entry.MaxShowupCount = max_showups;
    entry.HumanReadableName = std::move(human_name);
    return entry;
}

// What a scene manager is built with; set before its creation.
struct SceneSetup {
    std::vector<CSceneConfigEntry> Entries;
    int BuildSceneCount = -1;  // -1: one build scene per entry
    bool RandomAfterLoop = false;
};

// Records every load instead of loading: a scene by its name, a build index as "#<index>".
class RecordingSceneManager : public CSceneManagerBase {
public:
    explicit RecordingSceneManager(const SceneSetup& setup) {
        SceneConfigEntries = setup.Entries;
        IsRandomSceneLoadAfterLevelLoop = setup.RandomAfterLoop;
        build_scene_count_ = setup.BuildSceneCount >= 0 ? setup.BuildSceneCount
                                                        : static_cast<int>(setup.Entries.size());
    }

    std::string LastLoad() const { return Loads.empty() ? std::string() : Loads.back(); }

    std::vector<std::string> Loads;

    // Test access to the stored run-time state.
    using CSceneManagerBase::CurrentSceneInd;
    using CSceneManagerBase::LastSceneInd;
    using CSceneManagerBase::LoopCount;
    using CSceneManagerBase::SceneLevelCounts;

protected:
    void RequestSceneLoad(const std::string& scene_name) override { Loads.push_back(scene_name); }
    void RequestSceneLoadByIndex(int build_index) override {
        Loads.push_back("#" + std::to_string(build_index));
    }
    int GetBuildSceneCount() const override { return build_scene_count_; }

private:
    int build_scene_count_ = 0;
};

// The start-up entry and three regular scenes.
inline SceneSetup ThreeLevels() {
    return {{Entry("Startup"), Entry("L1"), Entry("L2"), Entry("L3")}};
}

// One run of the application per world: the start-up scene's manager wakes, and its first
// frame loads the first level scene. A relaunch is a new world over the same preference store.
class LaunchTest : public testing::Test {
protected:
    using BeforeFirstFrame = std::function<void(RecordingSceneManager&)>;

    RecordingSceneManager& Launch(const SceneSetup& setup, const BeforeFirstFrame& before = {},
                                  std::uint64_t seed = 1) {
        NewWorld(seed);
        auto& manager =
            world->CreateObject("SceneManager").AddComponent<RecordingSceneManager>(setup);
        if (before) before(manager);
        world->Frame();
        return manager;
    }

    void NewWorld(std::uint64_t seed = 1) {
        world.reset();
        platform::WorldConfig config;
        config.Seed = seed;
        world = std::make_unique<platform::World>(std::move(config));
    }

    PrefsScope prefs;
    std::unique_ptr<platform::World> world;
};

}  // namespace progressiontest
