#pragma once
// One configured scene of the progression: its scene name, kind, show-up limit and the two
// counters stored under its name.
#include <climits>
#include <string>

#include "platform/storage/XmlFields.h"
#include "progression/ESceneType.h"

class CSceneConfigEntry {
public:
    static constexpr const char* XmlName = "CSceneConfigEntry";

    // Not Special, not failed to load in this run, and started fewer times than its limit.
    bool GetIsLoadable() const;
    bool GetIsRegularScene() const { return SceneType == ESceneType::Regular; }
    bool GetIsSpecialScene() const { return SceneType == ESceneType::Special; }
    bool GetIsBonusScene() const { return SceneType == ESceneType::Bonus; }

    // The stored counters (0 when absent).
    void Load();
    void Save() const;
    // Takes the name, limit, show-up count and kind of an entry read from a file.
    void CopyFrom(const CSceneConfigEntry& loaded_entry);

    void SetSceneInd(int val) { scene_ind_ = val; }
    int GetSceneInd() const { return scene_ind_; }

    std::string CurrentShowupCountKey() const;
    std::string AttemptCountKey() const;

    std::string SceneName;
    ESceneType SceneType = ESceneType::Regular;
    int MaxShowupCount = INT_MAX;
    int CurrentShowupCount = 0;
    std::string HumanReadableName;
    int AttemptCount = 0;
    // This run only, never stored: the scene could not be built, so the progression skips it.
    bool LoadFailed = false;

private:
    int scene_ind_ = 0;  // position in the configured list
};

template <>
struct platform::XmlDescription<CSceneConfigEntry> {
    static void Describe(XmlFields<CSceneConfigEntry>& f) {
        f.Field("SceneName", &CSceneConfigEntry::SceneName);
        f.Enum("SceneType", &CSceneConfigEntry::SceneType,
               {{ESceneType::Regular, "Regular"},
                {ESceneType::Special, "Special"},
                {ESceneType::Bonus, "Bonus"}});
        f.Field("MaxShowupCount", &CSceneConfigEntry::MaxShowupCount);
        f.Field("CurrentShowupCount", &CSceneConfigEntry::CurrentShowupCount);
        f.Field("HumanReadableName", &CSceneConfigEntry::HumanReadableName);
        f.Field("AttemptCount", &CSceneConfigEntry::AttemptCount);
    }
};
