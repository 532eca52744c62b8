#pragma once
// The notification published on the remote-config-loaded subject: the values in force and the
// experiment they come from.
#include <string>

#include "app/subjects/CObserverArgs.h"
#include "services/remoteconfig/CRemoteConfigParamBase.h"

class CRemoteConfigObserverArgs : public CObserverArgs {
public:
    std::string ExperimentName;
    CRemoteConfigParamBase RemoteConfigParamBase;
};
