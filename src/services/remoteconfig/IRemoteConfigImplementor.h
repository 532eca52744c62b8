#pragma once
// What fetches remote configuration for the remote-config manager.
#include <functional>
#include <string>

#include "services/remoteconfig/CRemoteConfigParamBase.h"

class IRemoteConfigImplementor {
public:
    virtual ~IRemoteConfigImplementor() = default;
    // Starts fetching; `callback` runs on the main thread once the values are available (never,
    // when the fetch fails).
    virtual void StartLoad(std::function<void()> callback) = 0;
    // A record filled from the fetched values, starting from `existing_class`.
    virtual CRemoteConfigParamBase LoadRemoteConfigData(
        const CRemoteConfigParamBase& existing_class) = 0;
    virtual std::string GetImplementorSpecificExperimentName() = 0;
};
