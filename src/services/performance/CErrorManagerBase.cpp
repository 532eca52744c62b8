/*
 * Holds a bounded list of level-fail reasons in the order they were added. Each add first makes
 * room if the list is full, and sending walks the list into analytics and then empties it. The
 * object outlives scene loads, so reasons carry over between scenes until they are sent or reset.
 */
#include "services/performance/CErrorManagerBase.h"

#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/CAnalyticsManager.h"

void CErrorManagerBase::ReadFields(platform::FieldReader& fields) {
    fields.ReadChecked("MaxLevelFailReasonCount", MaxLevelFailReasonCount,
                       [](int count) -> std::optional<std::string> {
                           if (count >= 1) return std::nullopt;
                           return "must be at least 1";
                       });
}

void CErrorManagerBase::Awake() {
    Instance = platform::Ref<CErrorManagerBase>(this);
    GetSceneObject().SetDontDestroyOnLoad(true);
}

void CErrorManagerBase::AddLevelFailReason(int reason_code) {
    AddLevelFailReason(reason_code, Time().UnscaledTimeSinceStart());
}

void CErrorManagerBase::AddLevelFailReason(int reason_code, float time_sec) {
    // With a limit of 10, the eleventh reason pushes out the first and the size stays 10. The
    // empty test keeps erase away from an empty vector should the limit be set to 0 or less in
    // code.
    if (!FailReasons.empty() && static_cast<int>(FailReasons.size()) >= MaxLevelFailReasonCount) {
        FailReasons.erase(FailReasons.begin());
    }
    FailReasons.push_back({reason_code, time_sec});
}

void CErrorManagerBase::SendFailReasonsToAnalyticsAndResetFailReasonList() {
    if (CAnalyticsManager* analytics = CAnalyticsManager::AnalyticsManagerInstance.Get()) {
        for (const CLevelFailReason& reason : FailReasons) {
            analytics->LogFailReason(reason.FailReason, reason.FailTimeSec);
        }
    }
    FailReasons.clear();
}
