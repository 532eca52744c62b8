#pragma once
// The levels of a level scene: found and deactivated at creation, activated one at a time in
// name order, and after the last one the scene manager is asked for the next scene.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class CGameManagerBase;
class CLevelObject;

class CLevelManagerBase : public platform::Component {
public:
    static inline platform::Ref<CLevelManagerBase> Instance;

    void Awake() override;

    // Finds the levels, then tells the scene manager how many there are.
    virtual void InitLevels();
    // Every active object tagged "Level", sorted by name: caches its pieces and deactivates it.
    virtual void LoadAllLevels();
    // Activates the level at LevelInScene; past the last level, asks for the next scene.
    virtual void LoadLevel();
    // Leaves the current level; after the last one, asks for the next scene.
    void NextLevel();
    // Only moves the position; the next LoadLevel() activates that level.
    void ChangeLevelInScene(int level);
    // Whether a restart of the current level reloads the scene; false when no level is there.
    bool ShouldReleadSceneAtRestart() const;

    // Whether NextLevel() from here asks for the next scene (also when no level is left).
    bool GetIsLastLevelInScene() const { return LevelInScene + 1 >= MaxLevelCount; }
    int GetLevelInScene() const { return LevelInScene; }
    int GetMaxLevelCount() const { return MaxLevelCount; }

    std::string LevelTag = "Level";
    int LevelInScene = 0;
    int MaxLevelCount = 0;
    std::vector<platform::Ref<CLevelObject>> LevelObjects;
    platform::Ref<CGameManagerBase> GameManager;
    std::vector<platform::Ref<platform::SceneObject>> Levels;  // the level objects' scene objects

protected:
    // The level at `position`, or null when there is none there.
    CLevelObject* LevelAt(int position) const;
    // The scene manager's LoadNextScene(), or an error line when there is no scene manager.
    void RequestNextScene() const;
    // An error line: `operation` needs a level at the current position and there is none.
    void ReportNoLevelAt(const std::string& operation, int position) const;
};
