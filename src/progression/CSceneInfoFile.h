#pragma once
// The scene-info file: the configured scene list as an XML record (CSceneInfoData), exported so
// that limits and counters can be edited outside the game and imported back over the list.
#include <string>
#include <vector>

#include "progression/CSceneConfigEntry.h"

class CSceneInfoFile {
public:
    // `folder`/`data_folder_name`/`file_name`. False, with an error line naming `field` (the
    // setting that holds `file_name`), when a name is not a plain relative one or no folder
    // was chosen.
    static bool PathOf(const std::string& folder, const std::string& data_folder_name,
                       const std::string& file_name, const char* field, std::string& path);
    // Writes `entries` in their order with their current values.
    static void Export(const std::vector<CSceneConfigEntry>& entries, const std::string& path);
    // Every entry read is copied (CopyFrom) into the first of `entries` with the same scene
    // name; one without a match is an error line. A missing or unreadable file changes nothing.
    static void Import(std::vector<CSceneConfigEntry>& entries, const std::string& path);
};
