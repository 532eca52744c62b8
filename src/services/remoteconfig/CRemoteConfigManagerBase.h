#pragma once
// The remote-configuration manager, as far as the application shell needs it: whether it may
// publish the loaded configuration (not while a scene is being replaced).
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CRemoteConfigManagerBase : public platform::Component {
public:
    static inline platform::Ref<CRemoteConfigManagerBase> Instance;

    void Awake() override { Instance = platform::Ref<CRemoteConfigManagerBase>(this); }

    virtual void SetCanPublishRemoteConfigData(bool val) { CanPublishRemoteConfigData = val; }
    bool GetCanPublishRemoteConfigData() const { return CanPublishRemoteConfigData; }

protected:
    bool CanPublishRemoteConfigData = false;
};
