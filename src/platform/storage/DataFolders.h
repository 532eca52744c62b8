#pragma once
// The two folders the game reads and writes: the persistent-data folder (saved preferences,
// exported records, logs) and the read-only content folder (scenes, templates, layouts).
// Paths inside them are resolved here, and only relative paths that stay inside are accepted,
// so outside input cannot change which folder is read.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class DataFolders {
public:
    using EnvLookup = std::function<const char*(const char*)>;

    // The folder used when no --data-dir is given: $XDG_DATA_HOME/carryon, or
    // $HOME/.local/share/carryon (a relative XDG_DATA_HOME is ignored, as XDG asks).
    static bool DefaultDataFolder(std::filesystem::path& folder, std::string& error);
    static bool DefaultDataFolder(const EnvLookup& env, std::filesystem::path& folder,
                                  std::string& error);

    void SetDataFolder(std::filesystem::path folder) { data_ = std::move(folder); }
    // Empty until the host chose one.
    const std::filesystem::path& DataFolder() const { return data_; }
    // Creates the data folder (and its parents) when missing.
    bool EnsureDataFolder(std::string& error) const;
    // A file inside the data folder.
    bool ResolveData(std::string_view relative, std::filesystem::path& path,
                     std::string& error) const;

    // An explicit content folder; FindContentFolder then takes it without searching.
    void SetContentFolder(std::filesystem::path folder) { content_ = std::move(folder); }
    const std::filesystem::path& ContentFolder() const { return content_; }
    // Looks for content/ beside the executable, one level up, in ../share/carryon/, then takes
    // `source_content` (the content folder of the checkout a developer build came from; empty
    // to skip it). The error lists every place looked at. The short form uses this executable.
    bool FindContentFolder(std::string& error);
    bool FindContentFolder(const std::filesystem::path& executable,
                           const std::filesystem::path& source_content, std::string& error);
    // A file inside the content folder.
    bool Resolve(std::string_view relative, std::filesystem::path& path, std::string& error) const;

    // This process's executable; empty where the system does not say (the browser).
    static std::filesystem::path ExecutablePath();

    // Checks that `relative` is a plain relative path with no ".." step.
    static bool CheckRelative(std::string_view relative, std::string& error);

    // The folders that Folders() returns. The host sets its own; null restores the built-in one,
    // which has no folders chosen, so nothing is read or written by accident.
    static void SetCurrent(DataFolders* folders);
    static DataFolders& Current();

private:
    static bool ResolveIn(const std::filesystem::path& folder, const char* what,
                          std::string_view relative, std::filesystem::path& path,
                          std::string& error);

    std::filesystem::path data_;
    std::filesystem::path content_;
};

inline DataFolders& Folders() { return DataFolders::Current(); }

}  // namespace platform
