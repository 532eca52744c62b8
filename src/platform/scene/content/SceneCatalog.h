#pragma once
// The game's scenes in build order, so that a scene can be named by its index. Read from
// content/scenes/index.json ({ "scenes": ["Startup", "Level1", ...] }) or set in code.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ContentLibrary;
class ContentReport;

class SceneCatalog {
public:
    SceneCatalog() = default;
    explicit SceneCatalog(std::vector<std::string> names) : names_(std::move(names)) {}

    // Replaces the list with the index file's; on an error the list stays as it was.
    bool LoadIndex(ContentLibrary& library, ContentReport& report);
    void SetScenes(std::vector<std::string> names) { names_ = std::move(names); }

    const std::vector<std::string>& Names() const { return names_; }
    int Count() const { return static_cast<int>(names_.size()); }
    // Null when the index is out of range.
    const std::string* NameAt(int index) const;
    int IndexOf(std::string_view name) const;  // -1 when the scene is not listed

private:
    std::vector<std::string> names_;
};

}  // namespace platform
