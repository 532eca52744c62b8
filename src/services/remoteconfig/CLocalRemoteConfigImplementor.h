#pragma once
// Fetches the remote configuration from the engine's stand-in service: a content file of values
// ("ValuesFile", default "remote-config") that arrives "FetchDelaySec" seconds of unscaled time
// after the fetch starts. A missing or broken file is reported and never calls back.
#include <string>

#include "platform/scene/Component.h"
#include "platform/sdk/remoteconfig/LocalRemoteConfig.h"
#include "services/remoteconfig/IRemoteConfigImplementor.h"

class CLocalRemoteConfigImplementor : public platform::Component, public IRemoteConfigImplementor {
public:
    void ReadFields(platform::FieldReader& fields) override;
    void Update() override;

    void StartLoad(std::function<void()> callback) override;
    // The record's three dimensions from the values of the same names; the others as given.
    CRemoteConfigParamBase LoadRemoteConfigData(
        const CRemoteConfigParamBase& existing_class) override;
    // "ExperimentName" of the values; empty before they arrive.
    std::string GetImplementorSpecificExperimentName() override;

    std::string ValuesFile = "remote-config";
    float FetchDelaySec = 1.0f;

    const platform::LocalRemoteConfig& Service() const { return service_; }

private:
    platform::LocalRemoteConfig service_{ValuesFile};
};
