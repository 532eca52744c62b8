/*
 * Chooses the folder for the program's own data and the folder its content is read from, and turns
 * relative names into paths inside them. The data default comes from the environment; the content
 * folder is either already set or searched for around the executable. A found folder is
 * remembered, and later searches only check that it is still there. Resolving needs the folder
 * chosen first and refuses names that CheckRelative rejects. One instance can be made current for
 * the whole process.
 */
#include "platform/storage/DataFolders.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace platform {

namespace {

// Holds a plain pointer and owns nothing: the object set must outlive its use as the current one,
// or be replaced first.
DataFolders*& CurrentFolders() {
    static DataFolders* current = nullptr;
    return current;
}

// The error_code form answers false for a missing or unreadable path where the other form could
// throw.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The order is the priority, since the search takes the first that exists. For "/opt/game/bin/app"
// it tries "/opt/game/bin/content", then "/opt/game/content", then the place under
// "/opt/game/share", and last the source folder if one is given. An unknown executable leaves only
// the source folder.
std::vector<std::filesystem::path> ContentCandidates(const std::filesystem::path& executable,
                                                     const std::filesystem::path& source_content) {
    std::vector<std::filesystem::path> candidates;
    if (!executable.empty()) {
        const std::filesystem::path dir = executable.parent_path();
        candidates.push_back(dir / "content");
        candidates.push_back(dir.parent_path() / "content");
        candidates.push_back(dir.parent_path() / "share" / "carryon" / "content");
    }
    if (!source_content.empty()) candidates.push_back(source_content);
    return candidates;
}

}  // namespace

bool DataFolders::DefaultDataFolder(std::filesystem::path& folder, std::string& error) {
    return DefaultDataFolder([](const char* name) { return std::getenv(name); }, folder, error);
}

bool DataFolders::DefaultDataFolder(const EnvLookup& env, std::filesystem::path& folder,
                                    std::string& error) {
    const char* xdg = env("XDG_DATA_HOME");
    // An unset, empty or relative value is passed over and HOME is tried. A relative one would
    // make the data folder depend on where the program was started.
    if (xdg && std::filesystem::path(xdg).is_absolute()) {
        folder = std::filesystem::path(xdg) / "carryon";
        return true;
    }
    const char* home = env("HOME");
    if (home && std::filesystem::path(home).is_absolute()) {
        folder = std::filesystem::path(home) / ".local" / "share" / "carryon";
        return true;
    }
    error =
        "no data folder: neither XDG_DATA_HOME nor HOME is an absolute path; "
        "choose one with --data-dir";
    return false;
}

bool DataFolders::EnsureDataFolder(std::string& error) const {
    if (data_.empty()) {
        error = "no data folder chosen (choose one with --data-dir)";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(data_, ec);
    if (ec) {
        error = "cannot create the data folder " + Quoted(data_.string()) + ": " + ec.message();
        return false;
    }
    // Looks at the result itself, so success means a folder really stands there.
    if (!IsFolder(data_)) {
        error = "the data folder " + Quoted(data_.string()) + " exists but is not a folder";
        return false;
    }
    return true;
}

bool DataFolders::CheckRelative(std::string_view relative, std::string& error) {
    if (relative.empty()) {
        error = "empty path";
        return false;
    }
    // System calls end a path at the first NUL, so the file opened would differ from the name
    // checked here.
    if (relative.find('\0') != std::string_view::npos) {
        error = "path " + Quoted(relative) + " contains a NUL character";
        return false;
    }
    const std::filesystem::path path(relative);
    // Joining an absolute path to a folder discards the folder: "/data" joined with "/etc/x" gives
    // "/etc/x".
    if (path.is_absolute() || path.has_root_path()) {
        error = "path " + Quoted(relative) + " is absolute; only paths inside the folder are read";
        return false;
    }
    // Compares whole parts: "a..b" passes, while "a/../b" is refused even though it would stay
    // inside.
    for (const std::filesystem::path& part : path) {
        if (part == "..") {
            error = "path " + Quoted(relative) +
                    " contains \"..\"; only paths inside the folder "
                    "are read";
            return false;
        }
    }
    return true;
}

bool DataFolders::ResolveIn(const std::filesystem::path& folder, const char* what,
                            std::string_view relative, std::filesystem::path& path,
                            std::string& error) {
    if (folder.empty()) {
        error =
            std::string("no ") + what + " folder chosen yet, cannot resolve " + Quoted(relative);
        return false;
    }
    std::string problem;
    if (!CheckRelative(relative, problem)) {
        error = std::string(what) + " folder: " + problem;
        return false;
    }
    // Works on the text alone, so the file need not exist: "maps/./one" becomes "maps/one" under
    // the folder. It has to follow the check, because normalising folds ".." parts away.
    path = (folder / std::filesystem::path(relative)).lexically_normal();
    return true;
}

bool DataFolders::ResolveData(std::string_view relative, std::filesystem::path& path,
                              std::string& error) const {
    return ResolveIn(data_, "data", relative, path, error);
}

bool DataFolders::Resolve(std::string_view relative, std::filesystem::path& path,
                          std::string& error) const {
    return ResolveIn(content_, "content", relative, path, error);
}

bool DataFolders::FindContentFolder(std::string& error) {
    // Passes no source folder, so only places around the executable are searched.
    return FindContentFolder(ExecutablePath(), {}, error);
}

bool DataFolders::FindContentFolder(const std::filesystem::path& executable,
                                    const std::filesystem::path& source_content,
                                    std::string& error) {
    if (!content_.empty()) {
        // An explicit choice is never replaced by a folder found elsewhere.
        if (IsFolder(content_)) return true;
        error = "the content folder " + Quoted(content_.string()) +
                " does not exist or is not a folder";
        return false;
    }
    std::string looked;
    for (const std::filesystem::path& candidate : ContentCandidates(executable, source_content)) {
        if (IsFolder(candidate)) {
            content_ = candidate.lexically_normal();
            return true;
        }
        // Collects each place tried, so the error can list them all.
        looked += (looked.empty() ? "" : ", ") + Quoted(candidate.lexically_normal().string());
    }
    error = "no content folder found (looked at " + (looked.empty() ? "nothing" : looked) +
            "); choose one explicitly";
    return false;
}

std::filesystem::path DataFolders::ExecutablePath() {
    // On Linux this link names the running program's file. If it cannot be read, the empty path
    // makes the search skip the places around the executable.
    std::error_code ec;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : path;
}

void DataFolders::SetCurrent(DataFolders* folders) { CurrentFolders() = folders; }

DataFolders& DataFolders::Current() {
    // Gives callers a valid reference while no instance is set. It is one shared object, so a
    // content folder found through it stays for later callers.
    static DataFolders none_chosen;
    DataFolders* current = CurrentFolders();
    return current ? *current : none_chosen;
}

}  // namespace platform
