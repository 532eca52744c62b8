#pragma once
// Collects why levels were lost and hands the reasons to analytics when a level is lost.
// The collecting comes with the services work; this is what the shell and game manager call.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CErrorManagerBase : public platform::Component {
public:
    static inline platform::Ref<CErrorManagerBase> Instance;

    void Awake() override { Instance = platform::Ref<CErrorManagerBase>(this); }

    virtual void AddLevelFailReason(int /*reason_code*/) {}
    virtual void AddLevelFailReason(int /*reason_code*/, float /*time_sec*/) {}
    virtual void SendFailReasonsToAnalyticsAndResetFailReasonList() {}
};
