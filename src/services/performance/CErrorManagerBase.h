#pragma once
// Keeps why levels were lost, at most MaxLevelFailReasonCount reasons (the oldest goes first),
// and hands them to analytics when the app records a lost level. The codes are the game's own;
// this game records none. The instance stays across scene loads.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CErrorManagerBase : public platform::Component {
public:
    struct CLevelFailReason {
        int FailReason = 0;
        float FailTimeSec = 0.0f;
    };

    static inline platform::Ref<CErrorManagerBase> Instance;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;

    // With the current unscaled time.
    virtual void AddLevelFailReason(int reason_code);
    virtual void AddLevelFailReason(int reason_code, float time_sec);
    virtual void ResetLevelFailReasonList() { FailReasons.clear(); }
    // Each reason to analytics, oldest first (when there is an analytics manager), then none
    // are left.
    virtual void SendFailReasonsToAnalyticsAndResetFailReasonList();
    virtual void AddGenericError(int /*error_code*/) {}

    // Per scene.
    int MaxLevelFailReasonCount = 10;
    std::vector<CLevelFailReason> FailReasons;
};
