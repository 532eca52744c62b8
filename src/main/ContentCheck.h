#pragma once
// `carryon --check-content`: builds every scene and template of the content folder the way the
// game would, reads every model, material and sound recipe, checks that each mesh a renderer names
// loads, checks the scene index and the scene list against the scene files, and prints each
// problem, so that broken content is found before a player meets it.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "main/CommandLine.h"

namespace platform {
class SceneObject;
class World;
class Scenes;
}  // namespace platform

class ContentCheck {
public:
    // Problems (and warnings) go to `errors`, the summary line to `out`. Exit code 0 when the
    // content has no problem, 1 when it has any or cannot be found.
    static int Run(const CommandLineOptions& options, std::ostream& out, std::ostream& errors);

private:
    explicit ContentCheck(std::filesystem::path content) : content_(std::move(content)) {}

    void CheckIndex(platform::Scenes& scenes);
    void CheckScenes(platform::World& world, platform::Scenes& scenes);
    void CheckTemplates(platform::World& world, platform::Scenes& scenes);
    void CheckModels();
    void CheckMaterials();
    void CheckSounds();
    // Every mesh a renderer under `root` names loads; `where` says what built the object.
    static void CheckMeshes(const platform::SceneObject& root, const std::string& where);
    // The names of the .json files of a content subfolder, sorted.
    std::vector<std::string> FileNames(const char* folder) const;
    static void Problem(const std::string& text);

    std::filesystem::path content_;
    int scenes_checked_ = 0;
    int templates_checked_ = 0;
    int models_checked_ = 0;
    int materials_checked_ = 0;
    int sounds_checked_ = 0;
};
