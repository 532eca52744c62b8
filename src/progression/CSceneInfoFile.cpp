/*
 * Builds the path of the scene-info file and moves the configured scene list to and from it as
 * XML. Import reads the whole record first and then copies its entries, matched by scene name,
 * into the caller's list, whose order and length stay as they are. Export and Import report
 * problems only in the log, while PathOf also returns false. With CARRYON_NO_XML_RECORDS defined,
 * both transfers come down to an error line.
 */
#include "progression/CSceneInfoFile.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/DataFolders.h"
#ifndef CARRYON_NO_XML_RECORDS
#include "progression/CNonvolatileAccessor.h"
#include "progression/CSceneInfoData.h"
#endif

#ifndef CARRYON_NO_XML_RECORDS
namespace {

bool IsKnownSceneType(ESceneType type) {
    return type == ESceneType::Regular || type == ESceneType::Special || type == ESceneType::Bonus;
}

// Copies `read`, the entry at `position` of the file, into the first entry of that scene name.
void CopyImportedEntry(std::vector<CSceneConfigEntry>& entries, const CSceneConfigEntry& read,
                       std::size_t position) {
    // Checked before the search, so an entry of unknown kind changes nothing, its limit and count
    // included. The message counts from one: index 0 is reported as [1].
    if (!IsKnownSceneType(read.SceneType)) {
        platform::Log::Error("LoadSceneInfoFromFile: CSceneConfigEntry[" +
                             std::to_string(position + 1) + "] (" + read.SceneName +
                             ") has SceneType " + std::to_string(static_cast<int>(read.SceneType)) +
                             ", which is none of Regular, Special, Bonus; skipped");
        return;
    }
    // If the file repeats a scene name, both copies land in the same entry and the later one wins.
    for (CSceneConfigEntry& entry : entries) {
        if (entry.SceneName == read.SceneName) {
            entry.CopyFrom(read);
            return;
        }
    }
    platform::Log::Error("Scene  Loaded from file not found on CurrentList " + read.SceneName);
}

}  // namespace
#endif

bool CSceneInfoFile::PathOf(const std::string& folder, const std::string& data_folder_name,
                            const std::string& file_name, const char* field, std::string& path) {
    std::string problem;
    // Both names are checked before the folder, and `path` is assigned only when all three pass,
    // so on failure the caller's string is untouched.
    if (!platform::DataFolders::CheckRelative(data_folder_name, problem)) {
        platform::Log::Error("CSceneManagerBase: DataFolderNameInAssets: " + problem);
        return false;
    }
    if (!platform::DataFolders::CheckRelative(file_name, problem)) {
        platform::Log::Error(std::string("CSceneManagerBase: ") + field + ": " + problem);
        return false;
    }
    if (folder.empty()) {
        platform::Log::Error("CSceneManagerBase: no data folder chosen for \"" + file_name +
                             "\" (choose one with --data-dir)");
        return false;
    }
    path = folder + "/" + data_folder_name + "/" + file_name;
    return true;
}

#ifdef CARRYON_NO_XML_RECORDS
// The browser build has no XML records (and no files to edit outside the game).
void CSceneInfoFile::Export(const std::vector<CSceneConfigEntry>& /*entries*/,
                            const std::string& path) {
    platform::Log::Error("SaveSceneInfoToFile: this build has no XML records; not writing " + path);
}

void CSceneInfoFile::Import(std::vector<CSceneConfigEntry>& /*entries*/, const std::string& path) {
    platform::Log::Error("LoadSceneInfoFromFile: this build has no XML records; not reading " +
                         path);
}
#else
void CSceneInfoFile::Export(const std::vector<CSceneConfigEntry>& entries,
                            const std::string& path) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A folder that already exists is no error here, and the error_code overload reports failure
    // without throwing.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        platform::Log::Error("SaveSceneInfoToFile: cannot create the folder \"" + folder.string() +
                             "\": " + ec.message());
        return;
    }
    CSceneInfoData data;
    data.SceneConfigEntries = entries;
    // The result is not needed: a failed write has its own error line from the accessor, and the
    // line below speaks of an attempt only.
    CNonvolatileAccessor<CSceneInfoData>().WriteAbsolute(data, path);
    platform::Log::Info("SaveSceneInfoToFile Write Attempt: " + path);
}

void CSceneInfoFile::Import(std::vector<CSceneConfigEntry>& entries, const std::string& path) {
    CNonvolatileAccessor<CSceneInfoData> accessor;
    bool is_loaded = false;
    const std::optional<CSceneInfoData> data = accessor.ReadAbsoulte(path, is_loaded);
    if (!is_loaded || !data) {
        // A file that is there but holds no record was reported by the accessor.
        if (!accessor.IsExist(path)) {
            platform::Log::Error("LoadSceneInfoFromFile: no file \"" + path +
                                 "\"; nothing imported");
        }
        return;
    }
    for (std::size_t i = 0; i < data->SceneConfigEntries.size(); ++i) {
        CopyImportedEntry(entries, data->SceneConfigEntries[i], i);
    }
    // Says that the file was read; single entries may still have been skipped, each with its own
    // error line.
    platform::Log::Info("LoadSceneInfoFromFile Success: " + path);
}
#endif
