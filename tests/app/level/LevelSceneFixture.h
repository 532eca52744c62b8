#pragma once
// A level scene as content builds one, in a world with quarter-second frames: a start-up scene
// manager that records the scenes it is asked to load, an app object with the game manager and
// the level manager, and the levels created before them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game/CGameManagerBase.h"
#include "app/level/CItemTags.h"
#include "app/level/CLevelManagerBase.h"
#include "app/level/CLevelObject.h"
#include "foundation/FoundationTestSupport.h"
#include "platform/camera/ClearShotCamera.h"
#include "platform/storage/MemoryPrefBackend.h"
#include "platform/storage/PrefStore.h"
#include "progression/CSceneManagerBase.h"

namespace leveltest {

// A camera rig below `level` ("<level> Rig", tagged "CMCamera"), with or without its clear-shot
// camera.
inline void AddRig(platform::SceneObject& level, bool with_camera = true) {
    platform::SceneObject& rig = level.GetWorld().CreateObject(level.Name() + " Rig", &level);
    rig.SetTag(CItemTags::CMCamera);
    if (with_camera) rig.AddComponent<platform::ClearShotCamera>();
}

// Three scenes in the build (start-up, two levels); loads are written down, not made.
class RecordingSceneManager : public CSceneManagerBase {
public:
    explicit RecordingSceneManager(std::vector<std::string>& loads) : loads_(loads) {
        for (const char* name : {"Startup", "LevelA", "LevelB"}) {
            SceneConfigEntries.emplace_back();
            SceneConfigEntries.back().SceneName = name;
        }
    }
    // The test scene is the level scene already; nothing to load at start-up.
    void LoadStartupScene() override {}

    // The level count the level scene reported for the scene being played.
    int ReportedLevelCount() const {
        return GetSceneLevelCounts().at(static_cast<std::size_t>(GetCurrentSceneInd()));
    }

protected:
    void RequestSceneLoad(const std::string& scene_name) override { loads_.push_back(scene_name); }
    void RequestSceneLoadByIndex(int build_index) override {
        loads_.push_back("#" + std::to_string(build_index));
    }
    int GetBuildSceneCount() const override { return 3; }

private:
    std::vector<std::string>& loads_;
};

class LevelSceneTest : public testing::Test {
protected:
    LevelSceneTest() {
        platform::PrefStore::SetCurrent(&prefs);
        platform::SceneObject& startup = world.CreateObject("SceneManager");
        scenes = &startup.AddComponent<RecordingSceneManager>(loads);
    }
    ~LevelSceneTest() override { platform::PrefStore::SetCurrent(nullptr); }

    // A level object named `name` tagged "Level", with a camera rig below it.
    template <class Level = CLevelObject>
    Level& AddLevel(const std::string& name) {
        platform::SceneObject& o = world.CreateObject(name);
        o.SetTag("Level");
        AddRig(o);
        return o.AddComponent<Level>();
    }

    // The app object; its level manager finds the levels made so far.
    template <class GameManager = CGameManagerBase>
    void CreateApp() {
        platform::SceneObject& app = world.CreateObject("App");
        game_manager = &app.AddComponent<GameManager>();
        level_manager = &app.AddComponent<CLevelManagerBase>();
    }

    // Names of the level objects that are active, in name order.
    std::vector<std::string> ActiveLevels() const {
        std::vector<std::string> out;
        for (const auto& level : level_manager->LevelObjects) {
            if (level->GetSceneObject().ActiveSelf()) out.push_back(level->Name());
        }
        return out;
    }

    platform::PrefStore prefs{std::make_unique<platform::MemoryPrefBackend>()};
    foundationtest::ClockWorld clock;
    platform::World& world = clock.world;
    std::vector<std::string> loads;
    RecordingSceneManager* scenes = nullptr;
    CGameManagerBase* game_manager = nullptr;
    CLevelManagerBase* level_manager = nullptr;
};

}  // namespace leveltest
