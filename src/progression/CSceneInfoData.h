/*
 * Wraps the list of configured scenes in a record and describes it to the XML layer as one array
 * field whose elements carry CSceneConfigEntry's own element name.
 */
#pragma once
// The record of the scene-info file: the configured scene list.
#include <vector>

#include "platform/storage/XmlFields.h"
#include "progression/CSceneConfigEntry.h"

class CSceneInfoData {
public:
    static constexpr const char* XmlName = "CSceneInfoData";

    std::vector<CSceneConfigEntry> SceneConfigEntries;
};

template <>
struct platform::XmlDescription<CSceneInfoData> {
    static void Describe(XmlFields<CSceneInfoData>& f) {
        f.Array("SceneConfigEntries", &CSceneInfoData::SceneConfigEntries,
                CSceneConfigEntry::XmlName);
    }
};
